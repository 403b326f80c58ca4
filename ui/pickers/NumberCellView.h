#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"

#include <QColor>
#include <QPointer>

namespace varnholm {

/// One cell of a picker wheel: its text, coloured by how far the cell sits from the centre line.
class NumberCellView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER text_ REQUIRED)

public:
    /// `viewport` is the wheel's visible window; its vertical centre is the centre line.
    void Init(const QString& text, scene::SceneObject* viewport, double fontSize, const QColor& selectedColor,
              const QColor& color);

    QString Text() const { return text_ ? text_->Text() : QString(); }
    QColor TextColor() const { return text_ ? text_->Color() : QColor(); }

    /// The blend from the selected colour to the colour at a distance `y` from the centre line:
    /// fully selected 5 units below the centre, fully plain 40 units from there.
    static QColor Blend(const QColor& selected, const QColor& plain, double y);

protected:
    void OnCreated() override { SetWantsFrames(true); }
    void OnFrame(const scene::FrameInfo& frame) override;

private:
    widgets::TextElement* text_ = nullptr;
    QPointer<scene::SceneObject> viewport_;
    QColor selectedColor_ = Qt::black;
    QColor color_ = Qt::white;
};

}  // namespace varnholm
