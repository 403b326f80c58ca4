#pragma once

namespace varnholm {

/// The width of the box part of a terms-of-use checkbox, as wide as the login's remember-me box:
/// the kit draws the box at the left of that width, so a wider part only widens the gap before the text.
inline constexpr float kTermsCheckboxWidth = 54;

}  // namespace varnholm
