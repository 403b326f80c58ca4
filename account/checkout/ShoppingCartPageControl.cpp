#include "account/checkout/ShoppingCartPageControl.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/AsyncUtils.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {
namespace {

// The page's strips from its foot, as its template lays them out: the footer up to 76 units,
// the terms of use up to 124, and the title bar's 56 at the top.
constexpr double kFooterTop = 76;
constexpr double kTermsTop = 124;
constexpr double kTitleBarHeight = 56;

}  // namespace

void ShoppingCartPageControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ShoppingCartPageVM& vm = *ViewModel();
    _titleBarHost->SetViewModel(vm.TitleBarVM);
    _footerHost->SetViewModel(vm.Footer);
    _progressOverlayHost->SetViewModel(vm.ProgressOverlayVM);
    vm.TermsOfUse.Subscribe(bindings, [this](const std::shared_ptr<CheckboxControlViewModel>& terms) {
        if (terms_) {
            terms_->Destroy();
        }
        const auto navigation = ViewManager::Instance();
        terms_ = terms && navigation ? navigation->ViewFactory().Instantiate(terms, _termsOfUseRoot) : nullptr;
        if (terms) {
            termsShown_.Set(
                terms->IsVisible().AsObservable().Subscribe([this](const bool& shown) { FitScrollAboveTerms(shown); }));
        } else {
            termsShown_.Set(rx::Disposable());
            FitScrollAboveTerms(false);
        }
    });
    vm.ScrollContentVM.Subscribe(bindings, [this](const std::shared_ptr<ScrollViewControlViewModel>& content) {
        _scrollView->SetViewModel(content);
    });
}

void ShoppingCartPageControl::FitScrollAboveTerms(bool termsShown) {
    // The terms take the strip above the footer only while they show: without them the cart runs
    // on down to the footer, so that no empty strip hides its last rows, the total among them.
    if (scene::SceneObject* scroll = _scrollView->Object()) {
        const double bottom = termsShown ? kTermsTop : kFooterTop;
        scroll->SetSizeDelta({scroll->SizeDelta().x(), -(kTitleBarHeight + bottom)});
    }
}

AsyncHandle<> ShoppingCartPageControl::Slide(double fromY, double toY) {
    const scene::ScenePtr<scene::SceneObject> page(_pageRect);
    page->SetAnchoredPosition({page->AnchoredPosition().x(), fromY});
    auto move = tween::To<double>([page] { return page ? page->AnchoredPosition().y() : 0.0; },
                                  [page](const double& y) {
                                      if (page) {
                                          page->SetAnchoredPosition({page->AnchoredPosition().x(), y});
                                      }
                                  },
                                  toY, tween::Seconds(SlideSeconds));
    move->SetEase(QEasingCurve(QEasingCurve::OutExpo));
    const std::shared_ptr<tween::Tween> animation = RunAt60FPS(move);
    AsyncHandle<> done = AsyncUtils::AsAsync(animation);
    ManagerRegistry* registry = ManagerRegistry::Current();
    const auto tweens = registry ? registry->Find<tween::TweenManager>() : nullptr;
    if (tweens) {
        tweens->Play(animation, playing_);
    } else {
        animation->Complete();  // no frames here: the end state at once
    }
    return done;
}

AsyncHandle<> ShoppingCartPageControl::OpenAnimation() {
    // y points up: one page height below the resting place is a negative offset.
    return Slide(-_pageRect->Rect().height, 0);
}

AsyncHandle<> ShoppingCartPageControl::CloseAnimation() {
    const double y = _pageRect->AnchoredPosition().y();
    return Slide(y, y - _pageRect->Rect().height);
}

}  // namespace varnholm
