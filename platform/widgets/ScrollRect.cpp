/*
 * Moves one content object inside a view in response to drags, the wheel, velocity and direct
 * calls. Drag, wheel and frame steps work out a position, use CalculateOffset to learn how far it
 * leaves a gap at an edge, and hand the result to Move, which honours locked axes, updates the
 * scrollbar and reports a changed normalized position. OnFrame runs the spring and the coasting;
 * Wake switches frames on, and OnFrame switches them off once the content rests. The view's lower
 * left corner is the origin and y grows upwards, so normalized y is 0 at the bottom and 1 at the
 * top.
 */
#include "platform/widgets/ScrollRect.h"

#include <cmath>
#include <limits>

namespace varnholm::widgets {

using scene::SceneObject;

namespace {

// Slack for rounding: without it a tiny remainder at an edge would keep CalculateOffset from
// returning zero and the frames from stopping.
constexpr double kEpsilon = 0.001;

/// Resistance of a pulled edge: the further out, the less the content follows the finger.
double RubberDelta(double overStretching, double viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // The result approaches viewSize but does not reach it. Pulling 100 past the edge of a view of
    // 500 gives 1 - 1 / 1.11, or about 0.099, times 500: the content follows by about 50.
    return (1 - 1 / (std::abs(overStretching) * 0.55 / viewSize + 1)) * viewSize * (overStretching < 0 ? -1 : 1);
}

/// A critically damped spring towards `target`; `velocity` carries over between frames.
double SmoothDamp(double current, double target, double& velocity, double smoothTime, double deltaTime) {
    // The floor keeps an elasticity of 0 from dividing by zero.
    smoothTime = std::max(0.0001, smoothTime);
    const double omega = 2 / smoothTime;
    const double x = omega * deltaTime;
    const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = current - target;
    const double temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    double output = target + (change + temp) * decay;
    // True when the step reached or passed the target, from either side. Pinning the output there
    // and clearing the velocity prevents a swing to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(SceneObject* content) {
    if (SceneObject* previous = content_.get()) {
        // Otherwise a resize of the former content would still wake this view.
        disconnect(previous, nullptr, this, nullptr);
    }
    content_ = content;
    if (content) {
        // Content that shrinks or grows past an edge while at rest springs back.
        connect(content, &SceneObject::rectChanged, this, [this] {
            if (!dragging_ && CalculateOffset(QPointF()) != QPointF()) {
                Wake();
            }
        });
    }
    emit changed();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    scrollbar_ = scrollbar;
    UpdateScrollbar();
    emit changed();
}

void ScrollRect::UpdateScrollbar() {
    Scrollbar* scrollbar = scrollbar_.get();
    if (!scrollbar) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const double contentHeight = content.max.y() - content.min.y();
    // view.max.y() is the view's height, since its minimum is 0. A view of 200 over content of 800
    // gives a handle of 0.25.
    const double size = contentHeight > 0 ? std::clamp(view.max.y() / contentHeight, 0.0, 1.0) : 1.0;
    // The scrollbar counts from the top, the normalized position from the bottom, hence the flip.
    // Clamping keeps the handle within its track while the content is pulled past an edge.
    scrollbar->Set(1 - std::clamp(NormalizedPosition().y(), 0.0, 1.0), size);
}

void ScrollRect::SetHorizontal(bool value) {
    horizontal_ = value;
    emit changed();
}

void ScrollRect::SetVertical(bool value) {
    vertical_ = value;
    emit changed();
}

void ScrollRect::SetMovementType(MovementType type) {
    movementType_ = type;
    // Content lying past an edge may have been allowed under the former type; a frame is needed to
    // bring it back.
    Wake();
    emit changed();
}

void ScrollRect::SetInertia(bool inertia) {
    inertia_ = inertia;
    emit changed();
}

void ScrollRect::SetDecelerationRate(double rate) {
    // The rate is the share of speed left after one second, so a value above 1 would make the
    // content speed up.
    decelerationRate_ = std::clamp(rate, 0.0, 1.0);
    emit changed();
}

void ScrollRect::SetElasticity(double seconds) {
    elasticity_ = seconds;
    emit changed();
}

void ScrollRect::SetScrollSensitivity(double units) {
    scrollSensitivity_ = units;
    emit changed();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const QPointF size = Object() ? Object()->Size() : QPointF();
    return {{0, 0}, size};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const SceneObject* content = content_.get();
    if (!content) {
        // Without content the view stands in for it, so nothing is hidden and the normalized
        // position is 0.
        return ViewBounds();
    }
    const scene::CanvasRect rect = content->Rect();
    Bounds bounds{{rect.x, rect.y}, {rect.Right(), rect.Top()}};
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const QPointF view = ViewBounds().max;
    const QPointF excess(std::max(0.0, view.x() - rect.width), std::max(0.0, view.y() - rect.height));
    const QPointF pivot = content->Pivot();
    // For a view 400 high, content of 300 and pivot y 1, all 100 units are added below, so short
    // content rests against the top.
    bounds.min -= QPointF(excess.x() * pivot.x(), excess.y() * pivot.y());
    bounds.max += QPointF(excess.x() * (1 - pivot.x()), excess.y() * (1 - pivot.y()));
    return bounds;
}

// Returns the shift that would close the gap at an edge if the content first moved by delta, or
// zero where there is no gap. In a view of 0 to 500, content that would span -700 to 400 leaves
// 100 free at the top, so y is 100.
QPointF ScrollRect::CalculateOffset(QPointF delta) const {
    QPointF offset;
    if (movementType_ == Unrestricted || !content_) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        const double minOffset = view.min.x() - content.min.x();
        const double maxOffset = view.max.x() - content.max.x();
        if (minOffset < -kEpsilon) {
            offset.setX(minOffset);
        } else if (maxOffset > kEpsilon) {
            offset.setX(maxOffset);
        }
    }
    if (vertical_) {
        const double minOffset = view.min.y() - content.min.y();
        const double maxOffset = view.max.y() - content.max.y();
        if (maxOffset > kEpsilon) {
            offset.setY(maxOffset);
        } else if (minOffset < -kEpsilon) {
            offset.setY(minOffset);
        }
    }
    return offset;
}

QPointF ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const auto axis = [](double viewMin, double contentMin, double hidden) {
        // Not clamped: content pulled past an edge gives values below 0 or above 1. With 600
        // hidden and the content's lower edge at -300 the result is 0.5. Content that fits gives
        // 0, which also avoids dividing by zero.
        return hidden <= kEpsilon ? 0.0 : (viewMin - contentMin) / hidden;
    };
    return {axis(view.min.x(), content.min.x(), (content.max.x() - content.min.x()) - view.max.x()),
            axis(view.min.y(), content.min.y(), (content.max.y() - content.min.y()) - view.max.y())};
}

