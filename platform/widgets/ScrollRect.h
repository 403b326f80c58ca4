#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Scrollbar.h"

#include <QPointF>

namespace varnholm::widgets {

/// A scroll view: the finger drags its content inside the object's rectangle and flicks it on
/// with inertia, the wheel scrolls it, and an elastic edge springs back. The content is a
/// direct child, usually pinned to the top. Motion runs on the frame clock and only while moving.
class ScrollRect : public scene::Component, public scene::DragHandler, public scene::ScrollHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* content READ Content WRITE SetContent NOTIFY changed)
    Q_PROPERTY(bool horizontal READ Horizontal WRITE SetHorizontal NOTIFY changed)
    Q_PROPERTY(bool vertical READ Vertical WRITE SetVertical NOTIFY changed)
    Q_PROPERTY(MovementType movementType READ GetMovementType WRITE SetMovementType NOTIFY changed)
    Q_PROPERTY(bool inertia READ Inertia WRITE SetInertia NOTIFY changed)
    Q_PROPERTY(double decelerationRate READ DecelerationRate WRITE SetDecelerationRate NOTIFY changed)
    Q_PROPERTY(double elasticity READ Elasticity WRITE SetElasticity NOTIFY changed)
    Q_PROPERTY(double scrollSensitivity READ ScrollSensitivity WRITE SetScrollSensitivity NOTIFY changed)
    Q_PROPERTY(varnholm::widgets::Scrollbar* verticalScrollbar READ VerticalScrollbar WRITE SetVerticalScrollbar NOTIFY
                   changed)

public:
    enum MovementType { Unrestricted, Elastic, Clamped };
    Q_ENUM(MovementType)

    scene::SceneObject* Content() const { return content_.get(); }
    void SetContent(scene::SceneObject* content);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type);
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia);
    /// How much speed is left after one second of coasting.
    double DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(double rate);
    /// Seconds an elastic edge takes to spring back.
    double Elasticity() const { return elasticity_; }
    void SetElasticity(double seconds);
    /// Canvas units per wheel notch.
    double ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(double units);

    /// Kept showing the vertical position: value 0 at the top, size the visible share.
    Scrollbar* VerticalScrollbar() const { return scrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    /// 0..1 per axis: x 0 is the left end, y 1 the top end.
    QPointF NormalizedPosition() const;
    void SetNormalizedPosition(QPointF position);
    void SetVerticalNormalizedPosition(double value);
    void SetHorizontalNormalizedPosition(double value);
    /// Content speed in canvas units per second.
    QPointF Velocity() const { return velocity_; }
    void SetVelocity(QPointF velocity);
    void StopMovement();
    bool IsDragging() const { return dragging_; }
    /// Moves the content to an anchored position, as a drag would (only along enabled axes).
    void SetContentPosition(QPointF position);
    /// Moves the content by `delta` without disturbing a drag or the speed (a looping list
    /// jumps by one loop this way).
    void ShiftContent(QPointF delta);

    /// The normalized position after every move of the content.
    rx::Observable<QPointF> ValueChanged() const { return valueChanged_.AsObservable(); }
    rx::Observable<rx::Unit> DragStarted() const { return dragStarted_.AsObservable(); }
    rx::Observable<rx::Unit> DragEnded() const { return dragEnded_.AsObservable(); }
    /// A finger that went down inside was lifted (after a drag or not).
    rx::Observable<rx::Unit> PointerReleased() const { return pointerReleased_.AsObservable(); }

    bool CatchesPointer() const override { return true; }
    bool WantsDrag(QPointF canvasDelta) const override;
    void OnInitializePotentialDrag(const scene::PointerEvent& event) override;
    void OnBeginDrag(const scene::PointerEvent& event) override;
    void OnDrag(const scene::PointerEvent& event) override;
    void OnEndDrag(const scene::PointerEvent& event) override;
    void OnPotentialDragReleased(const scene::PointerEvent& event) override;
    void OnScroll(const scene::PointerEvent& event) override;

signals:
    void changed();

protected:
    void OnFrame(const scene::FrameInfo& frame) override;
    void OnHidden() override;

private:
    struct Bounds {
        QPointF min;
        QPointF max;
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    QPointF CalculateOffset(QPointF delta) const;
    void Move(QPointF position);
    void Wake();

    void UpdateScrollbar();

    scene::ScenePtr<scene::SceneObject> content_;
    scene::ScenePtr<Scrollbar> scrollbar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = Elastic;
    bool inertia_ = true;
    double decelerationRate_ = 0.135;
    double elasticity_ = 0.1;
    double scrollSensitivity_ = 40;
    bool dragging_ = false;
    QPointF velocity_;
    QPointF pointerStart_;
    QPointF contentStart_;
    QPointF previousPosition_;
    QPointF lastReported_{-1, -1};
    rx::Subject<QPointF> valueChanged_;
    rx::Subject<rx::Unit> dragStarted_;
    rx::Subject<rx::Unit> dragEnded_;
    rx::Subject<rx::Unit> pointerReleased_;
};

}  // namespace varnholm::widgets
