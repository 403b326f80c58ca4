/*
 * A Qt item draws for the scene object and follows its size and colour. The colour is the product
 * of a set colour and a tint: SetColor changes the first, CrossFadeColor the second, and neither
 * overwrites the other. Changes made before OnCreated are kept in the members, and OnCreated
 * applies them once the subclass has made the item.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <QQuickItem>

namespace varnholm::widgets {

namespace {

// Channels run from 0 to 1, so white changes nothing and two alphas of 0.5 give 0.25.
QColor Multiply(const QColor& a, const QColor& b) {
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(),
                            a.alphaF() * b.alphaF());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](float a, float b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

}  // namespace

void Graphic::SetColor(const QColor& color) {
    if (color_ != color) {
        color_ = color;
        if (item_) {
            ApplyColor();
        }
        emit colorChanged();
    }
}

void Graphic::SetRaycastTarget(bool target) {
    if (raycastTarget_ != target) {
        raycastTarget_ = target;
        if (Object()) {
            Object()->UpdateAcceptedInput();
        }
        emit colorChanged();
    }
}

QColor Graphic::DrawnColor() const {
    return Multiply(color_, tint_);
}

void Graphic::CrossFadeColor(const QColor& target, double seconds, bool ignoreAlpha) {
    QColor to = target;
    if (ignoreAlpha) {
        // The tint keeps its present alpha, and red, green and blue alone move to the target.
        to.setAlphaF(tint_.alphaF());
    }
    fade_.Dispose();
    scene::Scene* scene = GetScene();
    if (seconds <= 0 || !scene || !IsShown()) {
        tint_ = to;
        if (item_) {
            ApplyColor();
        }
        return;
    }
    // Starts from the tint reached so far, so a fade that replaces a running one does not jump.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0;
    fade_ = scene->Frames().EveryFrame([this](const scene::FrameInfo& frame) {
        fadeElapsed_ += frame.deltaSeconds;
        // The cap stops a late frame from overshooting: 0.25 s into a 0.2 s fade gives 1.25, taken
        // as 1, and the tint lands on the target.
        const double t = std::min(1.0, fadeElapsed_ / fadeSeconds_);
        tint_ = Mix(fadeFrom_, fadeTo_, t);
        if (item_) {
            ApplyColor();
        }
        if (t >= 1) {
            fade_.Dispose();
        }
    });
}

void Graphic::ApplyGeometry() {
    if (item_ && Object()) {
        item_->setPosition(QPointF(0, 0));
        item_->setSize(Object()->size());
    }
}

void Graphic::OnCreated() {
    item_ = CreateItem(Object());
    if (item_) {
        // Drawn under the object's children, as a background is.
        item_->setZ(-1);
        ApplyGeometry();
        ApplyColor();
    }
}

void Graphic::OnShown() {
    if (item_) {
        item_->setVisible(true);
    }
}

void Graphic::OnHidden() {
    fade_.Dispose();
    if (item_ && !IsEnabled()) {
        item_->setVisible(false);
    }
}

void Graphic::OnResized() {
    ApplyGeometry();
}

void Graphic::OnDestroying() {
    fade_.Dispose();
}

}  // namespace varnholm::widgets
