#pragma once

#include "shell/binding/ICustomControlViewModel.h"

namespace varnholm {

/// Any view model that the view factory can draw, shared by its owner and its control.
using ControlViewModelPtr = ViewModelPtr;

/// One of nine positions inside a rectangle.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A column (top to bottom) or a row (left to right).
enum class StackLayoutOrientation { Vertical = 0, Horizontal = 1 };

/// Whether a layout stretches its children; `Auto` stretches them across the stacking direction.
enum class ForceExpandBehavior { Auto = 0, Enabled = 1, Disabled = 2 };

/// How a picture fills its control.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

/// The kind of content of a text input, which also picks its keyboard.
enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};

/// Which characters a text input lets through.
enum class CharacterValidation {
    None,
    Digit,
    Integer,
    Decimal,
    Alphanumeric,
    Name,
    RegularExpression,
    EmailAddress,
    CustomValidator
};

}  // namespace varnholm
