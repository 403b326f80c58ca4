#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/backend/ParkingModels.h"
#include "shell/binding/ICustomControlViewModel.h"

#include <QString>

#include <memory>

namespace varnholm {

/// One wash type of the car-wash page, priced by the hall of the cart's parking order.
class ParkingCarWashTypeControlViewModel : public ICustomControlViewModel {
public:
    ParkingCarWashTypeControlViewModel(CarWashType washType, bool isSelected);

    /// The wash type's localised name.
    rx::ReactiveProperty<QString> ParkingHallName;
    rx::ReactiveProperty<CarWashType> Type;
    rx::ReactiveProperty<Cents> Price{0};
    rx::ReactiveProperty<Cents> Vat{0};
    /// Whether the parked hall prices this type; one without a price cannot be chosen.
    rx::ReactiveProperty<bool> HasPrice{false};
    const std::shared_ptr<rx::ReactiveProperty<bool>> IsSelected;

private:
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
