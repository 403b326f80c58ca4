#pragma once

namespace varnholm {

/// The width of the box part of a terms-of-use checkbox, as wide as the login's remember-me box; the
/// kit keeps its text a fixed gap after the box however wide this is.
inline constexpr float kTermsCheckboxWidth = 54;

}  // namespace varnholm
