#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/SceneObject.h"
#include "shell/binding/IUIViewModel.h"

namespace varnholm::UIViewExtensions {

/// Visibility onto the rectangle's object and both alignments onto the rectangle.
void BindAllIUIViewModelProperties(IUIViewModel& viewModel, scene::SceneObject* rect,
                                   rx::CompositeDisposable& bindings);
/// Each distinct value activates or deactivates the object, unless it has been destroyed.
[[nodiscard]] rx::Disposable BindIsVisible(IUIViewModel& viewModel, scene::SceneObject* object);
/// Each value sets the x of both anchors and of the pivot; offsets stay as they are.
[[nodiscard]] rx::Disposable BindHorizontalAlignment(IUIViewModel& viewModel, scene::SceneObject* rect);
/// Each value sets the y of both anchors and of the pivot; offsets stay as they are.
[[nodiscard]] rx::Disposable BindVerticalAlignment(IUIViewModel& viewModel, scene::SceneObject* rect);

/// The anchor and pivot component of an alignment: {anchor min, anchor max, pivot}.
struct AxisPlacement {
    double anchorMin;
    double anchorMax;
    double pivot;
};
AxisPlacement Placement(HorizontalAlignment alignment);
AxisPlacement Placement(VerticalAlignment alignment);

}  // namespace varnholm::UIViewExtensions
