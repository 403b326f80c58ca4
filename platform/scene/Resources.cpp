/*
 * Turns picture paths into decoded textures, sprites or file addresses under one root. A lookup
 * first refuses blank paths and those containing "..", then maps the name through the table read
 * at construction, then tries the file extensions in a fixed order. The synchronous, asynchronous,
 * sprite and existence calls all end in LoadTexture and so share its cache, while UrlFor only
 * looks for the file and decodes nothing.
 */
#include "platform/scene/Resources.h"

#include "platform/scene/FrameLoop.h"

#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace varnholm::scene {
namespace {
// Quiet unless asked for: the gallery turns it on to list the pictures that a screen names but the app lacks.
Q_LOGGING_CATEGORY(picturesLog, "varnholm.pictures", QtWarningMsg)

/// A flat object of picture name to drawing path; a root without the file has no names.
QHash<QString, QString> ReadNames(const QString& file) {
    QHash<QString, QString> names;
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        return names;
    }
    const QByteArray data = source.readAll();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches together with a root that is not an object.
    const nlohmann::json document = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        qCWarning(picturesLog).noquote() << "the picture names in" << file << "are not a JSON object";
        return names;
    }
    for (const auto& [name, path] : document.items()) {
        if (path.is_string()) {
            names.insert(QString::fromStdString(name), QString::fromStdString(path.get<std::string>()));
        }
    }
    return names;
}

bool IsPicturePath(const QString& path) {
    return !path.trimmed().isEmpty() && !path.contains(QLatin1String(".."));
}

}  // namespace

// The root is joined to names by plain concatenation, so it must end in its separator, as
// ":/pictures/" does. root_ is declared before names_ and is therefore set when ReadNames needs
// it.
Resources::Resources(QString pictureRoot, FrameLoop& frames)
    : root_(std::move(pictureRoot)), names_(ReadNames(root_ + QStringLiteral("picture-names.json"))), frames_(frames) {}

QString Resources::Resolve(const QString& path) const {
    return names_.value(path, path);
}

rx::Observable<std::optional<Texture>> Resources::LoadTextureAsync(const QString& path) {
    return rx::Observable<std::optional<Texture>>::Create([this, path](rx::Emitter<std::optional<Texture>> emitter) {
        // The callback has to dispose the handle that EveryFrame has yet to return, so both reach
        // it through this shared pointer.
        auto frame = std::make_shared<rx::Disposable>();
        *frame = frames_.EveryFrame([this, path, emitter, frame](const FrameInfo&) {
            // EveryFrame would call again in the next frame; disposing first keeps it to one
            // result per subscription.
            frame->Dispose();
            emitter.OnNext(LoadTexture(path));
            emitter.OnCompleted();
        });
        return rx::Disposable([frame] { frame->Dispose(); });
    });
}

std::optional<Texture> Resources::LoadTexture(const QString& path) {
    if (!IsPicturePath(path)) {
        return std::nullopt;
    }
    // Cached under the drawing's own path, so that a drawing with several names is decoded once.
    const QString drawing = Resolve(path);
    if (const auto found = cache_.constFind(drawing); found != cache_.constEnd()) {
        return *found;
    }
    const QString base = root_ + drawing;
    Texture texture;
    // SVG wins over PNG, and PNG over JPG; UrlFor keeps the same order.
    if (QFile svg(base + QStringLiteral(".svg")); svg.open(QIODevice::ReadOnly)) {
        texture = Texture::FromSvg(svg.readAll());
    } else {
        for (const char* extension : {".png", ".jpg"}) {
            QImageReader reader(base + QLatin1String(extension));
            if (QImage image = reader.read(); !image.isNull()) {
                texture = Texture(std::move(image));
                break;
            }
        }
    }
    if (texture.IsNull()) {
        qCInfo(picturesLog).noquote() << "no picture at" << path;
        // A miss is not cached, so the next request looks for the files again.
        return std::nullopt;
    }
    cache_.insert(drawing, texture);
    return texture;
}

std::optional<Sprite> Resources::LoadSprite(const QString& path) {
    const auto texture = LoadTexture(path);
    return texture ? std::optional<Sprite>(Sprite(*texture)) : std::nullopt;
}

QString Resources::UrlFor(const QString& path) const {
    if (!IsPicturePath(path)) {
        return {};
    }
    const QString drawing = Resolve(path);
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        const QString file = root_ + drawing + QLatin1String(extension);
        if (QFile::exists(file)) {
            // ":/pictures/icons/search.svg" becomes "qrc:/pictures/icons/search.svg"; a file on
            // disk gets a "file:" address.
            return file.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + file
                                                     : QUrl::fromLocalFile(file).toString();
        }
    }
    return {};
}

// Decodes the picture and caches it when found, so a LoadTexture that follows costs only a lookup.
bool Resources::Exists(const QString& path) {
    return LoadTexture(path).has_value();
}

}  // namespace varnholm::scene
