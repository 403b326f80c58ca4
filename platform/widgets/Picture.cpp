/*
 * Turns a picture's settings into pixels for the scene graph. A setter on Picture stores the value
 * and calls Redraw, which marks the PictureItem dirty and schedules an update; updatePaintNode
 * later reads the settings back through the item's reference and fills a PictureNode with a flat
 * colour or a freshly drawn image. Draw picks the cheapest route: the sprite's own render, the
 * composed slices, or a painter working in item units. Sizes are in canvas units until PixelsFor
 * and PixelScale convert them to device pixels.
 */
#include "platform/widgets/Picture.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/PictureNode.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>
#include <utility>

namespace varnholm::widgets {

namespace {

/// Multiplies every pixel by `color` (without its alpha, which the painter's opacity applies).
QImage Tinted(const QImage& source, const QColor& color) {
    // White leaves every pixel as it is, so the source is returned without a copy or a format
    // change.
    if (color.red() == 255 && color.green() == 255 && color.blue() == 255) {
        return source;
    }
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(color.red(), color.green(), color.blue()));
    // Multiplying with an opaque colour makes the transparent parts opaque too. Drawing the source
    // again in this mode keeps the tinted colours but cuts them back to the source's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, source);
    return image;
}

QSize PixelsFor(const QSizeF& units, double scale) {
    return QSize(std::max(1, int(std::ceil(units.width() * scale))),
                 std::max(1, int(std::ceil(units.height() * scale))));
}

}  // namespace

/// The Qt item that shows a Picture. Its drawing is made only when something changed, into an
/// image of the item's size in pixels that the scene graph shows as a texture; a picture without
/// a sprite is a plain rectangle.
class PictureItem final : public QQuickItem {
public:
    PictureItem(Picture& picture, QQuickItem* parent) : QQuickItem(parent), picture_(picture) {
        setFlag(ItemHasContents, true);
    }

    // Device pixels per canvas unit: the scene's scale times the window's pixel ratio, so 1.5 and
    // 2 give 3. Either factor counts as 1 while its scene or window is absent.
    double PixelScale() const {
        const scene::Scene* scene = picture_.GetScene();
        const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        return (scene ? scene->ScaleFactor() : 1.0) * dpr;
    }

    // Both steps are needed: update() only asks for a call to updatePaintNode, which keeps the old
    // drawing unless dirty_ is set.
    void Refresh() {
        dirty_ = true;
        update();
    }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        // The drawing follows this item's own size: the object's size signals may arrive before it.
        if (newGeometry.size() != oldGeometry.size()) {
            Refresh();
        }
    }

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage Draw(QSize pixels) const;
    void Paint(QPainter& painter, QSize pixels) const;
    /// The sprite's nine slices, tinted, put together at `pixels`.
    QImage Sliced(QSize pixels) const;

    Picture& picture_;
    bool dirty_ = true;
};

// Qt calls this while the scene graph is synchronised, with the node returned last time or null.
// The cast holds because nothing but a PictureNode is ever returned here.
QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<PictureNode*>(old);
    const QRectF target = boundingRect();
    const QColor color = picture_.DrawnColor();
    // Nothing would be visible, so the node goes. When the picture shows again `old` is null, and
    // the new node forces a drawing even if dirty_ was clear. Past this point the item has a size,
    // which the divisions in Draw rely on.
    if (target.isEmpty() || color.alpha() == 0 || !window()) {
        delete node;
        return nullptr;
    }
    const PictureNode::Content wanted =
        picture_.GetSprite() ? PictureNode::Content::Image : PictureNode::Content::Color;
    if (node && node->Shows() != wanted) {
        // Content added under a node that is already in the graph would be drawn by the software
        // renderer, which keeps no state for plain nodes, without this item's place and scale: the
        // node is made anew, and joins the graph with its content.
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = new PictureNode;
        dirty_ = true;
    }
    // Reads and clears the flag in one step; an update without a change keeps the existing
    // texture.
    if (!std::exchange(dirty_, false)) {
        return node;
    }
    if (!picture_.GetSprite()) {
        node->ShowColor(*window(), target, color);
    } else {
        node->ShowImage(*window(), target, Draw(PixelsFor(target.size(), PixelScale())));
    }
    return node;
}

