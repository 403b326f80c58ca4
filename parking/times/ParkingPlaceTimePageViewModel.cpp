/*
 * Keeps the parking period, the selected hall and the Next button consistent. A changed date
 * updates dateValid_; UpdateSelectionValid combines that flag with the selected tile and the state
 * of the hall list, and switches Next on or off. Dates are stored in UTC and become airport time
 * only for the pickers. GiveListThePeriod is a separate step, run after the date writes, so the
 * list does not receive a half-changed period.
 */
#include "parking/times/ParkingPlaceTimePageViewModel.h"

#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingLeadTime.h"
#include "parking/common/ParkingPopups.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "services/time/TimeManager.h"
#include "shell/popups/OverlayManager.h"
#include "ui/pickers/CalendarPickerViewModel.h"
#include "ui/pickers/TimePickerControlViewModel.h"
#include "ui/popups/OkCancelPopupControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/CalendarPickerStyle.h"

#include <QTimeZone>

namespace varnholm {
namespace {

// The current time cut to the whole minute: 10:07:42 becomes 10:07:00. The system clock serves
// when the environment sets no deviceUtcNow.
QDateTime DeviceMinute() {
    const auto& now = parking::ParkingEnvironment::Current().deviceUtcNow;
    QDateTime minute = now ? now() : QDateTime::currentDateTimeUtc();
    minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
    return minute.toUTC();
}

/// The local wall-clock day of `day` with the local time of day of `keep`, back in UTC.
QDateTime WithLocalDay(const QDateTime& day, const QDateTime& keepUtc) {
    // If the airport is two hours ahead, 22:30 UTC is kept as 00:30; with 10 June picked, the
    // result is 9 June 22:30 UTC.
    const QDateTime keep = TimeManager::UTCToVarnholmTime(keepUtc);
    // The UTC label only carries the wall-clock digits, so the device's own zone cannot shift them
    // before the conversion.
    return TimeManager::VarnholmTimeToUTC(QDateTime(day.date(), keep.time(), QTimeZone::utc()));
}

std::shared_ptr<OkCancelPopupControlViewModel> MakePopup(const QString& titleKey, ViewModelPtr content, float height) {
    return std::make_shared<OkCancelPopupControlViewModel>(titleKey, std::move(content), ColorName::BrightBlue,
                                                           ColorName::MainText, ColorName::MainText, height);
}

}  // namespace

// FooterVM is built from NextButton and ShoppingLeftRightFooter, so both must stay declared above
// it in the class: members are initialised in declaration order. The tap actions start empty and
// are filled in the body.
ParkingPlaceTimePageViewModel::ParkingPlaceTimePageViewModel()
    : TitledPage(QStringLiteral("Parking.Title"), QStringLiteral("Parking1")),
      HeaderVM(std::make_shared<ParkingTimesControlViewModel>(IParkingTimesControlStyle{
          .ArrivalDate = std::make_shared<DateTimeControlViewModel>(
              QStringLiteral("Parking.Arrival.Date"), QStringLiteral("Parking.Arrival.Time"), DefaultPeriod().first,
              TextAlignmentOptions::MidlineLeft),
          .DepartureDate = std::make_shared<DateTimeControlViewModel>(
              QStringLiteral("Parking.Departure.Date"), QStringLiteral("Parking.Departure.Time"),
              DefaultPeriod().second, TextAlignmentOptions::MidlineRight),
          .OnDateTapped = {},
          .OnArrivalTimeTapped = {},
          .OnDepartureTimeTapped = {},
      })),
      NextButton(std::make_shared<ButtonControlViewModel>(FooterButtonStyle())),
      FooterVM(std::make_shared<SideContentButtonVM>(NextButton, ShoppingLeftRightFooter)) {
    // The token expires with the page. The actions below sit in shared objects that may live
    // longer, and a late call then does nothing instead of using a dangling this.
    const std::weak_ptr<bool> alive = alive_;
    HeaderVM->ArrivalDate->OnDateTapped.SetValue([this, alive] {
        if (alive.lock()) {
            OnDateTapped();
        }
    });
    // Copies the action set just above, so it has to come after it.
    HeaderVM->DepartureDate->OnDateTapped.SetValue(HeaderVM->ArrivalDate->OnDateTapped.Value());
    HeaderVM->ArrivalDate->OnTimeTapped.SetValue([this, alive] {
        if (alive.lock()) {
            OnTimeTapped(HeaderVM->ArrivalDate, QStringLiteral("Parking.Arrival.Time"));
        }
    });
    HeaderVM->DepartureDate->OnTimeTapped.SetValue([this, alive] {
        if (alive.lock()) {
            OnTimeTapped(HeaderVM->DepartureDate, QStringLiteral("Parking.Departure.Time"));
        }
    });
    NextButton->TextKey().SetValue(QStringLiteral("Generic.Button.Next"));
    NextButton->OnDisabledClickAction = [this, alive] {
        if (alive.lock()) {
            OnDisabledFooterClickAction();
        }
    };

    const auto revalidate = [this](const QDateTime&) { RevalidateDates(); };
    HeaderVM->ArrivalDate->Date.Subscribe(subscriptions_, revalidate);
    HeaderVM->DepartureDate->Date.Subscribe(subscriptions_, revalidate);

    GiveListThePeriod();

    // The configured lead time arrives with the first load: the period starts again from it.
    (PlacesVM->StartMinimumLimit().AsObservable() | rx::DistinctUntilChanged())
        .Subscribe(subscriptions_, [this](const std::optional<std::chrono::seconds>& lead) {
            if (!lead) {
                return;
            }
            // Must precede the reset, whose validity check reads the lead time from
            // ParkingLeadTime::Current().
            ParkingLeadTime::Current().SetConfigured(*lead);
            ResetToDefaultPeriod();
        });

    PlacesVM->SelectedParkingPlace().Subscribe(
        subscriptions_, [this](const ParkingPlacesContainerControlViewModel::TilePtr& tile) {
            if (tile) {
                // Set replaces the subscription to the previous tile, so after a change of hall
                // the former one stops driving the price.
                priceSubscription_.Set(
                    tile->Price().Subscribe([this](Cents price) { selectedPrice_.SetValue(price); }));
                availabilitySubscription_.Set(
                    tile->Availability().Subscribe([this](Availability) { UpdateSelectionValid(); }));
            } else {
                availabilitySubscription_.Dispose();
            }
            UpdateSelectionValid();
        });
    dateValid_.Subscribe(subscriptions_, [this](bool) { UpdateSelectionValid(); });
    // A list that is loading or failed holds prices that may belong to another period.
    PlacesVM->IsLoading.Subscribe(subscriptions_, [this](bool) { UpdateSelectionValid(); });
    PlacesVM->IsRetryShowing.Subscribe(subscriptions_, [this](bool) { UpdateSelectionValid(); });
}

std::pair<QDateTime, QDateTime> ParkingPlaceTimePageViewModel::DefaultPeriod() {
    QDateTime quarter = DeviceMinute();
    // Always moves forward to a quarter: 10:07 gains 8 minutes and becomes 10:15, while exactly
    // 10:15 gains 15 and becomes 10:30.
    quarter = quarter.addSecs(60 * (15 - quarter.time().minute() % 15));
    return {quarter.addDays(1), quarter.addDays(8)};
}

bool ParkingPlaceTimePageViewModel::GetIsDateValid(const QDateTime& start, const QDateTime& end) {
    // At 10:07:42 with a lead time of 7200 seconds the earliest start is 12:07:00: 12:00 is
    // refused, 12:15 accepted. The start may equal the limit; the end may not equal the start.
    const QDateTime earliest = DeviceMinute().addSecs(ParkingLeadTime::Current().Value().count());
    return start >= earliest && end > start;
}

// Overwrites dates the user has already picked. DefaultPeriod reads only the clock, so its start
// is at most 24 hours 15 minutes ahead, and a lead time of 48 hours leaves the period invalid.
void ParkingPlaceTimePageViewModel::ResetToDefaultPeriod() {
    const auto [start, end] = DefaultPeriod();
    HeaderVM->ArrivalDate->Date.SetValue(start);
    HeaderVM->DepartureDate->Date.SetValue(end);
    // The same dates under a new lead time may have turned invalid.
    RevalidateDates();
    GiveListThePeriod();
}

void ParkingPlaceTimePageViewModel::RevalidateDates() {
    dateValid_.SetValue(GetIsDateValid(HeaderVM->ArrivalDate->Date.Value(), HeaderVM->DepartureDate->Date.Value()));
}

void ParkingPlaceTimePageViewModel::GiveListThePeriod() {
    PlacesVM->UpdateDateSpan(HeaderVM->ArrivalDate->Date.Value(), HeaderVM->DepartureDate->Date.Value());
}

void ParkingPlaceTimePageViewModel::UpdateSelectionValid() {
    const auto tile = PlacesVM->SelectedParkingPlace().Value();
    // The tile test comes first because the terms after it dereference the pointer. A tile without
    // a price counts as not selectable for Next.
    selectionValid_.SetValue(tile && dateValid_.Value() && tile->Availability().Value() != Availability::Full &&
                             tile->HasPrice().Value() && !PlacesVM->IsLoading.Value() &&
                             !PlacesVM->IsRetryShowing.Value());
    NextButton->IsEnabled.SetValue(selectionValid_.Value());
}

void ParkingPlaceTimePageViewModel::OnDateTapped() {
    const auto overlay = OverlayManager::Instance();
    if (popupOpen_ || !overlay) {
        return;
    }
    // Set only once an overlay exists: the closing callback clears the flag, and without a popup
    // it would block both pickers for good.
    popupOpen_ = true;
    // The calendar counts airport days: just after midnight the UTC date is still yesterday's.
    ParkingCalendarPickerStyle style;
    style.StartDate = TimeManager::UTCToVarnholmTime(HeaderVM->ArrivalDate->Date.Value());
    style.EndDate = TimeManager::UTCToVarnholmTime(HeaderVM->DepartureDate->Date.Value());
    style.FirstChoosableDate = TimeManager::UTCToVarnholmTime(DeviceMinute());
    auto calendar = std::make_shared<CalendarPickerViewModel>(style);
    auto popup = MakePopup(QStringLiteral("CalendarPicker.PickDate"), calendar, 500);
    const std::weak_ptr<bool> alive = alive_;
    overlay->Show<PopupResult>(popup)->AsClosing([this, alive, calendar](const PopupResult& result) {
        if (!alive.lock()) {
            return;
        }
        // Cleared before the result is examined, so that cancelling also lets the next tap open a
        // popup.
        popupOpen_ = false;
        if (result != PopupResult::Ok) {
            return;
        }
        HeaderVM->ArrivalDate->Date.SetValue(
            WithLocalDay(calendar->StartDate.Value(), HeaderVM->ArrivalDate->Date.Value()));
        HeaderVM->DepartureDate->Date.SetValue(
            WithLocalDay(calendar->EndDate.Value(), HeaderVM->DepartureDate->Date.Value()));
        GiveListThePeriod();
    });
}

void ParkingPlaceTimePageViewModel::OnTimeTapped(const std::shared_ptr<DateTimeControlViewModel>& tapped,
                                                 const QString& timeKey) {
    const auto overlay = OverlayManager::Instance();
    if (popupOpen_ || !overlay || !tapped) {
        return;
    }
    popupOpen_ = true;
    // Taken at opening and used again on OK: if 08:15 UTC shows as 10:15, picking 14:30 keeps the
    // local date and stores 12:30 UTC.
    const QDateTime old = TimeManager::UTCToVarnholmTime(tapped->Date.Value());
    // The kit's own picker, which the view factory knows how to draw: whole hours, quarters of an hour.
    auto picker = std::make_shared<TimePickerControlViewModel>(old.time(), 0, 23, 15);
    auto popup = MakePopup(timeKey, picker, 260);
    const std::weak_ptr<bool> alive = alive_;
    overlay->Show<PopupResult>(popup)->AsClosing([this, alive, picker, tapped, old](const PopupResult& result) {
        if (!alive.lock()) {
            return;
        }
        popupOpen_ = false;
        if (result != PopupResult::Ok) {
            return;
        }
        const QDateTime picked(old.date(), picker->SelectedTime.Value(), QTimeZone::utc());
        if (picked.time() != old.time()) {
            tapped->Date.SetValue(TimeManager::VarnholmTimeToUTC(picked));
        }
        GiveListThePeriod();
        // Relies on the Date subscription having run the validity check during the write above.
        if (!dateValid_.Value()) {
            ParkingPopups::ShowSnackbar(QStringLiteral("Parking.SelectArea.TooEarlyError"));
        }
    });
}

// Speaks up only when no hall can be chosen; with other causes, such as no selection yet, the tap
// stays silent.
void ParkingPlaceTimePageViewModel::OnDisabledFooterClickAction() {
    if (!PlacesVM->HasSelectableHall()) {
        ParkingPopups::ShowSnackbar(QStringLiteral("Parking.SelectArea.HallsFull"));
    }
}

std::optional<ParkingSelection> ParkingPlaceTimePageViewModel::BuildSelection() const {
    const auto tile = PlacesVM->SelectedParkingPlace().Value();
    if (!tile) {
        return std::nullopt;
    }
    ParkingSelection selection;
    // The period comes from the tile, not from the header fields, so it stays with the price and
    // VAT read from the same tile.
    selection.StartDate = tile->StartDate().Value();
    selection.EndDate = tile->EndDate().Value();
    selection.HallIcon = tile->HallImageSpriteModel.Value();
    selection.SelectedHallName = tile->ParkingHallName;
    selection.PriceInCents = tile->Price().Value();
    selection.TotalVatInCents = tile->VatAmount().Value();
    if (const auto campaign = tile->Campaign().Value()) {
        selection.CampaignId = campaign->Id;
    }
    return selection;
}

}  // namespace varnholm
