#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// One tick of the time axis: its picture and its "HH:mm" label. Ticks are pooled and reused.
class AxisImage : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER _label REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* labelRect MEMBER _labelRect REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* image MEMBER _image REQUIRED)

public:
    static constexpr double _labelOffsetX = 1.5;
    static constexpr double _labelOffsetY = -24;

    /// Shows `picture` at its own size under the label; a vertical axis turns the label.
    void Init(const QString& label, const QString& picture, bool vertical);
    /// Empties the label before the tick goes back to the pool.
    void ResetObject();

    QString Label() const { return _label ? _label->Text() : QString(); }
    QString Picture() const { return _image ? _image->Source() : QString(); }

private:
    widgets::TextElement* _label = nullptr;
    scene::SceneObject* _labelRect = nullptr;
    widgets::Picture* _image = nullptr;
};

}  // namespace varnholm
