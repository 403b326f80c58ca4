/*
 * Measures the active children of a row or column and resizes its own object to fit them, at once
 * or over several frames. A change in the set of children only sets scanPending_; the next OnFrame
 * rescans, renews the watches and calls ComputeSize, which also runs directly when a watched child
 * reports a change. ComputeSize either sets the size or stores a start and a goal that OnFrame
 * steps through. Frames are requested only while a scan or an animation is outstanding, so
 * starting either must be followed by UpdateFrameNeed.
 */
#include "ui/layout/ResizeToChildren.h"

#include "ui/layout/LayoutRules.h"

#include "shell/util/Debug.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/LayoutUtility.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace varnholm {
namespace {

/// The row or column arrangement in force on the object; a template may carry both, one enabled.
layout::HorizontalOrVerticalLayoutGroup* ActiveGroup(scene::SceneObject* object) {
    // The first enabled group in component order wins; null means that none is enabled.
    for (scene::Component* component : object->Components()) {
        auto* group = dynamic_cast<layout::HorizontalOrVerticalLayoutGroup*>(component);
        if (group && group->IsEnabled()) {
            return group;
        }
    }
    return nullptr;
}

/// What a child stretched between its anchors along `axis` asks for itself: its size there follows
/// ours, so counting it would make us follow ourselves and grow without end.
double OwnSize(const scene::SceneObject& child, scene::Axis axis) {
    const bool declares = std::any_of(child.Components().begin(), child.Components().end(), [](auto* component) {
        return component->IsShown() && dynamic_cast<layout::ILayoutElement*>(component);
    });
    if (declares) {
        return layout::LayoutUtility::GetPreferredSize(child, axis);
    }
    // A child inset from its anchors has a negative SizeDelta; it counts as 0 instead of shrinking
    // the total.
    return std::max(0.0, axis == scene::Axis::X ? child.SizeDelta().x() : child.SizeDelta().y());
}

// Without a LayoutElement the preferred sizes stay at -1, which makes FitToChildren use the
// rectangle. On a stretched axis both figures are replaced, because the sum reads the preferred
// size and the maximum reads the plain one.
MeasuredChild Measure(const scene::SceneObject& child) {
    MeasuredChild measured{static_cast<float>(child.Size().x()), static_cast<float>(child.Size().y())};
    if (const auto* element = child.GetComponent<layout::LayoutElement>()) {
        measured.preferredWidth = static_cast<float>(element->PreferredWidth());
        measured.preferredHeight = static_cast<float>(element->PreferredHeight());
    }
    if (child.AnchorMin().x() != child.AnchorMax().x()) {
        measured.width = static_cast<float>(OwnSize(child, scene::Axis::X));
        measured.preferredWidth = measured.width;
    }
    if (child.AnchorMin().y() != child.AnchorMax().y()) {
        measured.height = static_cast<float>(OwnSize(child, scene::Axis::Y));
        measured.preferredHeight = measured.height;
    }
    return measured;
}

// 30 frames at the fast rate; counted in time, since a still screen runs no frames to count.
constexpr std::chrono::milliseconds kTimeBeforeAnimating{500};

}  // namespace

// Measures the children cached by the last scan without rescanning; before the first scan the
// cache is empty and the size stays.
void ResizeToChildren::Refresh() {
    if (IsShown()) {
        ComputeSize();
    }
}

void ResizeToChildren::OnShown() {
    shownAt_ = GetScene() ? std::chrono::duration_cast<std::chrono::milliseconds>(GetScene()->GetClock().Elapsed())
                          : std::chrono::milliseconds(0);
    // OnShown runs again after a hide; UniqueConnection keeps that from adding a second
    // connection.
    connect(this, &ResizeToChildren::settingsChanged, this, &ResizeToChildren::Refresh, Qt::UniqueConnection);
    Init();
    UpdateFrameNeed();
}

void ResizeToChildren::OnHidden() {
    // Hiding stops an animation where it stands; the next OnShown asks for a fresh scan.
    DropChildWatches();
    animating_ = false;
    scanPending_ = false;
    UpdateFrameNeed();
}

void ResizeToChildren::Init() {
    // While this is false OnChildrenChanged does nothing, so an object without an enabled group
    // waits for its next OnShown.
    initialised_ = false;
    const QString name = Object()->Name();
    if (!ActiveGroup(Object())) {
        Debug::LogErrorFormat(
            QStringLiteral("ResizeToChildren on {0} - You need a layout group for this script to make sense"), {name});
        return;
    }
    initialised_ = true;
    // The current children count as a change when the watch starts.
    scanPending_ = true;
}

void ResizeToChildren::OnChildrenChanged() {
    if (initialised_) {
        scanPending_ = true;
        UpdateFrameNeed();
    }
}

