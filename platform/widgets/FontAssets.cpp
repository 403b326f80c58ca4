#include "platform/widgets/FontAssets.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

namespace varnholm::widgets {
namespace {

QString Squeezed(QString name) {
    return name.remove(QLatin1Char(' ')).toLower();
}

/// Whether the system's `families` hold the face that a Family-Style file name names ("Inter-SemiBold"
/// is "Inter", "Semi Bold"; "MaterialIcons-Regular" is "Material Icons", "Regular").
bool SystemHas(const QStringList& families, const QString& fileName) {
    const QString base = QFileInfo(fileName).completeBaseName();
    const QString family = Squeezed(base.section(QLatin1Char('-'), 0, 0));
    const QString style = Squeezed(base.section(QLatin1Char('-'), 1));
    for (const QString& candidate : families) {
        if (Squeezed(candidate) != family || QFontDatabase::isPrivateFamily(candidate)) {
            continue;
        }
        for (const QString& candidateStyle : QFontDatabase::styles(candidate)) {
            if (Squeezed(candidateStyle) == style) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

QStringList FontAssets::RegisterEmbedded(const QString& folder) {
    // Where the system has a face of the same family and style, Qt draws with the system's copy
    // even after ours is added, so adding ours would only cost the start the reading and parsing
    // of that file. The copies in the resources serve systems without them.
    QStringList added;
    const QStringList systemFamilies = QFontDatabase::families();
    QDirIterator fonts(folder, {QStringLiteral("*.otf"), QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        if (!SystemHas(systemFamilies, file) && QFontDatabase::addApplicationFont(file) >= 0) {
            added.append(file);
        }
    }
    return added;
}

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
