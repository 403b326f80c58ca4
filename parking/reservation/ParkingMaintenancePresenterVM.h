#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

/// The notice that parking booking is down for maintenance, with the parking service's number.
class ParkingMaintenancePresenterVM : public ICustomControlViewModel {
public:
    ParkingMaintenancePresenterVM();

    /// The notice's picture; the screen template draws it above the content.
    const std::shared_ptr<ImageControlViewModel> Image;
    /// The header and body, then the parking service's number.
    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> Content;

    /// Opens the dialler with the parking service's number.
    void PhoneNumberClicked();
};

}  // namespace varnholm
