#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace varnholm::sandbox {

/// The pictures the backend's data points at, drawn on first request and kept: stores, products,
/// lounge offerings, service categories and news, plus the map's icon sprite sheet.
class Pictures {
public:
    /// The PNG for a picture name ("product-coffee"), or nothing for a name the data never uses.
    std::optional<QByteArray> Png(const std::string& name);

    /// The icon sheet picture and its sprite map ("frames" with "filename" and "frame").
    QByteArray SpriteSheetPng();
    static nlohmann::json SpriteSheetMap();

private:
    std::mutex mutex_;
    std::map<std::string, QByteArray> drawn_;
};

}  // namespace varnholm::sandbox