void ScrollRect::SetNormalizedPosition(QPointF position) {
    SetHorizontalNormalizedPosition(position.x());
    SetVerticalNormalizedPosition(position.y());
}

void ScrollRect::SetVerticalNormalizedPosition(double value) {
    SceneObject* content = content_.get();
    if (!content) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const double hidden = (bounds.max.y() - bounds.min.y()) - view.max.y();
    // The inverse of NormalizedPosition: with 600 hidden, value 1 puts the content's lower edge at
    // -600, which shows its top.
    const double targetMin = view.min.y() - value * hidden;
    const QPointF position = content->AnchoredPosition() + QPointF(0, targetMin - bounds.min.y());
    // Set before Move because Move keeps the current coordinate of a locked axis; this way the
    // call works even with vertical scrolling off. Move is still needed for the scrollbar and the
    // report.
    content->SetAnchoredPosition(position);
    Move(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(double value) {
    SceneObject* content = content_.get();
    if (!content) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const double hidden = (bounds.max.x() - bounds.min.x()) - view.max.x();
    const double targetMin = view.min.x() - value * hidden;
    const QPointF position = content->AnchoredPosition() + QPointF(targetMin - bounds.min.x(), 0);
    content->SetAnchoredPosition(position);
    Move(position);
}

void ScrollRect::SetVelocity(QPointF velocity) {
    velocity_ = velocity;
    Wake();
}

void ScrollRect::StopMovement() {
    velocity_ = {};
}

void ScrollRect::SetContentPosition(QPointF position) {
    // The position is not limited here. Unless movement is unrestricted, the frames that Wake
    // requests bring content past an edge back.
    Move(position);
    Wake();
}

void ScrollRect::ShiftContent(QPointF delta) {
    SceneObject* content = content_.get();
    if (!content) {
        return;
    }
    // Both reference points move along, so a drag in progress goes on from the new place and the
    // jump is not measured as speed. A shift of 600 within a frame of 0.016 would otherwise read
    // as 37,500 units per second.
    contentStart_ += delta;
    previousPosition_ += delta;
    Move(content->AnchoredPosition() + delta);
}

void ScrollRect::Move(QPointF position) {
    SceneObject* content = content_.get();
    if (!content) {
        return;
    }
    const QPointF current = content->AnchoredPosition();
    if (!horizontal_) {
        position.setX(current.x());
    }
    if (!vertical_) {
        position.setY(current.y());
    }
    content->SetAnchoredPosition(position);
    UpdateScrollbar();
    const QPointF normalized = NormalizedPosition();
    // Listeners hear about a change of the normalized position, not of the offset, so repeated
    // moves of content that fits the view go unreported.
    if (normalized != lastReported_) {
        lastReported_ = normalized;
        valueChanged_.OnNext(normalized);
    }
}

void ScrollRect::Wake() {
    if (IsShown()) {
        SetWantsFrames(true);
    }
}

bool ScrollRect::WantsDrag(QPointF canvasDelta) const {
    if (!IsShown() || !content_) {
        return false;
    }
    if (horizontal_ && vertical_) {
        return true;
    }
    // A view with one axis accepts drags along that axis and leaves the others. A tie such as (5,
    // 5) counts as vertical.
    const bool mostlyHorizontal = std::abs(canvasDelta.x()) > std::abs(canvasDelta.y());
    return horizontal_ ? mostlyHorizontal : !mostlyHorizontal;
}

void ScrollRect::OnInitializePotentialDrag(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    // Pressing a finger on coasting content stops it, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const scene::PointerEvent& event) {
    if (!content_) {
        return;
    }
    // From where the finger went down: once dragging, the content sits under the finger.
    pointerStart_ = Object()->WindowToLocal(event.pressWindowPosition);
    contentStart_ = content_->AnchoredPosition();
    // Without this the first frame of the drag would measure speed from an older position.
    previousPosition_ = contentStart_;
    dragging_ = true;
    Wake();
    dragStarted_.OnNext(rx::Unit{});
}

void ScrollRect::OnDrag(const scene::PointerEvent& event) {
    SceneObject* content = content_.get();
    if (!dragging_ || !content) {
        return;
    }
    const QPointF pointer = Object()->WindowToLocal(event.windowPosition);
    // Worked out from the start of the drag rather than added up per event, so resistance at an
    // edge does not accumulate and the content returns with the finger.
    QPointF position = contentStart_ + (pointer - pointerStart_);
    const QPointF offset = CalculateOffset(position - content->AnchoredPosition());
    // The offset first puts the content exactly at the edge; an elastic view then lets it out
    // again by the softened amount. Clamped content stays at the edge.
    position += offset;
    if (movementType_ == Elastic) {
        const QPointF view = ViewBounds().max;
        if (offset.x() != 0) {
            position.setX(position.x() - RubberDelta(offset.x(), view.x()));
        }
        if (offset.y() != 0) {
            position.setY(position.y() - RubberDelta(offset.y(), view.y()));
        }
    }
    Move(position);
}

void ScrollRect::OnEndDrag(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    // Hiding the view already ended the drag, so a release after that reports nothing.
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    Wake();
    dragEnded_.OnNext(rx::Unit{});
}

void ScrollRect::OnPotentialDragReleased(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    pointerReleased_.OnNext(rx::Unit{});
}

void ScrollRect::OnScroll(const scene::PointerEvent& event) {
    SceneObject* content = content_.get();
    if (!content || !IsShown()) {
        return;
    }
    // Rolling away from the user moves towards the start: the top, or the left end.
    QPointF delta(event.scrollNotches.x(), -event.scrollNotches.y());
    if (horizontal_ && !vertical_) {
        // A view with one axis follows whichever wheel direction turned more, so an ordinary wheel
        // scrolls a horizontal view: notches (0, 1) become a delta of (1, 0), towards the left
        // end.
        delta = QPointF(std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : -delta.y(), 0);
    } else if (vertical_ && !horizontal_) {
        delta = QPointF(0, std::abs(delta.x()) > std::abs(delta.y()) ? -delta.x() : delta.y());
    }
    QPointF position = content->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ != Unrestricted) {
        // The wheel stops at the edge even in an elastic view.
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    velocity_ = {};
    Move(position);
}

void ScrollRect::OnFrame(const scene::FrameInfo& frame) {
    SceneObject* content = content_.get();
    const double dt = frame.deltaSeconds;
    // A zero time step would divide by zero in the speed measurement below.
    if (!content || dt <= 0) {
        return;
    }
    const QPointF offset = CalculateOffset(QPointF());
    QPointF position = content->AnchoredPosition();
    // A held finger alone decides the position, so spring and inertia wait for the release.
    if (!dragging_ && (offset != QPointF() || velocity_ != QPointF())) {
        for (int axis = 0; axis < 2; ++axis) {
            const double axisOffset = axis == 0 ? offset.x() : offset.y();
            double speed = axis == 0 ? velocity_.x() : velocity_.y();
            double value = axis == 0 ? position.x() : position.y();
            // Each axis chooses for itself: one can spring back while the other coasts.
            if (movementType_ == Elastic && axisOffset != 0) {
                value = SmoothDamp(value, value + axisOffset, speed, elasticity_, dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                }
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate. At rate 0.25, one
                // frame of 0.5 seconds halves the speed, and so do two frames of 0.25.
                speed *= std::pow(decelerationRate_, dt);
                // Decay alone only approaches zero, so slow remainders are cut off to let the
                // frames stop.
                if (std::abs(speed) < 1) {
                    speed = 0;
                }
                value += speed * dt;
            } else {
                speed = 0;
            }
            (axis == 0 ? velocity_.rx() : velocity_.ry()) = speed;
            (axis == 0 ? position.rx() : position.ry()) = value;
        }
        if (movementType_ == Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        Move(position);
    }
    // Tracked even without inertia: a pager reads the release speed to tell a swipe.
    if (dragging_) {
        const QPointF current = content->AnchoredPosition();
        const QPointF newVelocity = (current - previousPosition_) / dt;
        // Blends over about a tenth of a second to even out jerky input. Moving 8 units in 0.016
        // seconds is a speed of 500, of which 0.16, or 80, is taken up from rest. A finger that
        // pauses before release lets the speed fade.
        velocity_ += (newVelocity - velocity_) * std::min(1.0, dt * 10);
    }
    previousPosition_ = content->AnchoredPosition();
    // The offset is computed anew because Move may have changed the position since the start of
    // the frame.
    if (!dragging_ && velocity_ == QPointF() && CalculateOffset(QPointF()) == QPointF()) {
        SetWantsFrames(false);
    }
}

void ScrollRect::OnHidden() {
    // Ends the drag without reporting it through dragEnded_.
    dragging_ = false;
    velocity_ = {};
    SetWantsFrames(false);
}

}  // namespace varnholm::widgets
