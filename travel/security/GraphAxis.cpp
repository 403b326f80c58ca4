/*
 * Draws a row of axis ticks out of a reusable pool. Init resets and hides the pooled ticks and
 * rewinds used_, then asks NextTick for one tick per label. NextTick serves the pool first and
 * instantiates the tick template under this object when the pool runs out.
 */
#include "travel/security/GraphAxis.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"

namespace varnholm {

void GraphAxis::Init(const QStringList& labels, bool vertical) {
    for (const auto& tick : pool_) {
        if (tick) {
            tick->ResetObject();
            tick->Object()->SetActive(false);
        }
    }
    used_ = 0;
    for (int i = 0; i < labels.size(); ++i) {
        AxisImage* tick = NextTick();
        // Without a scene or a usable template the axis stops here and keeps the ticks placed so
        // far.
        if (!tick) {
            return;
        }
        // A single label is also the last one, so it gets the end cap.
        tick->Init(labels[i], i == labels.size() - 1 ? _endcap : _axisImage, vertical);
        scene::SceneObject* object = tick->Object();
        object->SetAnchors({0, 0.5}, {0, 0.5});
        object->SetPivot({0.5, 0.5});
        // With the default step of 87, three ticks sit at x 0, 87 and 174.
        object->SetAnchoredPosition({i * _step, 0});
        object->SetActive(true);
    }
}

QList<AxisImage*> GraphAxis::ActiveTicks() const {
    QList<AxisImage*> ticks;
    for (int i = 0; i < used_ && i < pool_.size(); ++i) {
        if (pool_[i]) {
            ticks << pool_[i].get();
        }
    }
    return ticks;
}

AxisImage* GraphAxis::NextTick() {
    if (used_ < pool_.size() && pool_[used_]) {
        return pool_[used_++].get();
    }
    scene::Scene* scene = GetScene();
    scene::SceneObject* object = scene ? scene->GetTemplates().Instantiate(_tickTemplate, Object()) : nullptr;
    auto* tick = object ? object->GetComponent<AxisImage>() : nullptr;
    if (!tick) {
        return nullptr;
    }
    pool_.append(scene::ScenePtr<AxisImage>(tick));
    used_ = static_cast<int>(pool_.size());
    return tick;
}

}  // namespace varnholm
