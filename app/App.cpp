/*
 * Builds the whole app in one constructor and takes it apart in one destructor. The managers come
 * first and are published in the registry, then the features add their screens and routes, and
 * last the shell template is instantiated and handed one environment made from all of it. Several
 * callbacks read `parts_` when they are called instead of capturing a value, because the shell
 * does not exist yet when they are set up. Features must register before that environment is
 * filled, since it takes the presenters and routes as they stand at that moment.
 */
#include "app/App.h"

#include "app/ControlKit.h"
#include "app/PopupKit.h"
#include "app/ShellPopups.h"
#include "app/ShellQmlTypes.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/LoopFrameSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/text/LanguageDatabase.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameSource.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/QmlTypes.h"
#include "shell/binding/ViewFactory.h"
#include "shell/chrome/ColorName.h"
#include "shell/device/DeviceContext.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LanguageDatabasePackage.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ApplicationManager.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/EventBroker.h"
#include "shell/util/ManagerRegistry.h"
#include "ui/styles/ColorDefinitions.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <map>
#include <stdexcept>

namespace varnholm {
namespace {

/// The version of the translations built into the app, per language.
constexpr int kBuiltInTextsVersion = 1;

constexpr const char* kShellTemplate = "shell/Shell";

}  // namespace

// If the constructor throws, ~App does not run and these members are destroyed in reverse order of
// declaration. That order has to work too: the managers before the scene, the scene before its
// window and engine, and the app's own clock last.
struct App::Parts {
    std::unique_ptr<SystemClock> ownClock;
    // Points at the clock from the options, which the caller owns, or else at ownClock.
    Clock* clock = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<scene::Scene> scene;
    std::unique_ptr<ManagerRegistry> registry;
    std::unique_ptr<text::LanguageDatabase> texts;
    std::unique_ptr<LanguageDatabasePackage> package;
    std::unique_ptr<scene::LoopFrameSource> frames;
    std::shared_ptr<ViewManager> navigation;
    std::shared_ptr<OverlayManager> overlay;
    std::shared_ptr<LocalizationManager> localization;
    std::shared_ptr<ApplicationManager> application;
    std::map<PresenterType, QString> presenters;
    // Belongs to the scene, as a component of the instantiated template. Null until the
    // constructor has loaded that template, and not to be used once the scene has shut down.
    ShellController* shell = nullptr;
};

App::App(Options options) : options_(std::move(options)), parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    // QML has to know these types before the preload below starts compiling a template that may
    // use them.
    RegisterPlatformQmlTypes();
    RegisterShellQmlTypes();
    if (!options_.clock) {
        p.ownClock = std::make_unique<SystemClock>();
    }
    p.clock = options_.clock ? options_.clock : p.ownClock.get();
    p.registry = std::make_unique<ManagerRegistry>(*p.clock);
    p.engine = std::make_unique<QQmlEngine>();
    p.window = std::make_unique<QQuickWindow>();
    p.window->setTitle(QStringLiteral("Varnholm Airport"));
    p.window->resize(options_.windowSize);
    p.scene = std::make_unique<scene::Scene>(*p.window, *p.engine, *p.clock);
    // The shell's template compiles on the engine's loader thread meanwhile, while the typefaces
    // are registered and the managers and features are built.
    p.scene->GetTemplates().Preload(QString::fromLatin1(kShellTemplate));
    RegisterPlatformFonts();

    // The language in the options wins over the one in the settings file. Only "fi" and "en" map
    // to a locale name: "fi" gives "fi-FI", while "device", which the settings also accept, gives
    // a null string.
    QString language = options_.language.isEmpty() ? options_.settings.language : options_.language;
    p.texts = std::make_unique<text::LanguageDatabase>(QStringLiteral(":/texts"), QStringLiteral("en"),
                                                       language == "fi"   ? QStringLiteral("fi-FI")
                                                       : language == "en" ? QStringLiteral("en-GB")
                                                                          : QString());
    p.package = std::make_unique<LanguageDatabasePackage>(*p.texts);

