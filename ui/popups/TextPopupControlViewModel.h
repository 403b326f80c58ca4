#pragma once

#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupControlViewModel.h"

#include <memory>
#include <optional>

namespace varnholm {

/// A full-screen text over a dimmed background.
class TextPopupControlViewModel : public PopupControlViewModel {
public:
    std::optional<QString> Text;
};

}  // namespace varnholm
