#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"

#include <QPointF>

namespace varnholm {

/// The vertical "boarding" bar: from a point on the curve up to a fixed height, with its label.
class GraphIndicator : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER _label REQUIRED)

public:
    static constexpr double _width = 2;

    /// Moves under `parent` and stretches from `start` up to `end`'s height.
    void Init(const QString& label, scene::SceneObject* parent, QPointF start, QPointF end);

    QString Label() const { return _label ? _label->Text() : QString(); }

private:
    widgets::TextElement* _label = nullptr;
};

}  // namespace varnholm
