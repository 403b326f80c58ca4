#pragma once

#include "platform/layout/LayoutInterfaces.h"
#include "platform/scene/Texture.h"
#include "platform/widgets/Graphic.h"

#include <QMarginsF>
#include <QRectF>

#include <optional>

namespace varnholm::widgets {

class PictureItem;

/// Draws a sprite (or, without one, a plain area) in its colour: simple, nine-slice, tiled or
/// filled, optionally keeping its proportions, or a part of its texture given by `uvRect`.
class Picture : public Graphic, public layout::ILayoutElement {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY changed)
    Q_PROPERTY(DrawMode drawMode READ GetDrawMode WRITE SetDrawMode NOTIFY changed)
    Q_PROPERTY(bool preserveAspect READ PreserveAspect WRITE SetPreserveAspect NOTIFY changed)
    Q_PROPERTY(double borderLeft READ BorderLeft WRITE SetBorderLeft NOTIFY changed)
    Q_PROPERTY(double borderRight READ BorderRight WRITE SetBorderRight NOTIFY changed)
    Q_PROPERTY(double borderTop READ BorderTop WRITE SetBorderTop NOTIFY changed)
    Q_PROPERTY(double borderBottom READ BorderBottom WRITE SetBorderBottom NOTIFY changed)
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY changed)
    Q_PROPERTY(FillMethod fillMethod READ GetFillMethod WRITE SetFillMethod NOTIFY changed)
    Q_PROPERTY(QRectF uvRect READ UvRect WRITE SetUvRect NOTIFY changed)

public:
    enum DrawMode { Simple, Sliced, Tiled, Filled };
    Q_ENUM(DrawMode)
    enum FillMethod { Horizontal, Vertical, Radial360 };
    Q_ENUM(FillMethod)

    /// A resource path ("icons/search"); a blank or unknown path leaves no sprite.
    QString Source() const { return source_; }
    void SetSource(const QString& path);
    /// Whether `path` gave a sprite.
    bool HasSprite() const { return sprite_.has_value(); }
    const std::optional<scene::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<scene::Sprite> sprite);
    void SetTexture(const scene::Texture& texture) { SetSprite(scene::Sprite(texture)); }

    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode mode);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    /// Nine-slice borders in canvas units, which are also sprite pixels.
    QMarginsF Border() const { return border_; }
    void SetBorder(const QMarginsF& border);
    double BorderLeft() const { return border_.left(); }
    double BorderRight() const { return border_.right(); }
    double BorderTop() const { return border_.top(); }
    double BorderBottom() const { return border_.bottom(); }
    void SetBorderLeft(double value) { SetBorder({value, border_.top(), border_.right(), border_.bottom()}); }
    void SetBorderRight(double value) { SetBorder({border_.left(), border_.top(), value, border_.bottom()}); }
    void SetBorderTop(double value) { SetBorder({border_.left(), value, border_.right(), border_.bottom()}); }
    void SetBorderBottom(double value) { SetBorder({border_.left(), border_.top(), border_.right(), value}); }
    double FillAmount() const { return fillAmount_; }
    void SetFillAmount(double amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    /// The part of the texture shown, in 0..1 with y up; (0, 0, 1, 1) is all of it.
    QRectF UvRect() const { return uvRect_; }
    void SetUvRect(const QRectF& rect);

    /// The sprite's own size in canvas units (0 without a sprite).
    QSizeF NativeSize() const;
    double PreferredWidth() const override;
    double PreferredHeight() const override;

signals:
    void changed();

protected:
    QQuickItem* CreateItem(QQuickItem* parent) override;
    void ApplyColor() override;
    void OnCreated() override;

private:
    friend class PictureItem;
    void Redraw();

    QString source_;
    std::optional<scene::Sprite> sprite_;
    DrawMode drawMode_ = Simple;
    bool preserveAspect_ = false;
    QMarginsF border_;
    double fillAmount_ = 1;
    FillMethod fillMethod_ = Horizontal;
    QRectF uvRect_{0, 0, 1, 1};
    PictureItem* pictureItem_ = nullptr;
};

}  // namespace varnholm::widgets
