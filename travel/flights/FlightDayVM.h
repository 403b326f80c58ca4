#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/IUIViewModel.h"

#include <QString>

namespace varnholm {

/// A day divider of a flight list, also its sticky day header.
class FlightDayVM : public BaseUIViewModel {
public:
    explicit FlightDayVM(const QString& date) : Date(date) {}
    rx::ReactiveProperty<QString> Date;
};

}  // namespace varnholm
