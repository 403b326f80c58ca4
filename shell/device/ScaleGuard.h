#pragma once

#include "platform/scene/Component.h"

#include <QPointF>

#include <limits>

namespace varnholm {

/// Keeps its object's scale within limits, checked each time its rectangle changes size, so that
/// an animation or a fitter can never blow a control up or shrink it away.
class ScaleGuard : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QPointF minScale MEMBER _minScale)
    Q_PROPERTY(QPointF maxScale MEMBER _maxScale)

public:
    QPointF _minScale{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    QPointF _maxScale{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

protected:
    void OnResized() override { Guard(); }
    virtual void Guard();
};

/// A scale guard that also keeps the object's depth between two limits.
class TransformGuard : public ScaleGuard {
    Q_OBJECT
    Q_PROPERTY(double minZPosition MEMBER _minZPosition)
    Q_PROPERTY(double maxZPosition MEMBER _maxZPosition)

public:
    double _minZPosition = 0;
    double _maxZPosition = 0;

protected:
    void Guard() override;
};

}  // namespace varnholm
