#pragma once

#include "parking/common/ParkingSelection.h"
#include "parking/common/TitledPage.h"
#include "parking/places/ParkingPlacesContainerControlViewModel.h"
#include "parking/times/ParkingTimesControlViewModel.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ShoppingLeftRightFooterVM.h"
#include "ui/controls/SideContentButtonVM.h"

#include <QDateTime>

#include <optional>

namespace varnholm {

/// The first page of the parking reservation: arrival and departure, the hall list and Next.
class ParkingPlaceTimePageViewModel : public ICustomControlViewModel, public TitledPage {
public:
    ParkingPlaceTimePageViewModel();

    const std::shared_ptr<ParkingTimesControlViewModel> HeaderVM;
    const std::shared_ptr<ParkingPlacesContainerControlViewModel> PlacesVM =
        std::make_shared<ParkingPlacesContainerControlViewModel>();
    const std::shared_ptr<ButtonControlViewModel> NextButton;
    const std::shared_ptr<ShoppingLeftRightFooterVM> ShoppingLeftRightFooter =
        std::make_shared<ShoppingLeftRightFooterVM>(false, true);
    const std::shared_ptr<SideContentButtonVM> FooterVM;

    rx::ReadOnlyReactiveProperty<bool> IsDateSelectionValid() const { return dateValid_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<bool> IsSelectionValid() const { return selectionValid_.AsReadOnly(); }
    /// The selected hall's price in cents; kept while nothing is selected.
    rx::ReadOnlyReactiveProperty<Cents> SelectedPrice() const { return selectedPrice_.AsReadOnly(); }

    /// The calendar for both dates, handed airport-local days.
    void OnDateTapped();
    /// The time wheels for one field.
    void OnTimeTapped(const std::shared_ptr<DateTimeControlViewModel>& tapped, const QString& timeKey);
    void OnDisabledFooterClickAction();
    /// The choice as Next hands it on; none without a selected hall.
    std::optional<ParkingSelection> BuildSelection() const;

    /// Start not earlier than the device's minute plus the lead time, and end after start.
    static bool GetIsDateValid(const QDateTime& start, const QDateTime& end);
    /// The default period from the device's clock: start and end (UTC).
    static std::pair<QDateTime, QDateTime> DefaultPeriod();

private:
    void ResetToDefaultPeriod();
    void RevalidateDates();
    void UpdateSelectionValid();
    void GiveListThePeriod();

    rx::ReactiveProperty<bool> dateValid_{false};
    rx::ReactiveProperty<bool> selectionValid_{false};
    rx::ReactiveProperty<Cents> selectedPrice_{0};
    bool popupOpen_ = false;
    rx::SerialDisposable priceSubscription_;
    rx::SerialDisposable availabilitySubscription_;
    rx::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
