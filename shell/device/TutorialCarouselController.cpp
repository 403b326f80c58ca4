/*
 * Drives the tutorial's button, whose taps take one of two paths. Until completion is stored, the
 * pager owns the button and its submission after the last page ends the tutorial; afterwards a tap
 * on the button does so directly. Both paths meet in OnTutorialCarouselComplete, which raises
 * completed_.
 */
#include "shell/device/TutorialCarouselController.h"

namespace varnholm {

void TutorialCarouselController::Init(ApplicationData data) {
    data_ = std::move(data);
    // Drops the pager subscriptions of an earlier Init, so that a page change is not handled
    // twice.
    life_.Clear();
    if (!_pager) {
        return;
    }
    if (TutorialIsCompleted()) {
        CompleteOnTap();
    } else {
        _pager->SetSubmitAfterLastPage(true);
        _pager->SetNextButton(_button);
        _pager->Submitted().Subscribe(life_, [this](const rx::Unit&) { OnTutorialCarouselComplete(); });
        _pager->UpdateButtons();
    }
    _pager->PageChanged().Subscribe(life_, [this](const int& page) { OnPageChanged(page); });
    OnPageChanged(_pager->CurrentPage());
}

bool TutorialCarouselController::TutorialIsCompleted() const {
    const std::optional<QJsonValue> stored = data_.get ? data_.get(TutorialCompletedKey) : std::nullopt;
    // A missing getter, a missing value and a value that is not a boolean all read as not
    // completed.
    return stored && stored->toBool(false);
}

void TutorialCarouselController::OnPageChanged(int page) {
    if (!_buttonText || !_pager) {
        return;
    }
    // With 3 pages, page 2 is the last; with no pages, page 0 counts as the last too.
    const bool last = page >= _pager->PageCount() - 1;
    _buttonText->SetLocalizedKey(last || TutorialIsCompleted() ? _goLocalizationKey : _nextLocalizationKey);
}

void TutorialCarouselController::CompleteOnTap() {
    if (_pager && _pager->NextButton() == _button) {
        _pager->SetNextButton(nullptr);  // the pages no longer own the button's taps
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
        // No page has changed here, but the label depends on completion as well, so it is worked
        // out again.
        OnPageChanged(_pager ? _pager->CurrentPage() : 0);
    }
    completed_.OnNext(rx::Unit{});
}

}  // namespace varnholm
