#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "services/backend/ConfigurationModels.h"
#include "services/storage/Service.h"
#include "shell/chrome/SideMenu.h"
#include "shell/chrome/TitleBar.h"
#include "shell/device/KeyboardVisibilityHandler.h"
#include "shell/navigation/ConnectionErrorView.h"
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ViewManager.h"

#include <QUrl>

#include <map>
#include <typeindex>

namespace varnholm {

class OverlayManager;
class LocalizationManager;

/// The shell's scene: content area, title bar, side menu, popup layer and connection-error view.
/// It starts the shell (language, menu, footer, the first screen, the no-connection notice) and
/// runs the navigation manager's per-frame work.
class ShellController : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* contentArea MEMBER contentArea REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* screens MEMBER screens REQUIRED)
    Q_PROPERTY(varnholm::TitleBar* titleBar MEMBER titleBar REQUIRED)
    Q_PROPERTY(varnholm::SideMenu* sideMenu MEMBER sideMenu REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* overlayHost MEMBER overlayHost REQUIRED)
    Q_PROPERTY(varnholm::KeyboardVisibilityHandler* keyboardHandler MEMBER keyboardHandler REQUIRED)
    Q_PROPERTY(varnholm::ConnectionErrorView* connectionErrorView MEMBER connectionErrorView REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* contactButton MEMBER contactButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* feedbackButton MEMBER feedbackButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* termsButton MEMBER termsButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* privacyButton MEMBER privacyButton REQUIRED)

public:
    /// What the app hands the shell: services, settings and the feature screens it opens.
    struct Environment {
        ViewManager* viewManager = nullptr;
        OverlayManager* overlay = nullptr;
        LocalizationManager* localization = nullptr;
        std::function<void()> quit;
        std::function<bool()> isFirstRun;
        std::function<void()> clearFirstRun;
        std::function<rx::Observable<std::shared_ptr<NewsroomConfiguration>>()> newsroomConfig;
        std::function<void(const QUrl&)> openUrl;
        /// The operator's web site, ending with "/".
        QUrl website;
        std::function<bool()> hasNetwork;
        /// The side menu's routes; an empty one leaves its entry without an action.
        std::function<void()> openAccount;
        std::function<void()> openFlights;
        std::function<void()> openParking;
        std::function<void()> openSecurity;
        std::function<void()> openNewsroom;
        std::function<void()> openContactUs;
        /// The hand-built screens by type, each with its template name in the screens folder.
        std::map<PresenterType, QString> presenters;
        PresenterType homeType = nullptr;
        PresenterType mapType = nullptr;
        /// Highlights a service's marker on the map screen once that screen is pushed.
        std::function<void(IPresenter* map, const std::shared_ptr<const Service>& service)> selectServiceOnMap;
        TitleBar::Environment titleBar;
    };

    void Start(Environment environment);

    /// The existing hand-built screen of a type, or a new one from its template; null without one.
    IPresenter* GetPresenter(PresenterType type);
    void OpenMap(bool asRoot);
    /// Pushes the map and highlights the service on it; offline, the connection-error view offers a retry.
    void ShowServiceOnMap(const std::shared_ptr<const Service>& service);

    scene::SceneObject* contentArea = nullptr;
    scene::SceneObject* screens = nullptr;
    TitleBar* titleBar = nullptr;
    SideMenu* sideMenu = nullptr;
    scene::SceneObject* overlayHost = nullptr;
    KeyboardVisibilityHandler* keyboardHandler = nullptr;
    ConnectionErrorView* connectionErrorView = nullptr;
    widgets::Button* contactButton = nullptr;
    widgets::Button* feedbackButton = nullptr;
    widgets::Button* termsButton = nullptr;
    widgets::Button* privacyButton = nullptr;

protected:
    void OnDestroying() override;

private:
    void AddMenuEntries();
    void FollowNewsroomConfig();
    void BuildFooter();
    void OpenFirstScreen();
    QString LanguageCode() const;
    void OnFrame();

    Environment environment_;
    std::map<PresenterType, scene::ScenePtr<scene::Component>> presenters_;
    rx::CompositeDisposable life_;
    rx::Disposable newsroom_;
    rx::Disposable noConnectionCheck_;
    rx::Disposable orientationUpdate_;
    rx::Disposable frames_;
};

}  // namespace varnholm