    // The frame source is created inside the argument list but stored in Parts, because the tween
    // manager is handed the object itself and not its ownership. It therefore has to stay alive
    // until the registry has shut down.
    auto tweens = std::make_shared<tween::TweenManager>(
        *p.clock, *(p.frames = std::make_unique<scene::LoopFrameSource>(p.scene->Frames())));
    p.registry->Place(tweens);
    if (options_.services.device) {
        QQuickWindow* window = p.window.get();
        scene::Scene* canvas = p.scene.get();
        // The three functions measure on each call, so a resized window or a move to another
        // screen shows up without a new context. A 375 x 667 window at a pixel ratio of 2 reports
        // 750 x 1334 pixels. A window without a screen reports 0 dpi.
        p.registry->Place(std::make_shared<DeviceContext>(
            *options_.services.device,
            DeviceContext::Screen{
                .pixels = [window] { return QSizeF(window->size()) * window->effectiveDevicePixelRatio(); },
                .dpi = [window] { return window->screen() ? window->screen()->physicalDotsPerInch() : 0.0; },
                .scale = [canvas] { return canvas->DevicePixelsPerUnit(); },
            }));
    }
    p.navigation = std::make_shared<ViewManager>(*p.clock);
    p.navigation->SetCanvasScaler(p.scene.get());
    p.registry->Place(p.navigation);
    p.overlay = std::make_shared<OverlayManager>(p.navigation);
    p.registry->Place(p.overlay);
    // The texts built into resources/texts are the first version of each language: a remote set
    // replaces them only when it is newer.
    p.localization = std::make_shared<LocalizationManager>(
        *p.package, SupportedAppLanguage::Unknown,
        std::vector<LocalizationVersionData>{{SupportedAppLanguage::English, kBuiltInTextsVersion},
                                             {SupportedAppLanguage::Finnish, kBuiltInTextsVersion}});
    p.registry->Place(p.localization);
    p.registry->Place(std::make_shared<FormatManager>(*p.package));
    p.registry->Place(std::make_shared<EventBroker>());

    const Services& services = options_.services;
    // The overlay is passed in ready-made, but the text lookup goes through `parts_` on each call.
    // Without an application version, as in a bare test process, "1.0.0" is what the manager gets
    // as the running version.
    p.application = std::make_shared<ApplicationManager>(
        *p.clock,
        QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0.0")
                                                         : QCoreApplication::applicationVersion(),
        p.overlay,
        ApplicationManager::Environment{
            .loadStored = services.loadStoredMinimumVersion,
            .store = services.storeMinimumVersion,
            .fetchMinimumVersion = services.minimumVersion,
            .makeUpdateDialog = MakeUpdateDialog,
            .openUrl = services.openUrl,
            .moveTaskToBack = services.moveTaskToBack,
            .text = [this](const QString& key) { return parts_->localization->Text(key); },
        });
    p.registry->Place(p.application);
    p.navigation->SetEnvironment({.screenView = services.screenView});
    p.navigation->ViewFactory().SetTemplates(&p.scene->GetTemplates());

    p.overlay->SetEnvironment({
        .buildView = [this](const ViewModelPtr& viewModel) -> QObject* {
            // Read at call time: this function is installed before the shell is created, so
            // capturing the host here would fix it at null. A view built before the shell exists
            // gets no host.
            scene::SceneObject* host = parts_->shell ? parts_->shell->overlayHost : nullptr;
            return parts_->navigation->ViewFactory().Instantiate(viewModel, host);
        },
        .popupControlOf = [](QObject* view) -> IPopupControl* {
            // Takes the first component that implements IPopupControl. An object that is not a
            // scene object, or has no such component, yields null.
            auto* object = qobject_cast<scene::SceneObject*>(view);
            if (!object) {
                return nullptr;
            }
            for (scene::Component* component : object->Components()) {
                if (auto* control = dynamic_cast<IPopupControl*>(component)) {
                    return control;
                }
            }
            return nullptr;
        },
        .destroyView =
            [](QObject* view) {
                if (auto* object = qobject_cast<scene::SceneObject*>(view)) {
                    object->Destroy();
                }
            },
        .makeMessagePopup = MakeMessagePopup,
    });

    // Every feature builds on the control kit.
    RegisterControlKitQmlTypes();
    RegisterControlKitMappings(p.navigation->ViewFactory());
    RegisterResultScreens(*this);
    // Runs with all managers in place but before the shell exists. Feature code may capture the
    // app and call Shell() later, but must not call it here, where it would dereference a null
    // pointer.
    if (options_.registerFeatures) {
        options_.registerFeatures(*this);
    }

