/*
 * Keeps the stack of open screens and moves between them. Every push ends in the three-argument
 * AddPresenter and every regular pop in PopBackStack; both replace the stack through SetStack,
 * which tells observers, and then start the screen's transition through RunTransition. Screens are
 * held by references that turn null when the object is destroyed, so Prune runs before the stack's
 * size is relied on. The walks back to a type or a bookmark repeat Back, so popups and screens
 * keep their say on the way.
 */
#include "shell/navigation/ViewManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shell/binding/TypeName.h"
#include "shell/device/DeviceContext.h"
#include "shell/navigation/OrientationRules.h"
#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"

#include <stdexcept>
#include <typeinfo>

namespace varnholm {

ViewManager::ViewManager(varnholm::Clock& clock) : clock_(clock) {}

ViewManager::~ViewManager() {
    // Ending the running transitions drops their completion steps, which refer to this manager.
    transitions_.clear();
}

std::shared_ptr<ViewManager> ViewManager::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<ViewManager>() : nullptr;
}

// Turns the clock's count into thousandths, so 1500 becomes 1.5; OnFrame passes the result to the
// frame-rate governor.
double ViewManager::GameTime() const {
    return static_cast<double>(clock_.Elapsed().count()) / 1000.0;
}

// Run this before trusting size() or back(): with one dead entry among three, size() says 3
// although only two screens can be shown.
void ViewManager::Prune() {
    // A screen whose object was destroyed from outside leaves the stack without ceremony.
    std::erase_if(presenterStack_, [](const PresenterRef& presenter) { return !presenter; });
}

// Searches from the end and skips dead entries, so it also gives the right screen when Prune has
// not run. Null means that no live screen is left.
IPresenter* ViewManager::TopPresenterOnStack() const {
    for (auto it = presenterStack_.rbegin(); it != presenterStack_.rend(); ++it) {
        if (*it) {
            return it->get();
        }
    }
    return nullptr;
}

IPresenter* ViewManager::PreviousPresenterOnStack() const {
    return presenterStack_.size() < 2 ? nullptr : presenterStack_[presenterStack_.size() - 2].get();
}

// The new stack is in place before the observable fires, so a subscriber that asks this manager
// for the top screen sees the new state.
void ViewManager::SetStack(std::vector<PresenterRef> stack) {
    presenterStack_ = std::move(stack);
    topPresenterObservable_.SetValue(Ref(TopPresenterOnStack()));
}

IPresenter* ViewManager::GetPresenter(PresenterType presenterType) {
    IPresenter* presenter = environment_.getPresenter ? environment_.getPresenter(presenterType) : nullptr;
    if (!presenter) {
        Debug::LogErrorFormat(
            QStringLiteral("ViewManager GetPresenter: No template found for {0}"),
            {presenterType ? QString::fromLatin1(presenterType->className()) : QStringLiteral("no type")});
    }
    return presenter;
}

// A type without a screen is logged and gives null here, whereas the pointer overload below passes
// null on to AddPresenter, which throws.
IPresenter* ViewManager::AddContentPresenter(PresenterType presenterType, bool asRoot) {
    IPresenter* presenter = GetPresenter(presenterType);
    if (presenter) {
        AddContentPresenter(presenter, asRoot);
    }
    return presenter;
}

void ViewManager::AddContentPresenter(IPresenter* presenter, bool asRoot) {
    if (presenter && environment_.bringToFront) {
        environment_.bringToFront(presenter);
    }
    AddPresenter(presenter, asRoot, false);
}

QSizeF ViewManager::ReferenceResolution() const {
    return canvasScaler_ ? canvasScaler_->ReferenceSize() : QSizeF(375, 667);
}

double ViewManager::ReferencePixelDensity() const {
    return canvasScaler_ ? canvasScaler_->ReferencePixelsPerUnit() : 1.0;
}

