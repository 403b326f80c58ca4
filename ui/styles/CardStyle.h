#pragma once

#include "ui/styles/LayoutValues.h"

#include <functional>

namespace varnholm {

/// The settings of a card around one content.
struct ICardStyle {
    ControlViewModelPtr Content;
    bool ExpandHeight = false;
    bool ExpandWidth = false;
    bool IsSelected = false;
    bool IsSelectionEnabled = false;
    bool CanBeDeselected = false;
    std::function<void()> CardClicked;
    bool IsClickable = false;
};

/// A clickable card that follows its content's size.
struct CardStyle : ICardStyle {
    CardStyle() {
        ExpandHeight = true;
        ExpandWidth = true;
        IsClickable = true;
    }
};

}  // namespace varnholm
