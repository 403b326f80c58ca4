#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <QColor>
#include <QPointF>

namespace varnholm {

/// One forecast point on the graph: a dot with an outline and its minutes label.
class GraphPoint : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER _label REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* labelRect MEMBER _labelRect REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* dot MEMBER _dot REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* outline MEMBER _outline REQUIRED)

public:
    static constexpr double _labelOffsetX = 12;
    static constexpr double _labelOffsetY = -6;

    /// Places the marker at `position` (from its parent's lower-left corner) with its label and colours;
    /// a vertical graph turns the marker and lays its label along it.
    void Init(const QString& label, bool vertical, QPointF position, const QColor& labelColor, const QColor& pointColor,
              const QColor& outlineColor);

    QString Label() const { return _label ? _label->Text() : QString(); }

private:
    widgets::TextElement* _label = nullptr;
    scene::SceneObject* _labelRect = nullptr;
    widgets::Picture* _dot = nullptr;
    widgets::Picture* _outline = nullptr;
};

}  // namespace varnholm