void ResizeToChildren::OnFrame(const scene::FrameInfo& frame) {
    // The flag is cleared before the scan, so a change reported during it asks for another.
    // Scanning comes before the animation step, so an animation it starts moves in this same
    // frame.
    if (scanPending_) {
        scanPending_ = false;
        ScanChildren();
    }
    if (animating_) {
        animationElapsed_ += frame.deltaSeconds;
        // Fast at first, then slowing: at half the time 1 - 0.5 * 0.5 = 0.75 of the way is done,
        // so 100 to 200 stands at 175. A time of zero or less goes straight to the goal.
        const double t = AnimationTime > 0 ? std::min(1.0, animationElapsed_ / AnimationTime) : 1.0;
        const double eased = 1 - (1 - t) * (1 - t);
        const QSizeF size = animationFrom_ + (animationTo_ - animationFrom_) * eased;
        Object()->SetSizeWithCurrentAnchors(scene::Axis::X, size.width());
        Object()->SetSizeWithCurrentAnchors(scene::Axis::Y, size.height());
        // Updated after the sizes are set, so a ComputeSize call caused by the last step still
        // recognises the goal and returns.
        animating_ = t < 1;
    }
    UpdateFrameNeed();
}

// Rebuilds cache and watches from nothing, so no child is connected twice. Inactive children are
// watched too, because activeChanged can bring them back into the measurement; those that ignore
// layout are left out.
void ResizeToChildren::ScanChildren() {
    DropChildWatches();
    for (scene::SceneObject* child : Object()->Children()) {
        const auto* element = child->GetComponent<layout::LayoutElement>();
        if (element && element->IgnoreLayout()) {
            continue;
        }
        cachedRects_.append(child);
        childWatches_.append(connect(child, &scene::SceneObject::rectChanged, this, &ResizeToChildren::ComputeSize));
        childWatches_.append(connect(child, &scene::SceneObject::activeChanged, this, &ResizeToChildren::ComputeSize));
        if (element) {
            childWatches_.append(
                connect(element, &layout::LayoutElement::changed, this, &ResizeToChildren::ComputeSize));
        }
    }
    ComputeSize();
}

// With no enabled group or no countable child the size is left alone, so losing the last child
// does not collapse the object.
void ResizeToChildren::ComputeSize() {
    const auto* group = ActiveGroup(Object());
    if (!group) {
        return;
    }
    std::vector<MeasuredChild> children;
    for (const auto& child : cachedRects_) {
        if (!child || !child->IsSelfActive() || child->IsDestroyed()) {
            continue;
        }
        children.push_back(Measure(*child));
    }
    if (children.empty()) {
        return;
    }
    const auto& padding = group->Padding();
    const QPointF current = Object()->Size();
    const Size2D size = LayoutRules::FitToChildren(
        children, group->IsVertical() ? StackLayoutOrientation::Vertical : StackLayoutOrientation::Horizontal,
        RectOffset{static_cast<int>(padding.left), static_cast<int>(padding.right), static_cast<int>(padding.top),
                   static_cast<int>(padding.bottom)},
        static_cast<float>(group->Spacing()), ExpandWidth, ExpandHeight,
        {static_cast<float>(current.x()), static_cast<float>(current.y())},
        {static_cast<float>(MinSize.width()), static_cast<float>(MinSize.height())},
        {static_cast<float>(MaxSize.width()), static_cast<float>(MaxSize.height())});
    const QSizeF target(size.width, size.height);
    if (animating_ && target == animationTo_) {
        return;  // our own steps move the children's layout; the goal stays
    }
    // A different goal ends the running animation; a new one starts from the size reached so far.
    animating_ = false;
    // One axis reaching the threshold is enough, and both are then animated. With the default of
    // 50, a height going from 200 to 240 is set at once, while 200 to 260 may be animated.
    const bool large = std::abs(target.width() - current.x()) >= AnimationThreshold ||
                       std::abs(target.height() - current.y()) >= AnimationThreshold;
    if (AnimationAllowed() && large) {
        animating_ = true;
        animationFrom_ = QSizeF(current.x(), current.y());
        animationTo_ = target;
        animationElapsed_ = 0;
        UpdateFrameNeed();
        return;
    }
    Object()->SetSizeWithCurrentAnchors(scene::Axis::X, target.width());
    Object()->SetSizeWithCurrentAnchors(scene::Axis::Y, target.height());
}

void ResizeToChildren::DropChildWatches() {
    for (const auto& connection : childWatches_) {
        disconnect(connection);
    }
    childWatches_.clear();
    cachedRects_.clear();
}

bool ResizeToChildren::AnimationAllowed() const {
    // An object shown at 2000 ms can animate from 2500 ms on; without a scene there is no
    // animation.
    return Animate && GetScene() && GetScene()->GetClock().Elapsed() - shownAt_ >= kTimeBeforeAnimating;
}

void ResizeToChildren::UpdateFrameNeed() {
    SetWantsFrames(IsShown() && (scanPending_ || animating_));
}

}  // namespace varnholm
