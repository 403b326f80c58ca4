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
    });
    vm.ScrollContentVM.Subscribe(bindings, [this](const std::shared_ptr<ScrollViewControlViewModel>& content) {
        _scrollView->SetViewModel(content);
    });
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
