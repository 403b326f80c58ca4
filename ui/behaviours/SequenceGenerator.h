#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"

#include <QEasingCurve>
#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

namespace varnholm {

/// Builds the fly-to-target animation: a flight through the waypoints to an end point and a
/// scale curve of keyframes, each with its own start, length and easing. The caller plays it.
class SequenceGenerator : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> waypoints MEMBER waypoints_)
    Q_PROPERTY(double translationStartTime MEMBER translationStartTime_)
    Q_PROPERTY(double translationDuration MEMBER translationDuration_)
    Q_PROPERTY(bool catmullRom MEMBER catmullRom_)
    Q_PROPERTY(int translationEasing MEMBER translationEasing_)
    Q_PROPERTY(double scaleStartTime MEMBER scaleStartTime_)
    Q_PROPERTY(int scalingEasing MEMBER scalingEasing_)

public:
    /// A uniform scale to reach at a time, counted from the scale start.
    struct ScaleKeyframe {
        double timestamp = 0;
        double scale = 1;
    };
    void SetScaleKeyframes(std::vector<ScaleKeyframe> keyframes) { scaleKeyframes_ = std::move(keyframes); }
    void SetWaypoints(const QList<scene::SceneObject*>& waypoints) {
        waypoints_ = QList<QObject*>(waypoints.begin(), waypoints.end());
    }

    /// The flight of `targetTransform` through the waypoints to `endpoint` (canvas units), with
    /// its scale curve; not yet played.
    std::shared_ptr<tween::Sequence> GenerateSequence(scene::SceneObject* targetTransform, QPointF endpoint);

private:
    /// Scene objects, in the order the flight passes them.
    QList<QObject*> waypoints_;
    double translationStartTime_ = 0;
    double translationDuration_ = 1;
    bool catmullRom_ = false;
    int translationEasing_ = QEasingCurve::Linear;
    std::vector<ScaleKeyframe> scaleKeyframes_;
    double scaleStartTime_ = 0;
    int scalingEasing_ = QEasingCurve::Linear;
};

}  // namespace varnholm