double ViewManager::ScaleFactor() const {
    const auto device = DeviceContext::Current();
    return device ? device->ScaleFactor() : 1.0;
}

void ViewManager::UpdateOrientationParameters(IPresenter* presenter) {
    const auto device = DeviceContext::Current();
    if (!presenter || !device) {
        return;
    }
    OrientationRules::For(presenter->GetSupportedOrientations(), device->ScreenPixels(), device->Dpi())
        .ApplyTo(device->Services().ScreenOrientation());
}

// A null configuration is ignored, but a missing screen throws just like one that takes no
// configuration, since the cast of a null pointer is null too. Init must come before the push,
// because the push publishes the screen and starts its transition.
IPresenter* ViewManager::AddPresenter(const std::shared_ptr<PresenterConfig>& config) {
    if (!config) {
        return nullptr;
    }
    IPresenter* presenter = GetPresenter(config->PresenterType());
    auto* configurable = dynamic_cast<IConfigurablePresenter*>(presenter);
    if (!configurable) {
        throw InvalidConfigCast("ViewManager AddPresenter: the screen of the configuration takes no configuration");
    }
    configurable->Init(config);
    AddContentPresenter(presenter, false);
    return presenter;
}

IPresenter* ViewManager::AddPresenter(const QString& presenterConfigName) {
    const auto load = presenterConfigs_.find(presenterConfigName);
    if (load == presenterConfigs_.end()) {
        Debug::LogErrorFormat(QStringLiteral("ViewManager AddPresenter: no configuration type for {0}"),
                              {presenterConfigName});
        return nullptr;
    }
    return AddPresenter(load->second());
}

// Builds its screen from the view model instead of asking GetPresenter, so the environment's type
// lookup plays no part. If the control is no screen, the object is destroyed before the throw, so
// nothing is left in the content area.
IPresenter* ViewManager::AddContentPresenter(const ViewModelPtr& viewModel) {
    scene::SceneObject* object = viewFactory_.Instantiate(viewModel, contentArea_.get());
    IPresenter* presenter = nullptr;
    for (scene::Component* component : object->Components()) {
        if ((presenter = dynamic_cast<IPresenter*>(component))) {
            break;
        }
    }
    if (!presenter) {
        object->Destroy();
        throw std::invalid_argument("ViewManager AddContentPresenter: the view model's control is not a screen");
    }
    object->FillParent();
    object->SetAsLastSibling();
    AddPresenter(presenter, false, false);
    return presenter;
}

void ViewManager::ShowHomeAsRoot() {
    if (homeType_) {
        AddContentPresenter(homeType_, true);
    }
}

// Differs from AddContentPresenter in the last argument: the screen below is not hidden once the
// transition in has finished, so it stays visible underneath.
void ViewManager::AddTopPresenter(IPresenter* presenter, bool asRoot) {
    if (presenter && environment_.bringToFront) {
        environment_.bringToFront(presenter);
    }
    AddPresenter(presenter, asRoot, true);
}

void ViewManager::ReportScreenView(IPresenter* presenter) {
    if (!presenter || !environment_.screenView) {
        return;
    }
    if (const std::optional<QString> name = presenter->AnalyticsName()) {
        environment_.screenView(*name);
    }
}

bool ViewManager::IsHome(IPresenter* presenter) const {
    return presenter && TypeOf(presenter) == homeType_;
}

