/*
 * Copies the preferred size of a source component into the minimum size of its own object's
 * LayoutElement, up to a maximum. Showing adds that element if needed, subscribes to the source
 * and applies once; hiding ends the subscription.
 */
#include "ui/layout/Fitter.h"

#include "shell/util/Debug.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/LayoutGroup.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace varnholm {

void Fitter::OnShown() {
    auto* source = dynamic_cast<layout::ILayoutElement*>(sourceComponent_.data());
    if (!source) {
        Debug::LogError(
            QStringLiteral("Fitter: Source component does not implement ILayoutElement, cannot use fitter."));
        return;
    }
    if (!Object()->GetComponent<layout::LayoutElement>()) {
        Object()->AddComponent<layout::LayoutElement>();
    }
    // Showing again without this would leave the earlier connection alive beside the new one.
    disconnect(watch_);
    // A source of neither type is still fitted, but only when shown, since nothing reports its
    // changes.
    if (auto* element = qobject_cast<layout::LayoutElement*>(sourceComponent_)) {
        watch_ = connect(element, &layout::LayoutElement::changed, this, &Fitter::Apply);
    } else if (auto* group = qobject_cast<layout::LayoutGroup*>(sourceComponent_)) {
        watch_ = connect(group, &layout::LayoutGroup::changed, this, &Fitter::Apply);
    }
    Apply();
}

void Fitter::OnHidden() {
    disconnect(watch_);
}

void Fitter::Apply() {
    auto* source = dynamic_cast<layout::ILayoutElement*>(sourceComponent_.data());
    auto* own = Object()->GetComponent<layout::LayoutElement>();
    if (!source || !own) {
        return;
    }
    if (fitHeight_) {
        // A preferred height of 120 with a maximum of 80 gives a minimum of 80.
        own->SetMinHeight(std::min(source->PreferredHeight(), maximumHeight_));
    }
    if (fitWidth_) {
        own->SetMinWidth(std::min(source->PreferredWidth(), maximumWidth_));
    }
}

}  // namespace varnholm
