/*
 * Keeps a scene object's active state, anchors and pivot in step with a view model. Placement
 * turns an alignment into numbers for one axis; each alignment binding writes that axis and reads
 * the other back from the object, so the two can fire in either order. Equal values in a row are
 * dropped, so a state or anchor changed elsewhere stays until a different value arrives.
 */
#include "shell/binding/UIViewExtensions.h"

#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/ScenePtr.h"

namespace varnholm::UIViewExtensions {

AxisPlacement Placement(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::Center: return {0.5, 0.5, 0.5};
    case HorizontalAlignment::Right: return {1, 1, 1};
    // Anchors at 0 and 1 span the parent's full extent on this axis, with the pivot halfway.
    case HorizontalAlignment::Stretch: return {0, 1, 0.5};
    case HorizontalAlignment::Left: break;
    }
    return {0, 0, 0};
}

// The vertical axis runs upwards, so Top is 1 and Bottom is 0.
AxisPlacement Placement(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Top: return {1, 1, 1};
    case VerticalAlignment::Center: return {0.5, 0.5, 0.5};
    case VerticalAlignment::Stretch: return {0, 1, 0.5};
    case VerticalAlignment::Bottom: break;
    }
    return {0, 0, 0};
}

void BindAllIUIViewModelProperties(IUIViewModel& viewModel, scene::SceneObject* rect,
                                   rx::CompositeDisposable& bindings) {
    bindings.Add(BindIsVisible(viewModel, rect));
    bindings.Add(BindHorizontalAlignment(viewModel, rect));
    bindings.Add(BindVerticalAlignment(viewModel, rect));
}

rx::Disposable BindIsVisible(IUIViewModel& viewModel, scene::SceneObject* object) {
    return (viewModel.IsVisible().AsObservable() | rx::DistinctUntilChanged())
        .Subscribe([target = scene::ScenePtr<scene::SceneObject>(object)](const bool& visible) {
            if (target) {
                target->SetActive(visible);
            }
        });
}

rx::Disposable BindHorizontalAlignment(IUIViewModel& viewModel, scene::SceneObject* rect) {
    return (viewModel.HorizontalAlignment().AsObservable() | rx::DistinctUntilChanged())
        .Subscribe([target = scene::ScenePtr<scene::SceneObject>(rect)](const HorizontalAlignment& alignment) {
            if (!target) {
                return;
            }
            const AxisPlacement placement = Placement(alignment);
            // With the defaults Left and Top, this binding writes x = 0 and the vertical one y =
            // 1, which puts both anchors and the pivot at (0, 1).
            target->SetAnchors({placement.anchorMin, target->AnchorMin().y()},
                               {placement.anchorMax, target->AnchorMax().y()});
            target->SetPivot({placement.pivot, target->Pivot().y()});
        });
}

rx::Disposable BindVerticalAlignment(IUIViewModel& viewModel, scene::SceneObject* rect) {
    return (viewModel.VerticalAlignment().AsObservable() | rx::DistinctUntilChanged())
        .Subscribe([target = scene::ScenePtr<scene::SceneObject>(rect)](const VerticalAlignment& alignment) {
            if (!target) {
                return;
            }
            const AxisPlacement placement = Placement(alignment);
            target->SetAnchors({target->AnchorMin().x(), placement.anchorMin},
                               {target->AnchorMax().x(), placement.anchorMax});
            target->SetPivot({target->Pivot().x(), placement.pivot});
        });
}

}  // namespace varnholm::UIViewExtensions
