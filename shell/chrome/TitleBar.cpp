/*
 * Keeps the title bar in step with the topmost screen. `Start` watches the top presenter and
 * subscribes to its options; each new set goes through `UpdateState`, which sets the title,
 * buttons, tap actions and background. `SetTitleBarVisibility` animates the background and the
 * screens' top edge, and once that has ended `OnFrame` takes over the fade for screens with
 * variable alpha. A timer polls the news for the badge. `Start` has to run first, since it
 * supplies the manager and the environment callbacks used throughout.
 */
#include "shell/chrome/TitleBar.h"

#include "platform/rx/Timer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"
#include "shell/util/RunningTweens.h"

namespace varnholm {
namespace {

void Show(widgets::Button* button, bool visible) {
    if (button && button->Object()) {
        button->Object()->SetActive(visible);
    }
}

// Blends each channel linearly, alpha included: from alpha 0 to 1, t = 0.25 gives 0.25.
QColor Mix(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(
        from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
        from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

/// Binds a button's taps to whatever action it holds at the moment of the tap.
rx::Disposable OnTap(widgets::Button* button, std::function<void()> action) {
    // Without a button the result is an empty disposable, which callers can store like any other.
    if (!button) {
        return {};
    }
    return button->Clicked().Subscribe([action = std::move(action)](const rx::Unit&) {
        // The action may bring new options, and these replace the very subscription that is
        // running. The copy keeps the action alive until it returns.
        const auto copy = action;
        if (copy) {
            copy();
        }
    });
}

}  // namespace

// White stands in when the environment has no palette.
QColor TitleBar::ColorOf(ColorName name) const {
    return environment_.colorOf ? environment_.colorOf(name) : QColor(255, 255, 255);
}

void TitleBar::Start(ViewManager& manager, Environment environment) {
    manager_ = &manager;
    environment_ = std::move(environment);
    // The bar reaches up under the system's status strip; its buttons sit in the 56 units below.
    if (Object()) {
        Object()->SetSizeDelta({Object()->SizeDelta().x(), Height()});
    }
    // Takes the row's right end and spacing from where the two buttons were laid out: cart at -16
    // and info at -72 give a step of 56. It has to happen before the first `UpdateState`, because
    // packing moves the buttons.
    if (cartButton && cartButton->Object() && infoButton && infoButton->Object()) {
        rightmostButtonX_ = cartButton->Object()->AnchoredPosition().x();
        rightButtonStep_ = rightmostButtonX_ - infoButton->Object()->AnchoredPosition().x();
    }
    if (environment_.cartCount) {
        environment_.cartCount->Subscribe(life_, [this](const int& count) {
            if (cartBadge) {
                cartBadge->SetActive(count != 0);
            }
            if (cartBadgeText) {
                cartBadgeText->SetText(QString::number(count));
            }
        });
    }
    // The read time is stored before the poll, so the fresh count is already measured against it
    // and the badge can drop at once.
    life_.Add(OnTap(newsButton, [this] {
        if (environment_.setNewsRead && environment_.serverUtcNow) {
            environment_.setNewsRead(environment_.serverUtcNow());
        }
        if (environment_.openTrafficNews) {
            environment_.openTrafficNews();
        }
        PollNews();
    }));
    if (searchBar) {
        searchBar->Start(manager);
        life_.Add(OnTap(searchButton, [this] {
            if (searchBar) {
                searchBar->Toggle();
            }
        }));
    }
    // A null top leaves the bar as it is, still following the screen before.
    manager.TopPresenterObservable().Subscribe(life_, [this](const PresenterRef& top) {
        if (!top) {
            return;
        }
        const PresenterRef watched = top;
        // Replaces the watch on the former screen, so late option changes from a covered screen no
        // longer reach the bar.
        screenWatch_.Set(top->TitleBarOptionsObservable().Subscribe([this, watched](const TitleBarOptionsPtr& options) {
            // Worked out anew for each set of options, as the stack may have changed since the
            // subscription. The screen at the front of the stack is the root.
            const bool isRoot = manager_ && !manager_->PresenterStack().empty() &&
                                manager_->PresenterStack().front().get() == watched.get();
            UpdateState(options, isRoot);
        }));
    });
    // The first poll runs at once; the timer would bring it only after 65 seconds.
    if (environment_.crisisNews) {
        PollNews();
        newsTimer_ = rx::Interval(manager.GetClock(), std::chrono::seconds(65)).Subscribe([this](const std::int64_t&) {
            PollNews();
        });
    }
    // `OnFrame` needs this to follow scrolling markers.
    SetWantsFrames(true);
}

// A failed request is ignored: the badge keeps its last count until a later poll succeeds.
void TitleBar::PollNews() {
    if (!environment_.crisisNews) {
        return;
    }
    // A newer tick replaces a request that is still running.
    newsRequest_.Set(environment_.crisisNews().Subscribe(
        [this](const std::vector<NewsPost>& news) { UpdateNews(news); }, [](rx::Error) {}));
}

// Counts the posts that start strictly after the read time; without a valid read time all are
// unread. Read at 12:00, posts from 11:00, 12:00 and 12:30 give one unread out of three.
void TitleBar::UpdateNews(const std::vector<NewsPost>& news) {
    const QDateTime read = environment_.newsRead ? environment_.newsRead() : QDateTime();
    numNews = static_cast<int>(news.size());
    numUnreadNews = 0;
    for (const NewsPost& post : news) {
        // Both sides in UTC: a read time in airport time would count posts of the last hours twice.
        if (!read.isValid() || post.StartDate.toUTC() > read.toUTC()) {
            ++numUnreadNews;
        }
    }
    if (newsBadge) {
        newsBadge->SetActive(numUnreadNews > 0);
    }
    if (newsBadgeText) {
        newsBadgeText->SetText(QString::number(numUnreadNews));
    }
    // A button that turns active needs its own slot, hence the new packing.
    if (current_ && current_->ShowNews && numNews > 0) {
        Show(newsButton, true);
        PackRightButtons();
    }
}

// Lays out the active buttons from the right in the order of the list, leaving no gap for hidden
// ones. With the right end at -16 and a step of 56, cart and search alone land at -16 and -72.
// Call it after the buttons' visibility has been set.
void TitleBar::PackRightButtons() {
    double x = rightmostButtonX_;
    for (widgets::Button* button : {closeButton, cartButton, infoButton, newsButton, searchButton}) {
        scene::SceneObject* object = button ? button->Object() : nullptr;
        if (!object || !object->IsSelfActive()) {
            continue;
        }
        object->SetAnchoredPosition({x, object->AnchoredPosition().y()});
        x -= rightButtonStep_;
    }
}

// Applies a complete set of options; null stands for the defaults, so nothing depends on the
// screen before having set a title or an action.
void TitleBar::UpdateState(const TitleBarOptionsPtr& options, bool isRoot) {
    current_ = options ? options : std::make_shared<const TitleBarOptions>();
    const TitleBarOptions& o = *current_;
    if (titleLabel) {
        titleLabel->SetLocalizedKey(o.TitleKey);
    }
    // Without a key the text is cleared directly, so the former screen's title cannot remain.
    if (o.TitleKey.isEmpty() && title) {
        title->SetText(QString());
    }
    if (title) {
        title->SetColor(ColorOf(o.TitleColor.value_or(ColorName::MainText)));
    }
    Show(cartButton, o.ShowCart);
    Show(newsButton, o.ShowNews);
    Show(searchButton, o.SearchBarOptions && o.SearchBarOptions->showSearch);
    if (o.SearchBarOptions && searchBar) {
        searchBar->SetPlaceholderText(o.SearchBarOptions->placeholderTextKey);
    }
    // The action decides the visibility: no action, no button. Setting the tap even when it is
    // empty drops the former screen's action.
    Show(infoButton, static_cast<bool>(o.InfoButtonAction));
    infoAction_.Set(OnTap(infoButton, o.InfoButtonAction));
    Show(closeButton, static_cast<bool>(o.CloseButtonAction));
    if (o.CloseButtonColor && closeIcon) {
        closeIcon->SetColor(ColorOf(*o.CloseButtonColor));
    }
    closeAction_.Set(OnTap(closeButton, o.CloseButtonAction));
    PackRightButtons();

    // Variable alpha wins when the background is also marked as hidden.
    const VisibilityStatus status = o.VariableAlpha    ? VisibilityStatus::VARIABLE
                                    : o.HideBackground ? VisibilityStatus::HIDDEN
                                                       : VisibilityStatus::SOLID;
    hasMarkers_ = o.VariableAlpha;
    // The markers must be in place before the alpha is calculated below. For other modes they are
    // let go.
    zeroAlphaMarker_ = o.VariableAlpha ? o.ZeroAlphaThreshold : nullptr;
    fullAlphaMarker_ = o.VariableAlpha ? o.FullAlphaThreshold : nullptr;
    QColor color = o.BackgroundColor.value_or(ColorOf(defaultTitleBarColor));
    // Overrides whatever alpha the background colour carries: the mode alone decides how opaque
    // the bar is.
    color.setAlphaF(o.VariableAlpha ? CalculateVariableAlpha() : o.HideBackground ? 0.0 : 1.0);
    if (backgroundGraphic) {
        backgroundGraphic->SetSource(o.BackgroundImagePath);
    }
    SetTitleBarVisibility(status, color);
    statusBarStyle_.SetStyle(o.iOSStatusBarStyle.value_or(iOSStatusBarStyle::UIStatusBarStyleLightContent));

    // Back and menu button exclude each other: the root screen gets the menu, the others get back,
    // and `HideNavigationButton` removes both.
    Show(backButton, !o.HideNavigationButton && !isRoot);
    if (backIcon) {
        backIcon->SetColor(ColorOf(o.BackButtonColor.value_or(ColorName::MainText)));
    }
    std::function<void()> back = o.BackButtonAction;
    if (!back) {
        // A screen without its own back action goes back through the manager.
        back = [this] {
            if (manager_) {
                manager_->Back();
            }
        };
    }
    backAction_.Set(OnTap(backButton, back));
    Show(menuButton, isRoot && !o.HideNavigationButton);
    if (bottomBorder) {
        bottomBorder->SetActive(o.ShowBottomBorder);
    }
}

// Places the screens' top edge: at 0 they begin below the bar, at 1 they reach up behind it. With
// a height of 80, a share of 0.25 gives a top offset of -60.
void TitleBar::SetScreensTop(double hiddenShare) {
    if (environment_.screens) {
        // Only the top edge moves: the side menu may have the screens pushed aside at this moment,
        // and a right edge put back to zero would narrow them for good once it closes.
        const QPointF min = environment_.screens->OffsetMin();
        const double right = environment_.screens->OffsetMax().x();
        environment_.screens->SetOffsets(min, {right, -Height() * (1 - hiddenShare)});
    }
}

void TitleBar::SetTitleBarVisibility(VisibilityStatus status, QColor color) {
    // Finish the earlier change first: its completion step runs now and cannot land on this one.
    if (backgroundTween_ && backgroundTween_->IsActive()) {
        backgroundTween_->Complete();
    }
    backgroundPlaying_.Dispose();
    transitioning = true;
    // Starts from the colour now on show, so the change does not jump.
    const QColor fromColor = backgroundGraphic ? backgroundGraphic->Color() : color;
    // The reverse of `SetScreensTop`: a top offset of -60 at height 80 gives 0.25. The lower bound
    // of 1 prevents a division by zero.
    const double fromTop =
        environment_.screens ? 1 + environment_.screens->OffsetMax().y() / std::max(Height(), 1.0) : 0;
    const double toTop = status == VisibilityStatus::SOLID ? 0 : 1;
    // With variable alpha the content lies behind the bar from the start, so the edge is set at
    // once and the tween leaves it alone.
    if (status == VisibilityStatus::VARIABLE) {
        SetScreensTop(1);
    }
    const double titleAlpha = status == VisibilityStatus::VARIABLE ? color.alphaF() : 1.0;
    auto progress = std::make_shared<double>(0);
    // The tween's callbacks check this pointer, since the bar may be destroyed before they run.
    const scene::ScenePtr<TitleBar> self(this);
    backgroundTween_ = tween::To<double>([progress] { return *progress; },
                                         [self, progress, fromColor, color, fromTop, toTop, status](const double& t) {
                                             *progress = t;
                                             if (!self) {
                                                 return;
                                             }
                                             if (self->backgroundGraphic) {
                                                 self->backgroundGraphic->SetColor(Mix(fromColor, color, t));
                                             }
                                             if (status != VisibilityStatus::VARIABLE) {
                                                 self->SetScreensTop(fromTop + (toTop - fromTop) * t);
                                             }
                                         },
                                         1.0, tween::Seconds(transitionDuration));
    // The new mode counts only from here on. Until then `transitioning` keeps `OnFrame` from
    // writing its own alpha over the tween's colour.
    backgroundTween_->OnComplete([self, status, titleAlpha] {
        if (!self) {
            return;
        }
        self->visibility = status;
        self->transitioning = false;
        if (self->title) {
            QColor titleColor = self->title->Color();
            titleColor.setAlphaF(titleAlpha);
            self->title->SetColor(titleColor);
        }
    });
    if (manager_) {
        manager_->AddTransition(manager_->GameTime() + transitionDuration);
    }
    backgroundPlaying_ = PlayOrFinish(backgroundTween_);
}

// Gives the background's opacity from its height relative to the two markers. With the zero marker
// at 100 and the full marker at 40, a background at 70 gets 1 - 30/60 = 0.5; above 100 it is 0,
// below 40 it is 1.
double TitleBar::CalculateVariableAlpha() const {
    auto* zero = qobject_cast<scene::SceneObject*>(zeroAlphaMarker_.data());
    auto* full = qobject_cast<scene::SceneObject*>(fullAlphaMarker_.data());
    // A marker that is gone or is not a scene object makes the bar transparent.
    if (!zero || !full || !background) {
        return 0;
    }
    const double b = background->WorldRect().y;
    const double z = zero->WorldPosition().y();
    const double f = full->WorldPosition().y();
    if (b > z) {
        return 0;
    }
    if (b < f) {
        return 1;
    }
    // Equal markers get here only when the background is level with both; the check avoids 0/0.
    return z == f ? 1 : 1 - (b - f) / (z - f);
}

void TitleBar::OnFrame(const scene::FrameInfo& frame) {
    (void)frame;
    // Only while both markers are held: options without them never fade.
    if (visibility != VisibilityStatus::VARIABLE || transitioning || !hasMarkers_ || !zeroAlphaMarker_ ||
        !fullAlphaMarker_ || !backgroundGraphic) {
        return;
    }
    const double alpha = CalculateVariableAlpha();
    // QColor stores a rounded alpha, so an exact comparison could differ on every frame. Steps
    // under 0.001 would not be visible anyway.
    if (std::abs(alpha - backgroundGraphic->Color().alphaF()) < 1e-3) {
        return;
    }
    QColor color = backgroundGraphic->Color();
    color.setAlphaF(alpha);
    backgroundGraphic->SetColor(color);
    // The title fades together with the background, so it does not stand alone over the content.
    if (title) {
        QColor titleColor = title->Color();
        titleColor.setAlphaF(alpha);
        title->SetColor(titleColor);
    }
}

// Pulses the cart button: it grows by 5 units each way and returns, 0.25 s per direction, so 40 by
// 40 becomes 45 by 45 and then 40 by 40 again.
void TitleBar::HighlightShoppingCart() {
    scene::SceneObject* cart = ShoppingCartButton();
    const auto tweens = RunningTweens();
    if (!cart || !tweens) {
        return;
    }
    const scene::ScenePtr<scene::SceneObject> target(cart);
    const QPointF size = cart->SizeDelta();
    auto grow = tween::To<double>([] { return 0.0; },
                                  [target, size](const double& d) {
                                      if (target) {
                                          target->SetSizeDelta(size + QPointF(d, d));
                                      }
                                  },
                                  5.0, tween::Seconds(0.25));
    auto shrink = tween::To<double>([] { return 5.0; },
                                    [target, size](const double& d) {
                                        if (target) {
                                            target->SetSizeDelta(size + QPointF(d, d));
                                        }
                                    },
                                    0.0, tween::Seconds(0.25));
    auto sequence = tween::MakeSequence();
    sequence->Append(grow).Append(shrink);
    tweens->Play(sequence, life_);
}

// The timer, request and tap callbacks hold a plain `this`, so they have to end before the bar
// does.
void TitleBar::OnDestroying() {
    backgroundPlaying_.Dispose();
    newsTimer_.Dispose();
    newsRequest_.Dispose();
    screenWatch_.Dispose();
    backAction_.Dispose();
    closeAction_.Dispose();
    infoAction_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm
