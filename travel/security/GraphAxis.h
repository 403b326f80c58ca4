#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "travel/security/AxisImage.h"

#include <QList>
#include <QStringList>

namespace varnholm {

/// The graph's time axis: one tick per forecast point, a step apart, the last one an end cap.
/// Ticks come from a pool that each drawing reuses.
class GraphAxis : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString tickTemplate MEMBER _tickTemplate REQUIRED)
    Q_PROPERTY(QString endcap MEMBER _endcap REQUIRED)
    Q_PROPERTY(QString axisImage MEMBER _axisImage REQUIRED)
    Q_PROPERTY(double step MEMBER _step)

public:
    /// Frees every tick, then shows one per label in order.
    void Init(const QStringList& labels, bool vertical);

    /// The ticks in use, in order.
    QList<AxisImage*> ActiveTicks() const;
    int PooledCount() const { return static_cast<int>(pool_.size()); }

private:
    AxisImage* NextTick();

    QString _tickTemplate;
    QString _endcap;
    QString _axisImage;
    double _step = 87;
    QList<scene::ScenePtr<AxisImage>> pool_;
    int used_ = 0;
};

}  // namespace varnholm
