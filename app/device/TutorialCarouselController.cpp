/*
 * Drives a page carousel whose one button ends the tutorial, either through the pager or by a
 * direct tap. While the stored flag is not true the pager owns the button, and its submission
 * after the last page stores the flag; from then on a click subscription in tap_ finishes at once.
 * Init, page changes and completion all refresh the label through ShowButtonKey.
 */
#include "app/device/TutorialCarouselController.h"

namespace varnholm {

void TutorialCarouselController::Init() {
    CarouselController::Init();
    // Dropping both subscriptions first keeps a second Init from raising the completion twice for
    // one tap.
    life_.Clear();
    tap_.Set(rx::Disposable());
    widgets::SnappingPager* pager = Pager();
    if (TutorialIsCompleted()) {
        CompleteOnTap();
    } else {
        pager->SetSubmitAfterLastPage(true);
        pager->SetNextButton(_button);
        pager->Submitted().Subscribe(life_, [this](const rx::Unit&) { OnTutorialCarouselComplete(); });
        pager->UpdateButtons();
    }
    ShowButtonKey(pager->CurrentPage());
}

void TutorialCarouselController::Init(ApplicationData data) {
    data_ = std::move(data);
    Init();
}

bool TutorialCarouselController::TutorialIsCompleted() const {
    const std::optional<QJsonValue> stored = data_.get ? data_.get(TutorialCompletedKey) : std::nullopt;
    return stored && stored->toBool(false);
}

void TutorialCarouselController::OnPageChanged(int page) {
    ShowButtonKey(page);
    CarouselController::OnPageChanged(page);
}

void TutorialCarouselController::OnDestroying() {
    tap_.Dispose();
    life_.Dispose();
    CarouselController::OnDestroying();
}

void TutorialCarouselController::ShowButtonKey(int page) {
    if (!_buttonText) {
        return;
    }
    // Pages count from zero: of 3 pages, page 2 gives 2 >= 2 and reads as last, page 1 does not.
    const bool last = page >= Pager()->PageCount() - 1;
    _buttonText->SetLocalizedKey(last || TutorialIsCompleted() ? _goLocalizationKey : _nextLocalizationKey);
}

void TutorialCarouselController::CompleteOnTap() {
    if (Pager()->NextButton() == _button) {
        Pager()->SetNextButton(nullptr);  // the pages no longer own the button's taps
    }
    if (_button) {
        tap_.Set(_button->Clicked().Subscribe([this](const rx::Unit&) { OnTutorialCarouselComplete(); }));
    }
}

void TutorialCarouselController::OnTutorialCarouselComplete() {
    if (!TutorialIsCompleted()) {
        if (data_.set) {
            data_.set(TutorialCompletedKey, true);
        }
        CompleteOnTap();
        ShowButtonKey(Pager()->CurrentPage());
    }
    completed_.OnNext(rx::Unit{});
}

}  // namespace varnholm
