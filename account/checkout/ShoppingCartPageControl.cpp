#include "account/checkout/ShoppingCartPageControl.h"

#include "shell/navigation/ViewManager.h"
#include "shell/util/AsyncUtils.h"
#include "ui/popups/PopupTweens.h"

namespace varnholm {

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
    // The terms take their strip above the footer only while they show: without them the cart runs
    // on down to the strip's foot, so that no empty strip hides its last rows, the total among them.
    // The cart starts under the title bar, where its template places it.
    scene::SceneObject* scroll = _scrollView->Object();
    if (!scroll || !_termsOfUseRoot) {
        return;
    }
    const double termsFoot = _termsOfUseRoot->AnchoredPosition().y();
    const double termsTop = termsFoot + _termsOfUseRoot->SizeDelta().y();
    const double underTitleBar = -scroll->AnchoredPosition().y();
    scroll->SetSizeDelta({scroll->SizeDelta().x(), -(underTitleBar + (termsShown ? termsTop : termsFoot))});
}

AsyncHandle<> ShoppingCartPageControl::Slide(double fromY, double toY) {
    _pageRect->SetAnchoredPosition({_pageRect->AnchoredPosition().x(), fromY});
    auto move = PopupTweens::MoveY(_pageRect, toY, SlideSeconds);
    move->SetEase(QEasingCurve(QEasingCurve::OutExpo));
    return AsyncUtils::PlayAt60FPS(move, playing_);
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
