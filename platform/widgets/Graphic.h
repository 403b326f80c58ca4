#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

#include <QColor>
#include <QPointer>

class QQuickItem;

namespace varnholm::widgets {

/// Something drawn over its object's rectangle with a colour: pictures, text and shapes. Its
/// drawn colour is `color` multiplied by a tint that controls cross-fade (button states do).
/// With `raycastTarget` a tap on it stops here instead of passing to what lies beneath.
class Graphic : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool raycastTarget READ RaycastTarget WRITE SetRaycastTarget NOTIFY colorChanged)

public:
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);
    bool CatchesPointer() const override { return raycastTarget_; }

    /// Fades the tint to `target` over `seconds` on the frame clock; 0 sets it at once.
    void CrossFadeColor(const QColor& target, double seconds, bool ignoreAlpha = false);
    QColor Tint() const { return tint_; }
    /// The colour actually drawn: color times tint.
    QColor DrawnColor() const;
    /// The Qt item that draws this graphic (created when the object first shows).
    QQuickItem* Item() const { return item_; }

signals:
    void colorChanged();

protected:
    /// Makes the Qt item that draws; it is kept over the object's rectangle.
    virtual QQuickItem* CreateItem(QQuickItem* parent) = 0;
    /// The drawn colour changed.
    virtual void ApplyColor() = 0;
    /// The item's area changed; the default keeps it over the whole rectangle.
    virtual void ApplyGeometry();
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnResized() override;
    void OnDestroying() override;

private:
    QColor color_ = Qt::white;
    QColor tint_ = Qt::white;
    QColor fadeFrom_;
    QColor fadeTo_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    bool raycastTarget_ = true;
    QPointer<QQuickItem> item_;
    rx::Disposable fade_;
};

}  // namespace varnholm::widgets
