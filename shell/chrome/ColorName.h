/*
 * Gives the palette's colours fixed 32-bit numbers, running from 0 to 57 without a gap, so that
 * code and stored data name a colour while the value behind it is looked up elsewhere, as the
 * title bar does through its `colorOf` callback.
 */
#pragma once

#include <cstdint>

namespace varnholm {

/// The palette's colour names. The numbers are stored in the palette resource and in template
/// settings, so they never change.
enum class ColorName : std::int32_t {
    // A value-initialised ColorName is zero as well, so it reads as this entry and not as a real
    // colour.
    Undefined = 0,
    QuendraMain = 1,
    QuendraSecondary = 2,
    BackgroundDark = 3,
    MainText = 4,
    BackgroundLight = 5,
    TextDim = 6,
    Alert = 7,
    TextDark = 8,
    TerminalA = 9,
    TerminalB = 10,
    TerminalC = 11,
    GateBackgroundDefault = 12,
    StatusChanged = 13,
    StatusGoTo = 14,
    StatusBoarding = 15,
    StatusCancelled = 16,
    QuendraDarkBlue = 17,
    LightGrey = 18,
    FlightSelectedBackground = 19,
    RemarkGreen = 20,
    RemarkOrange = 21,
    RemarkRed = 22,
    RemarkBlue = 23,
    QuendraMainDisabled = 24,
    GrayBlueDivider = 25,
    Gray50 = 26,
    GrayDivider = 27,
    ErrorTextBackgroundLight = 28,
    ErrorTextBackgroundDark = 29,
    LinkBlue = 30,
    QuendraDarkBlueDimmed = 31,
    VoucherDarkBlueBackground = 32,
    PreOrderStatusNone = 33,
    PreOrderStatusValid = 34,
    PreOrderStatusActivated = 35,
    PreOrderStatusRedeemed = 36,
    PreOrderStatusExpired = 37,
    MediumGray = 38,
    VeryLightGray = 39,
    BrightBlue = 40,
    VeryBrightBlue = 41,
    LightTransparentGray = 42,
    Transparent = 43,
    BrightBlueDisabled = 44,
    BrightBluePressed = 45,
    Slate = 46,
    InputFieldActive = 47,
    InputFieldInactive = 48,
    InputFieldDisabled = 49,
    DarkBlueText = 50,
    OffWhiteBackground = 51,
    AccentOrange = 52,
    MediumGrayBackground = 53,
    Gray = 54,
    QuendraDB25 = 55,
    QuendraDB50 = 56,
    // A new colour goes after the last one and takes the next number, and the count below rises
    // with it: the last number is 57, so there are 58 names.
    SubtleBlue = 57,
};

/// Number of named colours, `Undefined` included.
inline constexpr int ColorNameCount = 58;

}  // namespace varnholm
