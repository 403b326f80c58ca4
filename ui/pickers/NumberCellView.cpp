/*
 * Recolours a wheel cell on each frame from its height relative to the wheel's window. Init stores
 * the two colours and the window, and OnFrame measures the distance and lets Blend mix the
 * colours.
 */
#include "ui/pickers/NumberCellView.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace varnholm {

void NumberCellView::Init(const QString& text, scene::SceneObject* viewport, double fontSize,
                          const QColor& selectedColor, const QColor& color) {
    viewport_ = viewport;
    selectedColor_ = selectedColor;
    color_ = color;
    text_->SetText(text);
    text_->SetFontSize(fontSize);
    text_->SetColor(color);
}

QColor NumberCellView::Blend(const QColor& selected, const QColor& plain, double y) {
    // The weight is 0 at y = -5, 0.5 at y = 15 and 1 from y = 35 on; the clamp holds it at 1
    // beyond that.
    const double weight = std::clamp(std::abs(y + 5) * 0.025, 0.0, 1.0);
    const auto mix = [weight](double from, double to) { return from + (to - from) * weight; };
    QColor blended;
    blended.setRgbF(static_cast<float>(mix(selected.redF(), plain.redF())),
                    static_cast<float>(mix(selected.greenF(), plain.greenF())),
                    static_cast<float>(mix(selected.blueF(), plain.blueF())),
                    static_cast<float>(mix(selected.alphaF(), plain.alphaF())));
    return blended;
}

void NumberCellView::OnFrame(const scene::FrameInfo&) {
    // The window is held by a QPointer, which turns null when the window is destroyed.
    if (!viewport_ || !text_) {
        return;
    }
    const double y = Object()->WorldRect().Center().y() - viewport_->WorldRect().Center().y();
    const QColor color = Blend(selectedColor_, color_, y);
    // A cell at rest keeps its colour, so its text is not set again.
    if (color != text_->Color()) {
        text_->SetColor(color);
    }
}

}  // namespace varnholm
