/*
 * Translates colour names to text and back through one table, whose index is the enum's numeric
 * value. One direction indexes the table directly, the other searches it from the start. Numbers
 * outside the table become plain digits, which the way back does not accept.
 */
#include "ui/styles/ColorName.h"

#include <array>

namespace varnholm {
namespace {

// The order must match the enum's values: value 3 reads "BackgroundDark". An entry too many does
// not compile, but one too few does and leaves a null pointer at the end.
constexpr std::array<const char*, ColorNameCount> kNames = {
    "Undefined",
    "QuendraMain",
    "QuendraSecondary",
    "BackgroundDark",
    "MainText",
    "BackgroundLight",
    "TextDim",
    "Alert",
    "TextDark",
    "TerminalA",
    "TerminalB",
    "TerminalC",
    "GateBackgroundDefault",
    "StatusChanged",
    "StatusGoTo",
    "StatusBoarding",
    "StatusCancelled",
    "QuendraDarkBlue",
    "LightGrey",
    "FlightSelectedBackground",
    "RemarkGreen",
    "RemarkOrange",
    "RemarkRed",
    "RemarkBlue",
    "QuendraMainDisabled",
    "GrayBlueDivider",
    "Gray50",
    "GrayDivider",
    "ErrorTextBackgroundLight",
    "ErrorTextBackgroundDark",
    "LinkBlue",
    "QuendraDarkBlueDimmed",
    "VoucherDarkBlueBackground",
    "PreOrderStatusNone",
    "PreOrderStatusValid",
    "PreOrderStatusActivated",
    "PreOrderStatusRedeemed",
    "PreOrderStatusExpired",
    "MediumGray",
    "VeryLightGray",
    "BrightBlue",
    "VeryBrightBlue",
    "LightTransparentGray",
    "Transparent",
    "BrightBlueDisabled",
    "BrightBluePressed",
    "Slate",
    "InputFieldActive",
    "InputFieldInactive",
    "InputFieldDisabled",
    "DarkBlueText",
    "OffWhiteBackground",
    "AccentOrange",
    "MediumGrayBackground",
    "Gray",
    "QuendraDB25",
    "QuendraDB50",
    "SubtleBlue",
};

}  // namespace

QString ColorNameText(ColorName name) {
    const auto index = static_cast<int>(name);
    // Needed because a `ColorName` can be cast from any integer, as the palette loader does; -1
    // gives "-1" instead of a read outside the table.
    if (index < 0 || index >= ColorNameCount) {
        return QString::number(index);
    }
    return QString::fromLatin1(kNames[static_cast<std::size_t>(index)]);
}

// The match is exact, including case. On failure `name` keeps the caller's value, so the result
// has to be checked first.
bool ColorNameFromText(const QString& text, ColorName& name) {
    for (int i = 0; i < ColorNameCount; ++i) {
        if (text == QLatin1String(kNames[static_cast<std::size_t>(i)])) {
            name = static_cast<ColorName>(i);
            return true;
        }
    }
    return false;
}

}  // namespace varnholm
