#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace varnholm::sandbox {

/// The parking entry code: a QR code of the order reference as a Base64 PNG.
class QrPicture {
public:
    /// The code in the form it travels in a parking order: {"message", "width", "height"}.
    static nlohmann::json Json(const std::string& text);
};

}  // namespace varnholm::sandbox
