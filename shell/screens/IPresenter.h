#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/screens/TransitionArgs.h"
#include "shell/util/Guarded.h"

#include <QString>

#include <any>
#include <memory>
#include <optional>

namespace varnholm {

class TitleBarOptions;
using TitleBarOptionsPtr = std::shared_ptr<const TitleBarOptions>;

/// Which orientations a screen allows; every screen answers Portrait + LandscapeOnLargeDevices.
enum class SupportedOrientations {
    Portrait = 1,
    LandscapeOnSmallDevices = 2,
    LandscapeOnLargeDevices = 4,
    Landscape = 6
};

constexpr SupportedOrientations operator|(SupportedOrientations a, SupportedOrientations b) {
    return static_cast<SupportedOrientations>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(SupportedOrientations value, SupportedOrientations flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Something that animates in and out. Each stream publishes progress and completes at the end.
class IView {
public:
    virtual ~IView() = default;
    virtual rx::Observable<TransitionArgs> TransitionIn() = 0;
    virtual rx::Observable<TransitionArgs> TransitionOut() = 0;
};

/// A screen as the navigation manager sees it.
class IPresenter : public IView {
public:
    /// The title-bar settings this screen wants; the title bar follows their changes.
    virtual rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const = 0;
    virtual TitleBarOptionsPtr TitleBarOptions() const = 0;
    virtual SupportedOrientations GetSupportedOrientations() const { return kDefaultOrientations; }
    /// Called on the screen that Back reveals, with the screen that left and Back's parameter.
    virtual void OnNavigatedBack(IPresenter* previous, const std::any& parameter) = 0;
    /// Called once another screen has completely covered this one.
    virtual void Hide() = 0;
    /// The name under which the screen is reported to analytics; none for no report.
    virtual std::optional<QString> AnalyticsName() const = 0;
    virtual void SideMenuTransitionIn() {}
    virtual void SideMenuTransitionOut() {}
    /// The object that carries the screen; the navigation manager guards its references with it.
    virtual QObject* PresenterObject() = 0;

    static constexpr SupportedOrientations kDefaultOrientations =
        SupportedOrientations::Portrait | SupportedOrientations::LandscapeOnLargeDevices;
};

using PresenterRef = Guarded<IPresenter>;

/// A screen's exact type, as its meta-object: screens made from templates are wrapped by the QML
/// engine in a subclass of their own, which the meta-object sees through.
using PresenterType = const QMetaObject*;

inline PresenterType TypeOf(IPresenter* presenter) {
    return presenter && presenter->PresenterObject() ? presenter->PresenterObject()->metaObject() : nullptr;
}

inline PresenterRef Ref(IPresenter* presenter) {
    return presenter ? PresenterRef(presenter, presenter->PresenterObject()) : PresenterRef();
}

/// A screen that may handle Back itself; `force` is set when the manager pops on its own account.
class IBackNavigationHandler {
public:
    virtual ~IBackNavigationHandler() = default;
    virtual bool OverrideBack(bool force) = 0;
};

/// A screen that wants to know when it has left the back stack and finished its out-transition.
class IBackStackLifecycleListener {
public:
    virtual ~IBackStackLifecycleListener() = default;
    virtual void OnRemovedFromBackStack() = 0;
};

}  // namespace varnholm
