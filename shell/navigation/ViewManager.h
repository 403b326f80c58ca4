#pragma once

#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/ScenePtr.h"
#include "platform/time/Clock.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/FrameRateGovernor.h"
#include "shell/navigation/PresenterBookmark.h"
#include "shell/screens/IPresenter.h"
#include "shell/screens/PresenterConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace varnholm {

namespace scene {
class Scene;
}

/// The one navigation manager: the back stack of screens, the current and top screen, bookmarks,
/// Back with its overrides and the frame-rate governor. Main thread only; owned by the app object.
class ViewManager {
public:
    using PresenterBookmark = varnholm::PresenterBookmark;

    struct PresenterBookmarkItem {
        PresenterRef presenter;
        std::function<void()> callback;
    };

    /// A Back override; its identity is the pointer, so the same override cannot be added twice.
    using BackOverride = std::shared_ptr<const std::function<void()>>;

    /// What the navigation manager asks of its surroundings: the shell fills these in at start.
    struct Environment {
        /// Builds, or finds the existing, hand-built screen of a type; null when there is no template.
        std::function<IPresenter*(PresenterType type)> getPresenter;
        /// Reports a screen view to analytics.
        std::function<void(const QString& name)> screenView;
        /// Moves the app to the background.
        std::function<void()> quit;
        std::function<bool()> sideMenuVisible;
        std::function<void()> hideSideMenu;
        /// Brings a screen's object to the front of the content area.
        std::function<void(IPresenter*)> bringToFront;
        /// Whether the device can reach the network at all.
        std::function<bool()> hasNetwork;
        /// Opens the connection-error view with a retry action; its back button goes Back when asked.
        std::function<void(std::function<void()> retry, bool backOnBack)> openConnectionError;
    };

    const Environment& GetEnvironment() const { return environment_; }

    explicit ViewManager(varnholm::Clock& clock);
    ~ViewManager();
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

    /// The running app's navigation manager.
    static std::shared_ptr<ViewManager> Instance();

    void SetEnvironment(Environment environment) { environment_ = std::move(environment); }
    /// The home screen's type: the root that Back falls back to.
    void SetHomePresenterType(PresenterType type) { homeType_ = type; }
    PresenterType HomePresenterType() const { return homeType_; }

    /// The registry that builds the control of every view model.
    varnholm::ViewFactory& ViewFactory() { return viewFactory_; }

    // State
    const std::vector<PresenterRef>& PresenterStack() const { return presenterStack_; }
    IPresenter* TopPresenterOnStack() const;
    IPresenter* PreviousPresenterOnStack() const;
    /// The top of the stack, null when empty; the title bar follows it.
    const rx::ReactiveProperty<PresenterRef>& TopPresenterObservable() const { return topPresenterObservable_; }
    /// The screen last pushed or revealed.
    const rx::ReactiveProperty<PresenterRef>& CurrentPresenter() const { return currentPresenter_; }
    const rx::ReactiveProperty<double>& AspectRatio() const { return aspectRatio_; }

    // Opening screens
    IPresenter* GetPresenter(PresenterType presenterType);
    template <class T>
    T* GetPresenter() {
        return dynamic_cast<T*>(GetPresenter(&T::staticMetaObject));
    }
    IPresenter* AddContentPresenter(PresenterType presenterType, bool asRoot);
    template <class T>
    T* AddContentPresenter(bool asRoot) {
        return dynamic_cast<T*>(AddContentPresenter(&T::staticMetaObject, asRoot));
    }
    void AddContentPresenter(IPresenter* presenter, bool asRoot);
    /// Builds the screen of a view model in the content area and pushes it; returns it.
    IPresenter* AddContentPresenter(const ViewModelPtr& viewModel);
    /// The rectangle under which screens are built.
    void SetContentArea(scene::SceneObject* contentArea) { contentArea_ = contentArea; }
    /// The canvas whose scaling the screen measures below read; it outlives the navigation manager's use of it.
    void SetCanvasScaler(const scene::Scene* canvasScaler) { canvasScaler_ = canvasScaler; }
    /// Makes the home screen the only screen, as a new root: Back from a lone screen, a tapped
    /// flight notification and a finished payment all end there.
    void ShowHomeAsRoot();
    /// Pushes a screen above the current one without hiding it (result and progress screens).
    void AddTopPresenter(IPresenter* presenter, bool asRoot);
    void AddPresenter(IPresenter* newPresenter, bool asRoot, bool isTopPresenter);
    /// Finds or builds the configuration's screen, hands it the configuration and pushes it. Fails
    /// with InvalidConfigCast when that screen takes no configuration.
    IPresenter* AddPresenter(const std::shared_ptr<PresenterConfig>& config);
    /// Loads the configuration resource of that name (its type registered below) and pushes its screen.
    IPresenter* AddPresenter(const QString& presenterConfigName);
    template <class T>
    IPresenter* AddPresenter() {
        return AddPresenter(Config::Load<T>());
    }
    /// Makes the configuration type T loadable by its resource name.
    template <class T>
    void RegisterPresenterConfig(const QString& resourceName = QString::fromLatin1(T::ConfigName)) {
        presenterConfigs_[resourceName] = [resourceName] { return Config::Load<T>(resourceName); };
    }