// Runs at most one transition per screen and calls onCompleted when it ends. The id tells a
// current run from a replaced one. Say B slides in as run 7 and Back pops it before the end: run 8
// takes over the entry, and a late finish of run 7 finds id 8 and returns. Its completion step,
// hiding the screen beneath B, is thus dropped, which matters because that screen has just been
// revealed.
void ViewManager::RunTransition(IPresenter* presenter, const rx::Observable<TransitionArgs>& transition,
                                std::function<void()> onCompleted) {
    QObject* object = presenter->PresenterObject();
    const std::uint64_t id = ++nextTransitionId_;
    // Replacing the entry ends the screen's running transition and drops its completion steps.
    transitions_[object] = RunningTransition{id, {}};
    const auto finish = [this, object, id, onCompleted = std::move(onCompleted)] {
        const auto running = transitions_.find(object);
        if (running == transitions_.end() || running->second.id != id) {
            return;
        }
        // The handle moves to a local so that the subscription outlives this call, which runs
        // inside it. The entry is erased before onCompleted, so that step may start a new
        // transition on the same screen.
        rx::Disposable done = std::move(running->second.handle);
        transitions_.erase(running);
        if (onCompleted) {
            onCompleted();
        }
    };
    // An error counts as completion after it is logged; otherwise a failed animation would leave
    // the previous screen unhidden or a popped one uninformed.
    rx::Disposable handle = transition.Subscribe([](const TransitionArgs&) {},
                                                 [finish](rx::Error error) {
                                                     Debug::LogException(error);
                                                     finish();
                                                 },
                                                 finish);
    // A transition may complete inside Subscribe. Its entry is then gone, or belongs to a newer
    // run started by the completion step, and this handle must not be stored over it.
    const auto running = transitions_.find(object);
    if (running != transitions_.end() && running->second.id == id) {
        running->second.handle = std::move(handle);
    }
}

// Order matters here: the view is reported, old entries go if this is a root push, the stack
// changes, the current screen is published, and the transition starts last. Null throws.
void ViewManager::AddPresenter(IPresenter* newPresenter, bool asRoot, bool isTopPresenter) {
    if (!newPresenter) {
        throw std::invalid_argument("ViewManager AddPresenter: no screen to push");
    }
    Prune();
    // Pushing the screen that is already on top changes nothing, so a double tap adds no second
    // entry and reports no second view.
    if (!presenterStack_.empty() && TopPresenterOnStack() == newPresenter) {
        return;
    }
    ReportScreenView(newPresenter);
    if (asRoot) {
        presenterBookmarks_.clear();
        while (!presenterStack_.empty()) {
            // Passing the new screen lets its own older entries leave without a transition out,
            // which would otherwise compete with the transition in that follows.
            PopBackStack(newPresenter);
        }
    }
    // Read after the root pops, so it is null for a root push; those screens have left through
    // their own transitions and need no Hide.
    const PresenterRef previous = Ref(TopPresenterOnStack());
    std::vector<PresenterRef> stack = presenterStack_;
    // A screen that destroys itself when it leaves the stack may stand in it only once: move it up.
    if (dynamic_cast<IBackStackLifecycleListener*>(newPresenter)) {
        std::erase_if(stack, [newPresenter](const PresenterRef& entry) { return entry.get() == newPresenter; });
    }
    stack.push_back(Ref(newPresenter));
    SetStack(std::move(stack));
    currentPresenter_.SetValue(Ref(newPresenter));
    // Bookmarks on this screen are dropped by pushing it, so one meant for it has to be set after
    // the push.
    ClearPresenterBookmarks(newPresenter);
    // The screen beneath is hidden only when the new one has finished coming in, so it remains
    // visible during the animation.
    RunTransition(newPresenter, newPresenter->TransitionIn(), [previous, isTopPresenter] {
        if (!isTopPresenter && previous) {
            previous->Hide();
        }
    });
}

