/*
 * Keeps dots and pager in step: the pager's page stream lights the matching dot, and only then is
 * the page passed on to subscribers.
 */
#include "ui/behaviours/CarouselController.h"

namespace varnholm {

void CarouselController::Init() {
    dots_ = dotGroup_->Object()->GetComponentsInChildren<widgets::Toggle>(true);
    SetPageIndicator(0);
    pager_->ChangePage(0);
    pageWatch_ = pager_->PageChanged().Subscribe([this](const int& page) { OnPageChanged(page); });
}

void CarouselController::OnPageChanged(int page) {
    // Lighting a dot through SetPageIndicator beforehand therefore also silences the report of
    // that page.
    if (page < 0 || page >= dots_.size() || dots_[page]->IsOn()) {
        return;  // a page without a dot, or the one already lit
    }
    SetPageIndicator(page);
    pageChanged_.OnNext(page);
}

void CarouselController::SetPageIndicator(int activePage) {
    for (int i = 0; i < dots_.size(); ++i) {
        dots_[i]->SetIsOnWithoutNotify(i == activePage);
    }
}

}  // namespace varnholm
