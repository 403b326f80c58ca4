#include "platform/scene/Resources.h"

#include "platform/scene/FrameLoop.h"

#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>

namespace varnholm::scene {
namespace {
// Quiet unless asked for: the gallery turns it on to list the pictures that a screen names but the app lacks.
Q_LOGGING_CATEGORY(picturesLog, "varnholm.pictures", QtWarningMsg)
}  // namespace

Resources::Resources(QString pictureRoot, FrameLoop& frames) : root_(std::move(pictureRoot)), frames_(frames) {}

rx::Observable<std::optional<Texture>> Resources::LoadTextureAsync(const QString& path) {
    return rx::Observable<std::optional<Texture>>::Create([this, path](rx::Emitter<std::optional<Texture>> emitter) {
        auto frame = std::make_shared<rx::Disposable>();
        *frame = frames_.EveryFrame([this, path, emitter, frame](const FrameInfo&) {
            frame->Dispose();
            emitter.OnNext(LoadTexture(path));
            emitter.OnCompleted();
        });
        return rx::Disposable([frame] { frame->Dispose(); });
    });
}

std::optional<Texture> Resources::LoadTexture(const QString& path) {
    if (path.trimmed().isEmpty() || path.contains(QLatin1String(".."))) {
        return std::nullopt;
    }
    if (const auto found = cache_.constFind(path); found != cache_.constEnd()) {
        return *found;
    }
    const QString base = root_ + path;
    Texture texture;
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
        return std::nullopt;
    }
    cache_.insert(path, texture);
    return texture;
}

std::optional<Sprite> Resources::LoadSprite(const QString& path) {
    const auto texture = LoadTexture(path);
    return texture ? std::optional<Sprite>(Sprite(*texture)) : std::nullopt;
}

QString Resources::UrlFor(const QString& path) const {
    if (path.trimmed().isEmpty() || path.contains(QLatin1String(".."))) {
        return {};
    }
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        const QString file = root_ + path + QLatin1String(extension);
        if (QFile::exists(file)) {
            return file.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + file
                                                     : QUrl::fromLocalFile(file).toString();
        }
    }
    return {};
}

bool Resources::Exists(const QString& path) {
    return LoadTexture(path).has_value();
}

}  // namespace varnholm::scene
