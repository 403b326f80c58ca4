/*
 * Wires the shell together and from then on reacts to callbacks. Start hands the navigation
 * manager functions that lead back into this component, starts the bars and menus around the
 * content, and subscribes to input, frames and the current screen before it pushes the first
 * screen. When the manager needs a screen by type it comes back here through GetPresenter, which
 * builds the screen from a template and keeps it for reuse. Subscriptions and timers sit in
 * disposables that OnDestroying ends, because their callbacks use this object.
 */
#include "shell/navigation/ShellController.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"

namespace varnholm {

// The environment must carry a view manager, which is dereferenced at once and again in later
// callbacks; overlay and localization may be null. The environment is stored first because the
// callbacks set up below read it from the member when they run, not from the parameter.
void ShellController::Start(Environment environment) {
    environment_ = std::move(environment);
    ViewManager& manager = *environment_.viewManager;
    // emplace leaves an existing entry alone, so a template name that the app already registered
    // for this type wins over the default.
    environment_.presenters.emplace(&FirstRunSignupLoginPresenter::staticMetaObject,
                                    QStringLiteral("FirstRunSignupLoginPresenter"));
    manager.SetHomePresenterType(environment_.homeType);
    // Starts from a copy of the manager's present environment, so callbacks not assigned below,
    // such as screenView, keep their values when the whole set is written back.
    ViewManager::Environment navigation = manager.GetEnvironment();
    navigation.getPresenter = [this](PresenterType type) { return GetPresenter(type); };
    navigation.quit = environment_.quit;
    navigation.sideMenuVisible = [this] { return sideMenu && sideMenu->IsVisible(); };
    navigation.hideSideMenu = [this] {
        if (sideMenu) {
            sideMenu->Hide();
        }
    };
    navigation.bringToFront = [](IPresenter* presenter) {
        if (auto* component = qobject_cast<scene::Component*>(presenter->PresenterObject());
            component && component->Object()) {
            component->Object()->SetAsLastSibling();
        }
    };
    navigation.hasNetwork = environment_.hasNetwork;
    navigation.openConnectionError = [this](std::function<void()> retry, bool backOnBack) {
        if (connectionErrorView) {
            connectionErrorView->OpenErrorScreen(std::move(retry), backOnBack);
        }
    };
    manager.SetEnvironment(std::move(navigation));
    manager.SetContentArea(contentArea);
    if (GetScene()) {
        manager.ViewFactory().SetTemplates(&GetScene()->GetTemplates());
    }

    // The device's language when the app has it.
    if (environment_.localization) {
        LocalizationPackage& package = environment_.localization->Package();
        const QString device = package.DeviceLanguageCode();
        if (!device.isEmpty() && device != package.LoadedLanguageCode()) {
            package.ChangeLanguage(device);
        }
    }

    if (titleBar) {
        environment_.titleBar.screens = screens;
        titleBar->Start(manager, environment_.titleBar);
    }
    if (sideMenu) {
        sideMenu->Start(manager, screens, titleBar ? titleBar->menuButton : nullptr);
    }
    if (keyboardHandler) {
        keyboardHandler->Start(manager);
    }
    AddMenuEntries();
    FollowNewsroomConfig();
    BuildFooter();
    if (connectionErrorView) {
        connectionErrorView->Start(manager);
    }
    if (scene::Scene* scene = GetScene()) {
        // The back key arrives as a signal, so a still screen needs no frames to hear it.
        QObject::connect(&scene->Input(), &scene::InputState::backPressed, this,
                         [this] { environment_.viewManager->Back(false, false, {}); });
        // The frame rate follows touches and announced animations in the frames that run anyway.
        frames_ = scene->Frames().WatchFrames([this](const scene::FrameInfo&) { OnFrame(); });
    }
    if (environment_.localization) {
        environment_.localization->OnFrame();
    }
    // The new screen's rotation rules apply once its push or reveal has run.
    manager.CurrentPresenter().Subscribe(life_, [this](const PresenterRef& current) {
        // The timer holds a reference, not a raw pointer: if the screen is destroyed before it
        // fires, get() gives null and UpdateOrientationParameters returns without doing anything.
        // Storing the new timer in the one member replaces a pending one, so of two quick screen
        // changes the later decides the rotation.
        const PresenterRef screen = current;
        orientationUpdate_ = environment_.viewManager->GetClock().Schedule(
            std::chrono::milliseconds(1),
            [this, screen] { environment_.viewManager->UpdateOrientationParameters(screen.get()); });
    });
    // Must follow the subscription above, so that the first screen's arrival as current presenter
    // also schedules its orientation update.
    OpenFirstScreen();
    // A single check, not a watch: a connection lost after these two seconds brings up no message
    // from here.
    noConnectionCheck_ = manager.GetClock().Schedule(std::chrono::seconds(2), [this] {
        if (environment_.hasNetwork && !environment_.hasNetwork() && environment_.overlay &&
            environment_.localization) {
            environment_.overlay->ShowMessage(
                environment_.localization->Text(QStringLiteral("ViewManager.NoConnectionWarning")));
        }
    });
}

// Keeps one instance per type. A cached entry is reused while its component lives; once the
// pointer has gone null, a new screen is built and takes over the same map slot. Null means an
// unregistered type, no scene, a failed template or a template without a presenter, and the
// manager's own GetPresenter logs that case.
IPresenter* ShellController::GetPresenter(PresenterType type) {
    const auto existing = presenters_.find(type);
    if (existing != presenters_.end() && existing->second) {
        return dynamic_cast<IPresenter*>(existing->second.get());
    }
    const auto name = environment_.presenters.find(type);
    if (name == environment_.presenters.end() || !GetScene()) {
        return nullptr;
    }
    QString error;
    scene::SceneObject* object = GetScene()->GetTemplates().Instantiate(
        QString::fromLatin1(ViewFactory::ScreenTemplatesFolder) + name->second, contentArea, &error);
    if (!object) {
        return nullptr;
    }
    IPresenter* presenter = nullptr;
    scene::Component* component = nullptr;
    // The first component that implements IPresenter wins. Both pointers are kept: the interface
    // is returned, while the component is what the cache can track.
    for (scene::Component* candidate : object->Components()) {
        if (auto* found = dynamic_cast<IPresenter*>(candidate)) {
            presenter = found;
            component = candidate;
            break;
        }
    }
    if (!presenter) {
        // Without this the useless instance would stay under the content area, as nothing else
        // refers to it.
        object->Destroy();
        return nullptr;
    }
    object->FillParent();
    // A built screen starts out inactive, because asking for a screen does not yet mean pushing
    // it.
    object->SetActive(false);
    presenters_[type] = component;
    if (auto* firstRun = dynamic_cast<FirstRunSignupLoginPresenter*>(presenter)) {
        firstRun->Configure(*environment_.viewManager,
                            {environment_.newsroomConfig,
                             [this] {
                                 if (environment_.openUrl) {
                                     // The relative path is joined to the site's own path: a path
                                     // of "/app/" and code "fi" give "/app/fi/". Without the
                                     // trailing slash on the site, the last segment would be
                                     // replaced, giving "/fi/".
                                     environment_.openUrl(environment_.website.resolved(QUrl(LanguageCode() + "/")));
                                 }
                             },
                             environment_.quit});
    }
    return presenter;
}

// Falls back to "en" both without a localization manager and before a language is loaded, so the
// result can go straight into a URL path.
QString ShellController::LanguageCode() const {
    const QString code =
        environment_.localization ? environment_.localization->Package().LoadedLanguageCode() : QString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Each entry's click subscription belongs to life_ and ends with this component. The action is
// captured by value here, so changing a route in environment_ later does not reach an entry that
// was already added.
void ShellController::AddMenuEntries() {
    if (!sideMenu) {
        return;
    }
    const auto route = [this](const QString& key, const QString& icon, std::function<void()> open) {
        sideMenu->AddActionAsObservable(key, icon).Subscribe(life_, [open = std::move(open)](const rx::Unit&) {
            if (open) {
                open();
            }
        });
    };
    route("MyProfile.MyAccount", "menu-account", environment_.openAccount);
    route("Flights.Title", "menu-flights", environment_.openFlights);
    route("Map.Title", "menu-map", [this] { OpenMap(false); });
    route("Parking.Title", "menu-parking", environment_.openParking);
    route("SecurityForecast.Title", "menu-security", environment_.openSecurity);
    route("Newsroom.Title", "menu-newsroom", environment_.openNewsroom);
    // Stays hidden until FollowNewsroomConfig receives a configuration with a usable address.
    sideMenu->HideAction("Newsroom.Title");
}

// Offline, the map is not pushed; the retry handed to the error view calls back into this method,
// so the network is tested again on each attempt. Without a hasNetwork callback the device counts
// as online.
void ShellController::OpenMap(bool asRoot) {
    ViewManager& manager = *environment_.viewManager;
    if (environment_.hasNetwork && !environment_.hasNetwork()) {
        if (connectionErrorView) {
            connectionErrorView->OpenErrorScreen([this] { OpenMap(true); }, false);
        }
        return;
    }
    if (environment_.mapType != nullptr) {
        manager.AddContentPresenter(environment_.mapType, asRoot);
    }
}

void ShellController::ShowServiceOnMap(const std::shared_ptr<const Service>& service) {
    ViewManager& manager = *environment_.viewManager;
    if (environment_.hasNetwork && !environment_.hasNetwork()) {
        // The retry tries again; the back button only closes the notice.
        if (connectionErrorView) {
            connectionErrorView->OpenErrorScreen([this, service] { ShowServiceOnMap(service); }, false);
        }
        return;
    }
    // The instance is fetched first because the selection below needs the pointer. If the map is
    // already on top, the push returns early but the service is still selected.
    IPresenter* map = environment_.mapType ? manager.GetPresenter(environment_.mapType) : nullptr;
    if (!map) {
        return;
    }
    manager.AddContentPresenter(map, false);
    if (environment_.selectServiceOnMap && service) {
        environment_.selectServiceOnMap(map, service);
    }
}

// Ties the newsroom entry to the configuration stream: each new value can show or hide it again.
// An error on the stream pushes the sign-up screen.
void ShellController::FollowNewsroomConfig() {
    if (!environment_.newsroomConfig) {
        return;
    }
    newsroom_ = environment_.newsroomConfig().Subscribe(
        [this](const std::shared_ptr<NewsroomConfiguration>& config) {
            // Trimming makes an address of blanks count as missing, so the entry is hidden for it
            // as for a null configuration.
            if (config && !config->NewsroomUrl.trimmed().isEmpty()) {
                sideMenu->ShowAction("Newsroom.Title");
            } else {
                sideMenu->HideAction("Newsroom.Title");
            }
        },
        [this](rx::Error) { environment_.viewManager->AddContentPresenter<FirstRunSignupLoginPresenter>(false); });
}

void ShellController::BuildFooter() {
    // Builds a click action that reads the language when clicked, not when bound, so a later
    // language change is followed. "fi" takes the first path and any other code the second: with
    // "sv" the feedback button opens "en/feedback/".
    const auto page = [this](const QString& fi, const QString& en) {
        return [this, fi, en] {
            const QString code = LanguageCode();
            const QString path = code == "fi" ? fi : en;
            if (environment_.openUrl) {
                environment_.openUrl(environment_.website.resolved(QUrl(path)));
            }
        };
    };
    const auto bind = [this](widgets::Button* button, std::function<void()> action) {
        if (!button) {
            return;
        }
        // The menu is hidden before the action runs, even if the action is empty, so a click
        // closes the menu either way.
        button->Clicked().Subscribe(life_, [this, action = std::move(action)](const rx::Unit&) {
            if (sideMenu) {
                sideMenu->Hide();
            }
            if (action) {
                action();
            }
        });
    };
    bind(contactButton, environment_.openContactUs);
    bind(feedbackButton, page("fi/palaute/", "en/feedback/"));
    bind(termsButton,
         page("fi/qev-app-kayttoehdot/yleiset-kayttoehdot", "en/qev-app-kayttoehdot/general-terms-and-conditions"));
    bind(privacyButton, page("fi/tietosuoja", "en/data-protection"));
}

// The first-run flag is cleared before the screen is pushed, so the next start goes home even if
// sign-up is left unfinished. Sign-up is then the sole stack entry, and Back from it makes the
// manager open home as root.
void ShellController::OpenFirstScreen() {
    ViewManager& manager = *environment_.viewManager;
    if (environment_.isFirstRun && environment_.isFirstRun()) {
        if (environment_.clearFirstRun) {
            environment_.clearFirstRun();
        }
        manager.AddContentPresenter<FirstRunSignupLoginPresenter>(false);
    } else {
        manager.AddContentPresenter(environment_.homeType, false);
    }
}

void ShellController::OnFrame() {
    scene::Scene* scene = GetScene();
    if (!scene) {
        return;
    }
    ViewManager& manager = *environment_.viewManager;
    if (environment_.localization) {
        environment_.localization->OnFrame();
    }
    const QSizeF canvas = scene->CanvasSize();
    // The back key is reported as not released because the backPressed signal already calls Back;
    // passing it here as well would navigate twice for one press.
    const int rate = manager.OnFrame({.backKeyReleased = false,
                                      .screenWidth = canvas.width(),
                                      .screenHeight = canvas.height(),
                                      .touchHeld = scene->Input().IsPointerHeld()});
    scene->Frames().SetTargetFrameRate(rate);
}

// Ends the callbacks that capture this object, the frame watcher first, so none of them runs on a
// component that is being torn down.
void ShellController::OnDestroying() {
    frames_.Dispose();
    newsroom_.Dispose();
    noConnectionCheck_.Dispose();
    orientationUpdate_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm
