/*
 * Applies changes of the layout settings and asks the scene's layout to rebuild the object
 * concerned. Setters store first, then mark, then signal, and setting an equal value does nothing.
 * ContentSizeFitter does its real work in Fit, which is run once per axis by the layout passes.
 */
#include "platform/layout/LayoutElement.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/layout/LayoutUtility.h"
#include "platform/scene/Scene.h"

namespace varnholm::layout {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ != ignore) {
        ignoreLayout_ = ignore;
        MarkDirty();
        emit changed();
    }
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority_ != priority) {
        priority_ = priority;
        MarkDirty();
        emit changed();
    }
}

void LayoutElement::Set(int index, double value) {
    if (values_[index] != value) {
        values_[index] = value;
        MarkDirty();
        emit changed();
    }
}

void LayoutElement::MarkDirty() {
    // There may be no scene or object yet, and a destroyed object must not be queued; the stored
    // value is kept in either case.
    if (scene::Scene* scene = GetScene(); scene && Object() && !Object()->IsDestroyed()) {
        scene->Layout().MarkForRebuild(Object());
    }
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (fit_[0] != mode) {
        fit_[0] = mode;
        MarkDirty();
        emit changed();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (fit_[1] != mode) {
        fit_[1] = mode;
        MarkDirty();
        emit changed();
    }
}

void ContentSizeFitter::Fit(scene::Axis axis) {
    const FitMode mode = fit_[int(axis)];
    // Unconstrained leaves this axis to whatever else sizes the object.
    if (mode == Unconstrained) {
        return;
    }
    const double size =
        mode == MinSize ? LayoutUtility::GetMinSize(*Object(), axis) : LayoutUtility::GetPreferredSize(*Object(), axis);
    Object()->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::MarkDirty() {
    if (scene::Scene* scene = GetScene(); scene && Object() && !Object()->IsDestroyed()) {
        scene->Layout().MarkForRebuild(Object());
    }
}

}  // namespace varnholm::layout