// Takes off the last entry and returns it, throwing on an empty stack. It leaves currentPresenter_
// alone, so the caller must publish the new current screen, as Back and AddPresenter do. The entry
// equal to nonTransitionedPresenter skips both the transition out and the lifecycle call.
PresenterRef ViewManager::PopBackStack(IPresenter* nonTransitionedPresenter) {
    Prune();
    if (presenterStack_.empty()) {
        throw std::logic_error("ViewManager PopBackStack: the back stack is empty");
    }
    std::vector<PresenterRef> stack = presenterStack_;
    const PresenterRef removed = stack.back();
    stack.pop_back();
    SetStack(std::move(stack));
    if (removed.get() == nonTransitionedPresenter) {
        return removed;
    }
    // The listener is told after the transition out, so a screen that destroys itself on this call
    // is not removed in mid-animation. If it is gone by then, the cast yields null and nothing is
    // called.
    RunTransition(removed.get(), removed->TransitionOut(), [removed] {
        if (auto* listener = dynamic_cast<IBackStackLifecycleListener*>(removed.get())) {
            listener->OnRemovedFromBackStack();
        }
    });
    return removed;
}

// force is merely passed on: a screen can still keep the back step for itself by returning true.
bool ViewManager::BackWasOverridden(IPresenter* presenter, bool force) {
    auto* handler = dynamic_cast<IBackNavigationHandler*>(presenter);
    return handler && handler->OverrideBack(force);
}

void ViewManager::AddBackNavigationOverride(const BackOverride& handler) {
    if (std::ranges::find(backNavigationOverrides_, handler) != backNavigationOverrides_.end()) {
        throw std::invalid_argument("This back navigation override was already added. (Parameter 'handler')");
    }
    backNavigationOverrides_.push_back(handler);
}

void ViewManager::TryRemoveBackNavigationOverride(const BackOverride& handler) {
    std::erase(backNavigationOverrides_, handler);
}

// Exactly one party handles a back step. The most recently added override comes first, then, with
// fewer than two screens, the side menu, quitting or home, then the top screen's own handler, and
// last the pop. With sign-up alone on the stack, one press opens home as root and the next one
// quits.
void ViewManager::Back(bool force, bool skipAnalytics, const std::any& parameter) {
    if (!backNavigationOverrides_.empty()) {
        const BackOverride handler = backNavigationOverrides_.back();  // it may remove itself
        if (handler && *handler) {
            (*handler)();
        }
        return;
    }
    Prune();
    if (presenterStack_.size() < 2) {
        if (environment_.sideMenuVisible && environment_.sideMenuVisible()) {
            if (environment_.hideSideMenu) {
                environment_.hideSideMenu();
            }
        } else if (IsHome(currentPresenter_.Value().get())) {
            if (environment_.quit) {
                environment_.quit();
            }
        } else {
            ShowHomeAsRoot();
        }
        return;
    }
    if (BackWasOverridden(TopPresenterOnStack(), force)) {
        return;
    }
    const PresenterRef removed = PopBackStack(nullptr);
    IPresenter* revealed = TopPresenterOnStack();
    // The revealed screen is published as current before OnNavigatedBack runs, so a screen that
    // navigates onward from that call starts from a settled state.
    currentPresenter_.SetValue(Ref(revealed));
    if (!skipAnalytics) {
        ReportScreenView(revealed);
    }
    ClearPresenterBookmarks(revealed);
    if (revealed) {
        revealed->OnNavigatedBack(removed.get(), parameter);
    }
}

// Goes back until the top screen has the wanted type. With Home, A and B on the stack and A as
// target, B is popped, then A matches at depth 2 and the result is true.
bool ViewManager::ReturnToPresenterInternal(PresenterType presenterType) {
    Prune();
    while (presenterStack_.size() >= 2) {
        IPresenter* top = TopPresenterOnStack();
        if (TypeOf(top) == presenterType) {
            // The steps on the way skip analytics, so just the screen where the walk stops is
            // reported.
            ReportScreenView(top);
            return true;
        }
        const std::size_t depth = presenterStack_.size();
        // Both counts are compared because a step can make progress without a pop: a popup's
        // override that removes itself leaves the depth at 3 but lowers the overrides from 1 to 0,
        // and the walk goes on.
        const std::size_t overrides = backNavigationOverrides_.size();
        Back(true, true, {});
        Prune();
        // A popup that refuses to close leaves everything as it was: stop instead of spinning.
        if (presenterStack_.size() == depth && backNavigationOverrides_.size() == overrides &&
            TopPresenterOnStack() == top) {
            return false;
        }
    }
    return false;
}

