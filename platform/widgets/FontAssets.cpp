#include "platform/widgets/FontAssets.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace varnholm::widgets {

std::optional<QFont> FontAssets::Load(const QString& path) {
    static QHash<QString, QFont> loaded;
    if (const auto found = loaded.constFind(path); found != loaded.constEnd()) {
        return *found;
    }
    if (path.trimmed().isEmpty() || path.contains(QLatin1String(".."))) {
        return std::nullopt;
    }
    for (const char* extension : {".otf", ".ttf"}) {
        const QString file = QStringLiteral(":/") + path + QLatin1String(extension);
        if (!QFile::exists(file)) {
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            return std::nullopt;
        }
        // Asset files are named Family-Style; the family name alone would give the regular face.
        const QString style = path.section(QLatin1Char('-'), -1).toLower();
        static const QList<std::pair<QString, QFont::Weight>> weights = {
            {QStringLiteral("extrabold"), QFont::ExtraBold},
            {QStringLiteral("semibold"), QFont::DemiBold},
            {QStringLiteral("extralight"), QFont::ExtraLight},
            {QStringLiteral("black"), QFont::Black},
            {QStringLiteral("bold"), QFont::Bold},
            {QStringLiteral("medium"), QFont::Medium},
            {QStringLiteral("light"), QFont::Light},
            {QStringLiteral("thin"), QFont::Thin}};
        QFont font(families.first());
        font.setWeight(QFont::Normal);
        for (const auto& [name, weight] : weights) {
            if (style.contains(name)) {
                font.setWeight(weight);
                break;
            }
        }
        font.setItalic(style.contains(QLatin1String("italic")));
        loaded.insert(path, font);
        return font;
    }
    return std::nullopt;
}

}  // namespace varnholm::widgets