QImage PictureItem::Draw(QSize pixels) const {
    const QColor color = picture_.DrawnColor();
    const Picture::DrawMode mode = picture_.GetDrawMode();
    // A Filled picture at full amount has nothing to clip, so it can take the same short way as
    // Simple.
    const bool plain = mode == Picture::Simple || (mode == Picture::Filled && picture_.FillAmount() >= 1);
    if (plain && color.alpha() == 255 && !picture_.PreserveAspect() && picture_.UvRect() == QRectF(0, 0, 1, 1)) {
        // The sprite covers the whole item: its pixels are the drawing.
        return Tinted(picture_.GetSprite()->Render(pixels), color);
    }
    // Opaque slices are already the finished drawing. A translucent colour goes through Paint
    // instead, which applies the alpha once to the whole composed image.
    if (mode == Picture::Sliced && color.alpha() == 255) {
        return Sliced(pixels);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // From here on Paint works in item units, while the image keeps its full pixel resolution.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    Paint(painter, pixels);
    return image;
}

void PictureItem::Paint(QPainter& painter, QSize pixels) const {
    const QRectF target(0, 0, width(), height());
    const QColor color = picture_.DrawnColor();
    const auto& sprite = picture_.GetSprite();
    const double scale = PixelScale();
    painter.setOpacity(color.alphaF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture_.GetDrawMode() == Picture::Sliced) {
        painter.drawImage(target, Sliced(pixels));
        return;
    }
    // The tile is rendered at one pixel per unit because the painter's own scale enlarges it;
    // using PixelScale here would apply the scale twice. Sliced and Tiled both return before
    // proportions, uvRect and fill are looked at.
    if (picture_.GetDrawMode() == Picture::Tiled) {
        const QImage tile = Tinted(sprite->Render(PixelsFor(picture_.NativeSize(), 1)), color);
        painter.drawTiledPixmap(target, QPixmap::fromImage(tile));
        return;
    }
    QRectF rect = target;
    const QSizeF native = picture_.NativeSize();
    if (picture_.PreserveAspect() && !native.isEmpty()) {
        // A 50 by 50 sprite in a 200 by 100 item is fitted to 100 by 100 and centred at x 50, y 0.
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
            // Fills from the bottom up: a height of 80 at 0.25 shows the lowest 20 units.
            clip.addRect(
                QRectF(rect.x(), rect.bottom() - rect.height() * amount, rect.width(), rect.height() * amount));
            break;
        case Picture::Radial360:
            // Clockwise from the top, as a countdown ring fills.
            clip.moveTo(rect.center());
            // The ellipse is three times the rectangle's size, so its curve lies outside the
            // corners and only the two straight edges cut the picture. Qt measures angles
            // counter-clockwise from three o'clock: 90 is the top and a negative sweep runs
            // clockwise, so 0.25 shows the top right quarter.
            clip.arcTo(rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height()), 90, -360 * amount);
            clip.closeSubpath();
            break;
        }
        painter.setClipPath(clip);
    }
    painter.drawImage(rect, image, source);
}

// Needs a sprite, which updatePaintNode checks before drawing an image. The sprite is rendered at
// its native size times the scale, so the source cuts are the borders times that same scale.
QImage PictureItem::Sliced(QSize pixels) const {
    const double scale = PixelScale();
    const QImage image =
        Tinted(picture_.GetSprite()->Render(PixelsFor(picture_.NativeSize(), scale)), picture_.DrawnColor());
    const QRectF target(0, 0, width(), height());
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
    const double pixelsX = pixels.width() / std::max(1e-6, target.width());
    const double pixelsY = pixels.height() / std::max(1e-6, target.height());
    // Neighbouring slices share one rounded edge, so they neither overlap nor leave a gap.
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
            // Skips slices without an area, such as those of a zero border or a middle squeezed to
            // nothing.
            if (to.width() > 0 && to.height() > 0 && from.width() > 0 && from.height() > 0) {
                slices.drawImage(to, image, from);
            }
        }
    }
    slices.end();
    return composed;
}

void Picture::SetSource(const QString& path) {
    // The same path is tried again while there is no sprite, since an earlier call may have come
    // before the scene existed.
    if (source_ == path && (sprite_ || path.trimmed().isEmpty())) {
        return;
    }
    source_ = path;
    std::optional<scene::Sprite> sprite;
    // Without a scene the path is only remembered, and OnCreated loads it later.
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
        // A Simple or Filled picture takes its preferred size from the sprite, so the layout has
        // to be measured again.
        scene->Layout().MarkForRebuild(Object());
    }
}

// Like the setters below, acts only on a real change, so writing the same value back neither
// redraws nor signals.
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
    // Clamping comes before the comparison, so setting 1.5 on a full picture counts as no change.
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
    // Sliced and tiled pictures can stretch or repeat, so they ask only for room for their
    // borders: 12 and 8 give 20, whatever the sprite's size.
    return drawMode_ == Sliced || drawMode_ == Tiled ? border_.left() + border_.right() : NativeSize().width();
}

double Picture::PreferredHeight() const {
    return drawMode_ == Sliced || drawMode_ == Tiled ? border_.top() + border_.bottom() : NativeSize().height();
}

QQuickItem* Picture::CreateItem(QQuickItem* parent) {
    // Kept under its own type as well, because Redraw needs PictureItem's Refresh.
    pictureItem_ = new PictureItem(*this, parent);
    return pictureItem_;
}

void Picture::ApplyColor() {
    Redraw();
}

void Picture::OnCreated() {
    Graphic::OnCreated();
    // A sprite that was set directly before this point is kept, and the source is not loaded over
    // it.
    if (!sprite_ && !source_.trimmed().isEmpty()) {
        // A source set in the template before the object joined the scene loads now.
        const QString path = std::exchange(source_, QString());
        SetSource(path);
    }
    if (scene::Scene* scene = GetScene()) {
        // A canvas resize can change the scale factor while the item's size in units stays the
        // same, and the drawing would then have the wrong resolution.
        connect(scene, &scene::Scene::canvasResized, this, &Picture::Redraw);
    }
    connect(Object(), &QQuickItem::widthChanged, this, &Picture::Redraw);
    connect(Object(), &QQuickItem::heightChanged, this, &Picture::Redraw);
}

// Does nothing before the item exists. No change is lost by that, since a new item starts dirty
// and reads the current settings when it first draws.
void Picture::Redraw() {
    if (pictureItem_ && Item()) {
        pictureItem_->Refresh();
    }
}

}  // namespace varnholm::widgets