void ViewManager::ReturnToPresenter(PresenterType target, PresenterType fallback) {
    if (!ReturnToPresenterInternal(target)) {
        if (IPresenter* presenter = GetPresenter(fallback)) {
            AddPresenter(presenter, true, false);
        }
    }
}

// One entry per bookmark: setting it again replaces both the screen and the callback.
void ViewManager::SetBookmark(PresenterBookmark bookmark, IPresenter* presenter, std::function<void()> callback) {
    presenterBookmarks_.insert_or_assign(bookmark, PresenterBookmarkItem{Ref(presenter), std::move(callback)});
}

// Also sweeps out bookmarks whose screen has been destroyed, whichever screen is passed.
void ViewManager::ClearPresenterBookmarks(IPresenter* presenter) {
    std::erase_if(presenterBookmarks_, [presenter](const auto& entry) {
        return entry.second.presenter.get() == presenter || !entry.second.presenter;
    });
}

bool ViewManager::TraverseBackUntilFound(PresenterBookmark bookmark) {
    const auto found = presenterBookmarks_.find(bookmark);
    // A copy is needed because Back clears the bookmarks of each screen it reveals, including the
    // one being looked for; a reference into the map would dangle. An unknown bookmark still walks
    // back, until one screen is left or a step changes nothing.
    const std::optional<PresenterBookmarkItem> item =
        found == presenterBookmarks_.end() ? std::nullopt : std::optional(found->second);
    bool reached = false;
    if (item && IsHome(item->presenter.get())) {
        ReturnToPresenterInternal(homeType_);
        reached = true;
    } else {
        Prune();
        while (presenterStack_.size() >= 2) {
            IPresenter* top = TopPresenterOnStack();
            if (item && item->presenter && top == item->presenter.get()) {
                ReportScreenView(top);
                reached = true;
                break;
            }
            const std::size_t depth = presenterStack_.size();
            const std::size_t overrides = backNavigationOverrides_.size();
            Back(true, true, {});
            Prune();
            if (presenterStack_.size() == depth && backNavigationOverrides_.size() == overrides &&
                TopPresenterOnStack() == top) {
                break;
            }
        }
    }
    // reached is set only on paths that have an item, so the access is valid. The callback runs
    // after the walk has ended and may therefore navigate itself.
    if (reached && item->callback) {
        const auto callback = item->callback;
        callback();
    }
    return reached;
}

void ViewManager::GoToBookmark(PresenterBookmark bookmark, PresenterType fallback, bool topPresenter) {
    if (!TraverseBackUntilFound(bookmark)) {
        if (IPresenter* presenter = GetPresenter(fallback)) {
            AddContentPresenter(presenter, topPresenter);
        }
    }
}

// Without a default view model, a bookmark that is not found pushes nothing, though the walk back
// has already happened.
void ViewManager::GoToBookmark(PresenterBookmark bookmark, const ViewModelPtr& defaultViewModel) {
    if (!TraverseBackUntilFound(bookmark) && defaultViewModel) {
        AddContentPresenter(defaultViewModel);
    }
}

int ViewManager::OnFrame(const FrameInput& input) {
    if (input.backKeyReleased) {
        Back(false, false, {});
    }
    // Only a new width publishes the ratio. At 375 by 0 the block is skipped and the stored width
    // stays old, so the next frame at 375 by 667 still publishes about 0.56.
    if (input.screenWidth != screenWidth_ && input.screenHeight > 0) {
        aspectRatio_.SetValueAndForceNotify(input.screenWidth / input.screenHeight);
        screenWidth_ = input.screenWidth;
    }
    return governor_.Update(GameTime(), input.touchHeld);
}

}  // namespace varnholm
