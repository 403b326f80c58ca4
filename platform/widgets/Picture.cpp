#include "platform/widgets/Picture.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include <cmath>

namespace varnholm::widgets {

namespace {

/// Multiplies every pixel by `color` (without its alpha, which the painter's opacity applies).
QImage Tinted(const QImage& source, const QColor& color) {
    if (color.red() == 255 && color.green() == 255 && color.blue() == 255) {
        return source;
    }
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(color.red(), color.green(), color.blue()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, source);
    return image;
}

QSize PixelsFor(const QSizeF& units, double scale) {
    return QSize(std::max(1, int(std::ceil(units.width() * scale))),
                 std::max(1, int(std::ceil(units.height() * scale))));
}

}  // namespace

/// The Qt item that paints a Picture; painting happens only when something changed.
class PictureItem final : public QQuickPaintedItem {
public:
    PictureItem(Picture& picture, QQuickItem* parent) : QQuickPaintedItem(parent), picture_(picture) {
        setAntialiasing(true);
    }

    void paint(QPainter* painter) override;

    double PixelScale() const {
        const scene::Scene* scene = picture_.GetScene();
        const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        return (scene ? scene->ScaleFactor() : 1.0) * dpr;
    }

    void Refresh() {
        setTextureSize(PixelsFor(size(), PixelScale()));
        update();
    }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override {
        QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
        // The texture follows this item's own size: the object's size signals may arrive before it.
        if (newGeometry.size() != oldGeometry.size()) {
            Refresh();
        }
    }

private:
    void PaintSliced(QPainter& painter, const QRectF& target, const QImage& image, double scale);

    Picture& picture_;
};

void PictureItem::paint(QPainter* painter) {
    const QRectF target(0, 0, width(), height());
    const QColor color = picture_.DrawnColor();
    if (target.isEmpty() || color.alpha() == 0) {
        return;
    }
    const auto& sprite = picture_.GetSprite();
    if (!sprite) {
        painter->fillRect(target, color);
        return;
    }
    const double scale = PixelScale();
    painter->setOpacity(color.alphaF());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture_.GetDrawMode() == Picture::Sliced) {
        PaintSliced(*painter, target, Tinted(sprite->Render(PixelsFor(picture_.NativeSize(), scale)), color), scale);
        return;
    }
    if (picture_.GetDrawMode() == Picture::Tiled) {
        const QImage tile = Tinted(sprite->Render(PixelsFor(picture_.NativeSize(), 1)), color);
        painter->drawTiledPixmap(target, QPixmap::fromImage(tile));
        return;
    }
    QRectF rect = target;
    const QSizeF native = picture_.NativeSize();
    if (picture_.PreserveAspect() && !native.isEmpty()) {
        const QSizeF fitted = native.scaled(target.size(), Qt::KeepAspectRatio);
        rect = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    const QRectF uv = picture_.UvRect();
    QImage image;
    QRectF source;
    if (uv == QRectF(0, 0, 1, 1)) {
        image = Tinted(sprite->Render(PixelsFor(rect.size(), scale)), color);
        source = QRectF(image.rect());
    } else {
        // Show only part of the texture: texture coordinates count up from the bottom row.
        const QSize full = PixelsFor(QSizeF(rect.width() / uv.width(), rect.height() / uv.height()), scale);
        image = Tinted(sprite->Render(full), color);
        source = QRectF(uv.x() * full.width(), (1 - uv.y() - uv.height()) * full.height(), uv.width() * full.width(),
                        uv.height() * full.height());
    }
    if (picture_.GetDrawMode() == Picture::Filled && picture_.FillAmount() < 1) {
        const double amount = std::clamp(picture_.FillAmount(), 0.0, 1.0);
        QPainterPath clip;
        switch (picture_.GetFillMethod()) {
        case Picture::Horizontal: clip.addRect(QRectF(rect.x(), rect.y(), rect.width() * amount, rect.height())); break;
        case Picture::Vertical:
            clip.addRect(
                QRectF(rect.x(), rect.bottom() - rect.height() * amount, rect.width(), rect.height() * amount));
            break;
        case Picture::Radial360:
            // Clockwise from the top, as a countdown ring fills.
            clip.moveTo(rect.center());
            clip.arcTo(rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height()), 90, -360 * amount);
            clip.closeSubpath();
            break;
        }
        painter->setClipPath(clip);
    }
    painter->drawImage(rect, image, source);
}