    // The home screen is the first one needed, so its template starts compiling ahead of the
    // shell's instantiation. A home type that no feature registered has no template name, and
    // nothing is preloaded.
    if (const auto home = p.presenters.find(home_); home != p.presenters.end()) {
        p.scene->GetTemplates().Preload(QString::fromLatin1(ViewFactory::ScreenTemplatesFolder) + home->second);
    }
    QString error;
    scene::SceneObject* shellObject =
        p.scene->GetTemplates().Instantiate(QString::fromLatin1(kShellTemplate), p.scene->Root(), &error);
    p.shell = shellObject ? shellObject->GetComponent<ShellController>() : nullptr;
    // Covers two failures: the template did not load, or it loaded but its object carries no
    // ShellController.
    if (!p.shell) {
        throw std::runtime_error(("The shell template failed to load: " + error).toStdString());
    }
    ShellController::Environment environment;
    environment.viewManager = p.navigation.get();
    environment.overlay = p.overlay.get();
    environment.localization = p.localization.get();
    environment.quit = [this] { parts_->application->Quit(); };
    // Without a service to ask, every start counts as a first run.
    environment.isFirstRun = services.isFirstRun ? services.isFirstRun : [] { return true; };
    environment.clearFirstRun = services.clearFirstRun;
    environment.newsroomConfig = services.newsroomConfig;
    environment.openUrl = services.openUrl;
    environment.website = options_.settings.websiteUrl;
    environment.hasNetwork = services.hasNetwork;
    // The shell gets the table as it is now; a later RegisterPresenter changes only the one in
    // Parts.
    environment.presenters = p.presenters;
    environment.homeType = home_;
    environment.mapType = map_;
    environment.selectServiceOnMap = selectServiceOnMap_;
    // Looks up with find, so that asking for an entry no feature has set adds nothing to
    // menuRoutes_. Such an entry becomes an empty function.
    const auto route = [this](MenuRoute name) {
        const auto found = menuRoutes_.find(name);
        return found == menuRoutes_.end() ? std::function<void()>() : found->second;
    };
    environment.openAccount = route(MenuRoute::Account);
    environment.openFlights = route(MenuRoute::Flights);
    environment.openParking = route(MenuRoute::Parking);
    environment.openSecurity = route(MenuRoute::Security);
    environment.openNewsroom = route(MenuRoute::Newsroom);
    environment.openContactUs = route(MenuRoute::ContactUs);
    // Asks for the colour definitions on every call instead of holding them, as the instance is
    // released when the app ends.
    environment.titleBar.colorOf = [](ColorName name) { return ColorDefinitions::Instance().GetColor(name); };
    environment.titleBar.crisisNews = services.crisisNews;
    environment.titleBar.openTrafficNews = trafficNewsRoute_;
    environment.titleBar.newsRead = services.newsRead;
    environment.titleBar.setNewsRead = services.setNewsRead;
    environment.titleBar.serverUtcNow = services.serverUtcNow;
    environment.titleBar.cartCount = services.cartCount;
    p.shell->Start(std::move(environment));
    if (services.translationUpdates) {
        p.localization->Start(*services.translationUpdates, services.fetchTranslations);
    }
    // Started last: a dialog shown through the overlay takes its host from the shell, which is
    // running by now.
    p.application->Start();
}

App::~App() {
    // After the scene and the registry have shut down, each manager is released before the ones it
    // was given: the application manager before the overlay and localization, the overlay before
    // the navigation, the navigation before the scene that scales it. The window and engine
    // outlive the scene built on them. The registry, the texts and the app's own clock go with
    // Parts afterwards.
    Parts& p = *parts_;
    // Screens and their bindings go first: they still reach the managers while they end.
    p.scene->Shutdown();
    p.registry->Shutdown();
    p.application.reset();
    p.localization.reset();
    p.overlay.reset();
    p.navigation.reset();
    p.scene.reset();
    p.frames.reset();
    p.window.reset();
    p.engine.reset();
    // The colours are held process-wide and not by this object, so they are released by hand; an
    // app started next in the same process begins with a new instance.
    ColorDefinitions::ReleaseInstance();
}

// Registering a type again replaces its template name. It takes effect when called from
// registerFeatures, before the shell receives the table.
void App::RegisterPresenter(PresenterType type, const QString& templateName) {
    parts_->presenters[type] = templateName;
}

QQuickWindow& App::Window() const {
    return *parts_->window;
}
scene::Scene& App::GetScene() const {
    return *parts_->scene;
}
Clock& App::GetClock() const {
    return *parts_->clock;
}
ViewManager& App::Navigation() const {
    return *parts_->navigation;
}
OverlayManager& App::Overlay() const {
    return *parts_->overlay;
}
ApplicationManager& App::Application() const {
    return *parts_->application;
}
LocalizationManager& App::Localization() const {
    return *parts_->localization;
}
// Valid once the constructor has finished, which it does only with a shell; the destructor ends
// that validity when it shuts down the scene.
ShellController& App::Shell() const {
    return *parts_->shell;
}

}  // namespace varnholm