    // Going back
    void Back(bool force = false, bool skipAnalytics = false, const std::any& parameter = {});
    PresenterRef PopBackStack(IPresenter* nonTransitionedPresenter);
    bool BackWasOverridden(IPresenter* presenter, bool force);
    void AddBackNavigationOverride(const BackOverride& handler);
    void TryRemoveBackNavigationOverride(const BackOverride& handler);
    bool HasBackNavigationOverrides() const { return !backNavigationOverrides_.empty(); }
    bool ReturnToPresenterInternal(PresenterType presenterType);
    void ReturnToPresenter(PresenterType presenterType) { ReturnToPresenterInternal(presenterType); }
    template <class T>
    void ReturnToPresenter() {
        ReturnToPresenterInternal(&T::staticMetaObject);
    }
    void ReturnToPresenter(PresenterType target, PresenterType fallback);
    template <class TTarget, class TFallback>
    void ReturnToPresenter() {
        ReturnToPresenter(&TTarget::staticMetaObject, &TFallback::staticMetaObject);
    }

    // Bookmarks
    void SetBookmark(PresenterBookmark bookmark, IPresenter* presenter, std::function<void()> callback = {});
    void RemoveBookmark(PresenterBookmark bookmark) { presenterBookmarks_.erase(bookmark); }
    void ClearPresenterBookmarks(IPresenter* presenter);
    bool HasBookmark(PresenterBookmark bookmark) const { return presenterBookmarks_.contains(bookmark); }
    bool TraverseBackUntilFound(PresenterBookmark bookmark);
    /// Returns to the bookmark, or pushes the screen of `fallback`, as the root when `topPresenter` is set.
    void GoToBookmark(PresenterBookmark bookmark, PresenterType fallback, bool topPresenter);
    template <class T>
    void GoToBookmark(PresenterBookmark bookmark, bool topPresenter) {
        GoToBookmark(bookmark, &T::staticMetaObject, topPresenter);
    }
    /// Returns to the bookmark, or opens the screen of `defaultViewModel`.
    void GoToBookmark(PresenterBookmark bookmark, const ViewModelPtr& defaultViewModel);
    /// Returns to the bookmark, or makes the home screen the root.
    void GoToBookmark(PresenterBookmark bookmark) { GoToBookmark(bookmark, homeType_, true); }

    // Frame rate, orientation and screen
    void AddTransition(double finishedTime) { governor_.AddTransition(finishedTime); }
    /// The canvas's reference size, in canvas units (375 x 667 without a canvas).
    QSizeF ReferenceResolution() const;
    /// The canvas's reference picture pixels per unit (1 without a canvas).
    double ReferencePixelDensity() const;
    /// Pixels per canvas unit, as the canvas is really scaled on this device (1 without a device).
    double ScaleFactor() const;
    /// Applies the screen's rotation rules to the device; a null screen or a missing device is ignored.
    void UpdateOrientationParameters(IPresenter* presenter);
    double GameTime() const;
    varnholm::Clock& GetClock() const { return clock_; }
    struct FrameInput {
        bool backKeyReleased = false;
        double screenWidth = 0;
        double screenHeight = 0;
        bool touchHeld = false;
    };
    /// The per-frame work: the back key, the aspect ratio and the target frame rate, which it returns.
    int OnFrame(const FrameInput& input);

private:
    void RunTransition(IPresenter* presenter, const rx::Observable<TransitionArgs>& transition,
                       std::function<void()> onCompleted);
    void SetStack(std::vector<PresenterRef> stack);
    void ReportScreenView(IPresenter* presenter);
    bool IsHome(IPresenter* presenter) const;
    void Prune();

    varnholm::Clock& clock_;
    Environment environment_;
    PresenterType homeType_ = nullptr;
    std::vector<PresenterRef> presenterStack_;
    std::map<PresenterBookmark, PresenterBookmarkItem> presenterBookmarks_;
    std::vector<BackOverride> backNavigationOverrides_;
    std::map<QString, std::function<std::shared_ptr<PresenterConfig>()>> presenterConfigs_;
    rx::ReactiveProperty<PresenterRef> currentPresenter_;
    rx::ReactiveProperty<PresenterRef> topPresenterObservable_;
    rx::ReactiveProperty<double> aspectRatio_{375.0 / 667.0};
    double screenWidth_ = 0;
    FrameRateGovernor governor_;
    varnholm::ViewFactory viewFactory_;
    scene::ScenePtr<scene::SceneObject> contentArea_;
    const scene::Scene* canvasScaler_ = nullptr;

    struct RunningTransition {
        std::uint64_t id = 0;
        rx::Disposable handle;
    };
    /// At most one transition runs per screen: a new one cancels the running one with its completion steps.
    std::map<QObject*, RunningTransition> transitions_;
    std::uint64_t nextTransitionId_ = 0;
};

}  // namespace varnholm