void PictureItem::PaintSliced(QPainter& painter, const QRectF& target, const QImage& image, double scale) {
    const QMarginsF border = picture_.Border();
    const double w = image.width();
    const double h = image.height();
    const double sl = border.left() * scale;
    const double sr = border.right() * scale;
    const double st = border.top() * scale;
    const double sb = border.bottom() * scale;
    // Corners keep their size; when the target is smaller than both borders, they shrink together.
    const double fitX = std::min(1.0, target.width() / std::max(1e-6, border.left() + border.right()));
    const double fitY = std::min(1.0, target.height() / std::max(1e-6, border.top() + border.bottom()));
    const double tl = border.left() * fitX;
    const double tr = border.right() * fitX;
    const double tt = border.top() * fitY;
    const double tb = border.bottom() * fitY;
    const double xs[] = {0, sl, w - sr, w};
    const double ys[] = {0, st, h - sb, h};
    // The slices are put together on whole pixels of one image, which is then drawn once: slices
    // drawn side by side with smoothed edges would let what lies beneath show through between them.
    const QSize pixels = textureSize().isEmpty() ? PixelsFor(target.size(), scale) : textureSize();
    const double pixelsX = pixels.width() / std::max(1e-6, target.width());
    const double pixelsY = pixels.height() / std::max(1e-6, target.height());
    const double xt[] = {0, std::round(tl * pixelsX), std::round(pixels.width() - tr * pixelsX),
                         double(pixels.width())};
    const double yt[] = {0, std::round(tt * pixelsY), std::round(pixels.height() - tb * pixelsY),
                         double(pixels.height())};
    QImage composed(pixels, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    QPainter slices(&composed);
    slices.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF to(QPointF(xt[column], yt[row]), QPointF(xt[column + 1], yt[row + 1]));
            const QRectF from(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            if (to.width() > 0 && to.height() > 0 && from.width() > 0 && from.height() > 0) {
                slices.drawImage(to, image, from);
            }
        }
    }
    slices.end();
    painter.drawImage(target, composed);
}

void Picture::SetSource(const QString& path) {
    if (source_ == path && (sprite_ || path.trimmed().isEmpty())) {
        return;
    }
    source_ = path;
    std::optional<scene::Sprite> sprite;
    if (scene::Scene* scene = GetScene(); scene && !path.trimmed().isEmpty()) {
        sprite = scene->GetResources().LoadSprite(path);
    }
    SetSprite(std::move(sprite));
    emit changed();
}

void Picture::SetSprite(std::optional<scene::Sprite> sprite) {
    if (sprite_ == sprite) {
        return;
    }
    sprite_ = std::move(sprite);
    Redraw();
    if (scene::Scene* scene = GetScene()) {
        scene->Layout().MarkForRebuild(Object());
    }
}

void Picture::SetDrawMode(DrawMode mode) {
    if (drawMode_ != mode) {
        drawMode_ = mode;
        Redraw();
        emit changed();
    }
}

void Picture::SetPreserveAspect(bool preserve) {
    if (preserveAspect_ != preserve) {
        preserveAspect_ = preserve;
        Redraw();
        emit changed();
    }
}

void Picture::SetBorder(const QMarginsF& border) {
    if (border_ != border) {
        border_ = border;
        Redraw();
        emit changed();
    }
}

void Picture::SetFillAmount(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (fillAmount_ != amount) {
        fillAmount_ = amount;
        Redraw();
        emit changed();
    }
}

void Picture::SetFillMethod(FillMethod method) {
    if (fillMethod_ != method) {
        fillMethod_ = method;
        Redraw();
        emit changed();
    }
}

void Picture::SetUvRect(const QRectF& rect) {
    if (uvRect_ != rect) {
        uvRect_ = rect;
        Redraw();
        emit changed();
    }
}

QSizeF Picture::NativeSize() const {
    return sprite_ ? sprite_->Rect().size() : QSizeF();
}

double Picture::PreferredWidth() const {
    return drawMode_ == Sliced || drawMode_ == Tiled ? border_.left() + border_.right() : NativeSize().width();
}

double Picture::PreferredHeight() const {
    return drawMode_ == Sliced || drawMode_ == Tiled ? border_.top() + border_.bottom() : NativeSize().height();
}

QQuickItem* Picture::CreateItem(QQuickItem* parent) {
    pictureItem_ = new PictureItem(*this, parent);
    return pictureItem_;
}

void Picture::ApplyColor() {
    Redraw();
}

void Picture::OnCreated() {
    Graphic::OnCreated();
    if (!sprite_ && !source_.trimmed().isEmpty()) {
        // A source set in the template before the object joined the scene loads now.
        const QString path = std::exchange(source_, QString());
        SetSource(path);
    }
    if (scene::Scene* scene = GetScene()) {
        connect(scene, &scene::Scene::canvasResized, this, &Picture::Redraw);
    }
    connect(Object(), &QQuickItem::widthChanged, this, &Picture::Redraw);
    connect(Object(), &QQuickItem::heightChanged, this, &Picture::Redraw);
}

void Picture::Redraw() {
    if (pictureItem_ && Item()) {
        pictureItem_->Refresh();
    }
}

}  // namespace varnholm::widgets
