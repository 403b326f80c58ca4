/*
 * Turns an icon's name into the one-character string that the icon font draws, by lookup in a
 * fixed table.
 */
#include "shell/chrome/Icons.h"

#include <map>

namespace varnholm::Icons {

QString Glyph(const QString& name) {
    // Built once, on the first call. Each code lies below 0x10000, so a single QChar holds it.
    static const std::map<QString, char16_t> glyphs = {
        {"menu-account", 0xe7fd},  {"menu-flights", 0xe539},  {"menu-map", 0xe55b}, {"menu-parking", 0xe54f},
        {"menu-security", 0xe32a}, {"menu-newsroom", 0xe873}, {"back", 0xe5c4},     {"menu", 0xe5d2},
        {"close", 0xe5cd},         {"info", 0xe88e},          {"search", 0xe8b6},   {"cart", 0xe8cc},
        {"news", 0xe7f4},          {"offline", 0xe648},       {"refresh", 0xe5d5},  {"open-in-new", 0xe89e},
    };
    const auto found = glyphs.find(name);
    return found == glyphs.end() ? QString() : QString(QChar(found->second));
}

}  // namespace varnholm::Icons
