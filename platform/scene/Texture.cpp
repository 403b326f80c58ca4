/*
 * Holds a picture as pixels or as an SVG renderer and draws it, whole or in part, at a requested
 * size. A Sprite pairs a Texture with a rectangle whose y counts from the bottom, and its Render
 * either passes the whole texture through or cuts pixels from it. Failures appear as null
 * textures, empty images or an empty optional.
 */
#include "platform/scene/Texture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace varnholm::scene {

Texture::Texture(QImage image) : image_(std::move(image)) {}

// Data the renderer cannot parse gives a null texture, so callers check IsNull.
Texture Texture::FromSvg(const QByteArray& svg) {
    Texture texture;
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    if (renderer->isValid()) {
        texture.svg_ = std::move(renderer);
    }
    return texture;
}

bool Texture::IsNull() const {
    return image_.isNull() && !svg_;
}

QSize Texture::PixelSize() const {
    return svg_ ? svg_->defaultSize() : image_.size();
}

// Fills exactly the requested size without keeping proportions. An SVG is drawn afresh at that
// size and stays sharp, while pixels are scaled.
QImage Texture::Render(QSize size) const {
    if (size.isEmpty() || IsNull()) {
        return {};
    }
    if (!svg_) {
        return image_.size() == size ? image_ : image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the SVG draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage Texture::Image() const {
    return svg_ ? Render(PixelSize()) : image_;
}

Sprite::Sprite(Texture texture) : texture_(std::move(texture)) {
    const QSize size = texture_.PixelSize();
    rect_ = QRectF(0, 0, size.width(), size.height());
}

std::optional<Sprite> Sprite::Cut(const Texture& texture, QRectF rect) {
    const QSize size = texture.PixelSize();
    const QRectF bounds(0, 0, size.width(), size.height());
    // The rectangle may touch the borders but not cross them: in a 64 by 64 texture, x 48 with
    // width 32 reaches 80 and is refused.
    if (texture.IsNull() || rect.isEmpty() || !bounds.contains(rect)) {
        return std::nullopt;
    }
    Sprite sprite(texture);
    sprite.rect_ = rect;
    // A cut covering everything counts as whole, so an SVG is still drawn at the target size
    // rather than scaled from pixels.
    sprite.whole_ = rect == bounds;
    return sprite;
}

std::optional<Sprite> Sprite::CutFromTop(const Texture& texture, QRectF rectFromTop) {
    const double height = texture.PixelSize().height();
    // In a texture 64 high, a rectangle 16 high at the top has y 0 from the top and 64 - 0 - 16 =
    // 48 from the bottom.
    return Cut(texture, QRectF(rectFromTop.x(), height - rectFromTop.y() - rectFromTop.height(), rectFromTop.width(),
                               rectFromTop.height()));
}

QImage Sprite::Render(QSize size) const {
    if (whole_) {
        return texture_.Render(size);
    }
    // Sheets are rasters: cut the pixels (QImage rows count from the top), then scale.
    const QImage sheet = texture_.Image();
    // Reverses the flip of CutFromTop: y 48 with height 16 in a sheet 64 high starts at row 0.
    // Fractions are cut off, so an x of 10.7 starts at pixel 10.
    const QRect fromTop(int(rect_.x()), int(sheet.height() - rect_.y() - rect_.height()), int(rect_.width()),
                        int(rect_.height()));
    const QImage cut = sheet.copy(fromTop);
    return cut.size() == size ? cut : cut.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace varnholm::scene
