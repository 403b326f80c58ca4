/*
 * Connects the contact details page to its view model. SetBindingsOverride writes the hall and the
 * period once, because the selection is plain data, hands each field and the Next button its own
 * view model, and subscribes to the price and the marketing consent, which can change. Info clicks
 * and toggle changes flow back into the model. Opening and closing fade the same canvas group.
 */
#include "parking/contact/ParkingContactDetailsPage.h"

#include "parking/common/HallIcon.h"
#include "parking/common/ParkingAnimations.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/SceneObject.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/FormatManager.h"

namespace varnholm {

void ParkingContactDetailsPage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    const ParkingSelection& selection = model->SelectedParkingInfo;
    const auto icon = HallIcon(selection.HallIcon);
    hallIcon_->SetSprite(icon);
    hallIcon_->Object()->SetActive(icon.has_value());
    hallName_->SetText(selection.SelectedHallName);
    const auto formats = FormatManager::Instance();
    // The traveller reads the airport's clock.
    const auto local = [&formats](const QDateTime& utc) {
        // Without a format manager both times are left blank.
        return formats ? formats->ShortDateTimeString(TimeManager::UTCToVarnholmTime(utc)) : QString();
    };
    startText_->SetText(local(selection.StartDate));
    endText_->SetText(local(selection.EndDate));
    emailHost_->SetViewModel(model->EmailField);
    phoneHost_->SetViewModel(model->PhoneField);
    licensePlateHost_->SetViewModel(model->LicensePlateField);
    memberNumberHost_->SetViewModel(model->MemberNumberField);
    nextButton_->SetViewModel(model->NextButton);
    model->ShoppingLeftRightFooter->PriceText.Subscribe(
        bindings, [this](const std::optional<QString>& price) { priceText_->SetText(price.value_or(QString())); });
    // The handlers below hold the model weakly, so these subscriptions do not keep it alive, and
    // an event that comes after its end is ignored.
    const std::weak_ptr<ParkingContactDetailsPageViewModel> weak = model;
    licensePlateInfo_->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto alive = weak.lock()) {
            alive->ShowLicensePlateText();
        }
    });
    memberNumberInfo_->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto alive = weak.lock()) {
            alive->ShowVidevodIvovText();
        }
    });
    (model->MarketingCheckbox->IsChecked.AsObservable() | rx::DistinctUntilChanged())
        .Subscribe(bindings, [this](bool checked) { marketing_->SetIsOnWithoutNotify(checked); });
    marketing_->ValueChanged().Subscribe(bindings, [weak](bool on) {
        if (const auto alive = weak.lock()) {
            alive->MarketingCheckbox->IsChecked.SetValue(on);
        }
    });
}

AsyncHandle<> ParkingContactDetailsPage::OpenAnimation() {
    return ParkingAnimations::Fade(canvasGroup_, 0, 1, 0.33, animations_);
}

AsyncHandle<> ParkingContactDetailsPage::CloseAnimation() {
    // Starting from the present alpha lets a close that interrupts the opening, say at 0.4, carry
    // on from there and not jump to 1 first. The 1 used for a null group has no effect, since Fade
    // then returns a completed handle.
    return ParkingAnimations::Fade(canvasGroup_, canvasGroup_ ? canvasGroup_->Alpha() : 1, 0, 0.33, animations_);
}

}  // namespace varnholm
