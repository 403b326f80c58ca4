#pragma once

#include "travel/common/ButtonAction.h"

namespace varnholm {

/// Calls the operator's contact number.
class PhoneNumberButton : public ButtonAction {
    Q_OBJECT

protected:
    void OnTapped() override;
};

}  // namespace varnholm
