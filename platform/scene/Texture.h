#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <memory>
#include <optional>

class QSvgRenderer;

namespace varnholm::scene {

/// A picture: a decoded raster image or a vector drawing rendered at the size it is shown.
/// Cheap to copy; copies share the picture.
class Texture {
public:
    Texture() = default;
    explicit Texture(QImage image);
    static Texture FromSvg(const QByteArray& svg);

    bool IsNull() const;
    /// Size in pixels (for a drawing, its own declared size).
    QSize PixelSize() const;
    /// The picture at `size` pixels: a raster is scaled smoothly, a drawing rendered sharply.
    QImage Render(QSize size) const;
    /// The raster itself, or a drawing rendered at its own size.
    QImage Image() const;
    bool operator==(const Texture& other) const {
        return image_.cacheKey() == other.image_.cacheKey() && svg_ == other.svg_;
    }

private:
    QImage image_;
    std::shared_ptr<QSvgRenderer> svg_;
};

/// A rectangle cut from a texture, as sprite sheets describe them: in pixels with y counted up
/// from the texture's bottom row.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Texture texture);
    /// The sprite at `rect` (pixels, y up) of `texture`, or nothing when the rectangle does not lie
    /// within the texture or is empty.
    static std::optional<Sprite> Cut(const Texture& texture, QRectF rect);
    /// The same rectangle given with y counted down from the top row, as sheet files write it.
    static std::optional<Sprite> CutFromTop(const Texture& texture, QRectF rectFromTop);

    const Texture& GetTexture() const { return texture_; }
    /// The rectangle in pixels, y up.
    QRectF Rect() const { return rect_; }
    bool IsWhole() const { return whole_; }
    /// The sprite's pixels at `size` pixels.
    QImage Render(QSize size) const;
    bool operator==(const Sprite& other) const {
        return texture_ == other.texture_ && rect_ == other.rect_ && whole_ == other.whole_;
    }

private:
    Texture texture_;
    QRectF rect_;
    bool whole_ = true;
};

}  // namespace varnholm::scene
