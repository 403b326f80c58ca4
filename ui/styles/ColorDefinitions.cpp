/*
 * Keeps the palette as two parallel lists, where the colour at an index belongs to the name at the
 * same index. `Instance` loads it from the JSON resource on first use, and lookups then search the
 * name list from the front. Each place that adds or drops an entry does so in both lists, which is
 * what keeps the pairs together. A missing or unreadable resource gives an empty palette, so
 * painting goes on with white.
 */
#include "ui/styles/ColorDefinitions.h"

#include "ui/styles/ColorName.h"

#include "shell/util/Debug.h"

#include <QFile>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace varnholm {
namespace {

constexpr const char* kResourcePath = ":/config/ColorDefinitions.json";

// Returned by reference so that `Instance` can fill the holder and `ReleaseInstance` can empty it.
std::unique_ptr<ColorDefinitions>& HeldInstance() {
    static std::unique_ptr<ColorDefinitions> instance;
    return instance;
}

}  // namespace

ColorDefinitions::ColorDefinitions(std::vector<ColorName> names, std::vector<QColor> colors, QString path)
    : definedNames_(std::move(names)), definedColors_(std::move(colors)), path_(std::move(path)) {
    // The lists are parallel; a damaged resource must not make a lookup read past the colours.
    const std::size_t count = std::min(definedNames_.size(), definedColors_.size());
    // Three names with two colours leave two pairs; the third name then counts as unknown.
    definedNames_.resize(count);
    definedColors_.resize(count);
}

ColorDefinitions& ColorDefinitions::Instance() {
    auto& held = HeldInstance();
    if (!held) {
        // `Load` returns a palette even when it fails, so the dereference below has an object.
        held = Load();
    }
    return *held;
}

// Destroys the palette, so a reference obtained from `Instance` earlier must not be used
// afterwards.
void ColorDefinitions::ReleaseInstance() {
    HeldInstance().reset();
}

std::unique_ptr<ColorDefinitions> ColorDefinitions::Load() {
    QFile file(QString::fromLatin1(kResourcePath));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("ColorDefinitions Load: the palette resource %s is missing", kResourcePath);
        return std::make_unique<ColorDefinitions>();
    }
    return FromJson(file.readAll());
}

std::unique_ptr<ColorDefinitions> ColorDefinitions::FromJson(const QByteArray& json) {
    // The last argument turns parse exceptions off; broken text gives a discarded value, which
    // fails the object test below.
    const auto document = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!document.is_object()) {
        qCritical("ColorDefinitions Load: the palette resource is not readable");
        return std::make_unique<ColorDefinitions>();
    }
    std::vector<ColorName> names;
    std::vector<QColor> colors;
    const auto& nameList = document.value("definedNames", nlohmann::json::array());
    const auto& colorList = document.value("definedColors", nlohmann::json::array());
    for (std::size_t i = 0; i < nameList.size() && i < colorList.size(); ++i) {
        const auto& channels = colorList[i];
        const bool numbers = channels.is_array() && channels.size() == 4 &&
                             std::all_of(channels.begin(), channels.end(),
                                         [](const nlohmann::json& channel) { return channel.is_number(); });
        // Skips the name together with its colour, so later pairs stay aligned. A colour such as
        // [1, 1, 1] is dropped because it has three channels, not four.
        if (!nameList[i].is_number_integer() || !numbers) {
            continue;
        }
        names.push_back(static_cast<ColorName>(nameList[i].get<std::int32_t>()));
        // Channels are fractions in the order red, green, blue, alpha: [1, 0, 0, 0.5] is
        // half-transparent red.
        colors.push_back(QColor::fromRgbF(channels[0].get<float>(), channels[1].get<float>(), channels[2].get<float>(),
                                          channels[3].get<float>()));
    }
    const std::string path = document.value("path", std::string());
    return std::make_unique<ColorDefinitions>(std::move(names), std::move(colors), QString::fromStdString(path));
}

QColor ColorDefinitions::GetColor(ColorName colorName) {
    // With a duplicated name the first entry wins, here and in `SetColor`, so an overwritten
    // colour is the one found next time.
    const auto found = std::find(definedNames_.begin(), definedNames_.end(), colorName);
    if (found != definedNames_.end()) {
        return definedColors_[static_cast<std::size_t>(found - definedNames_.begin())];
    }
    // A name the resource lacks is no error: it becomes white for the rest of the run.
    Debug::Log(QStringLiteral("New color ") + ColorNameText(colorName));
    const QColor white = QColor::fromRgbF(1, 1, 1, 1);
    // Storing the white means the name is found next time, so the message above is logged once per
    // name and palette.
    SetColor(colorName, white);
    return white;
}

void ColorDefinitions::SetColor(ColorName colorName, const QColor& color) {
    const auto found = std::find(definedNames_.begin(), definedNames_.end(), colorName);
    if (found != definedNames_.end()) {
        definedColors_[static_cast<std::size_t>(found - definedNames_.begin())] = color;
        return;
    }
    definedNames_.push_back(colorName);
    definedColors_.push_back(color);
}

}  // namespace varnholm
