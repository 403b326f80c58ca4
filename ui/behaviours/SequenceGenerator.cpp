/*
 * Assembles one sequence from two parts that run on the same clock: a flight along a path and a
 * nested sequence of scale steps. Waypoint positions, keyframes and settings are read while
 * building, so later changes to them do not reach a sequence already returned. The tweens hold the
 * target through a guarded pointer and tolerate its destruction.
 */
#include "ui/behaviours/SequenceGenerator.h"

#include "platform/tween/ValueTween.h"

#include <algorithm>

namespace varnholm {

std::shared_ptr<tween::Sequence> SequenceGenerator::GenerateSequence(scene::SceneObject* targetTransform,
                                                                     QPointF endpoint) {
    auto sequence = tween::MakeSequence();
    if (!targetTransform) {
        // Without a target the caller gets an empty sequence, not a null pointer.
        return sequence;
    }
    std::vector<QVector3D> path;
    path.reserve(static_cast<std::size_t>(waypoints_.size()) + 1);
    for (QObject* item : waypoints_) {
        // Entries that are null or not scene objects are skipped; the flight goes straight on to
        // the next point.
        if (auto* waypoint = qobject_cast<scene::SceneObject*>(item)) {
            const QPointF at = waypoint->WorldPosition();
            path.emplace_back(float(at.x()), float(at.y()), 0.0f);
        }
    }
    // The end point is added last, so the path has a point even without waypoints.
    path.emplace_back(float(endpoint.x()), float(endpoint.y()), 0.0f);
    QPointer<scene::SceneObject> target(targetTransform);
    auto flight = tween::Path(
        [target] {
            const QPointF at = target ? target->WorldPosition() : QPointF();
            return QVector3D(float(at.x()), float(at.y()), 0.0f);
        },
        [target](const QVector3D& at) {
            if (target) {
                target->SetWorldPosition(QPointF(at.x(), at.y()));
            }
        },
        path, tween::Seconds(translationDuration_), catmullRom_ ? tween::PathType::CatmullRom : tween::PathType::Linear,
        10);
    flight->SetEase(QEasingCurve(static_cast<QEasingCurve::Type>(translationEasing_)));
    sequence->Insert(tween::Seconds(translationStartTime_), flight);

    // Sorts a copy, so the stored order stays as set. Keyframes with equal timestamps keep their
    // given order, and the later one gets a length of 0.
    std::vector<ScaleKeyframe> keyframes = scaleKeyframes_;
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const ScaleKeyframe& a, const ScaleKeyframe& b) { return a.timestamp < b.timestamp; });
    auto scaling = tween::MakeSequence();
    // Each step runs from the previous timestamp to its own. With a scale start of 0.5 and
    // keyframes at 0.8 and 1.2, the steps last 0.3 and 0.4 and sit at 0 and 0.3 inside the nested
    // sequence, which itself starts at 0.5.
    double previous = scaleStartTime_;
    for (const ScaleKeyframe& keyframe : keyframes) {
        auto scale = tween::To<double>([target] { return target ? target->LocalScale().x() : 1.0; },
                                       [target](const double& value) {
                                           if (target) {
                                               target->SetLocalScale({value, value});
                                           }
                                       },
                                       keyframe.scale, tween::Seconds(keyframe.timestamp - previous));
        scaling->Insert(tween::Seconds(previous - scaleStartTime_), scale);
        previous = keyframe.timestamp;
    }
    // This easing covers the scaling sequence as a whole, not each step.
    scaling->SetEase(QEasingCurve(static_cast<QEasingCurve::Type>(scalingEasing_)));
    sequence->Insert(tween::Seconds(scaleStartTime_), scaling);
    return sequence;
}

}  // namespace varnholm
