#pragma once

#include "platform/scene/Component.h"

namespace varnholm {

/// Reports every change of its object's rectangle size.
class DimensionChangedEvent : public scene::Component {
    Q_OBJECT

signals:
    void RectTransformDimensionsChanged(varnholm::scene::Component* sender);

protected:
    void OnResized() override { emit RectTransformDimensionsChanged(this); }
};

}  // namespace varnholm
