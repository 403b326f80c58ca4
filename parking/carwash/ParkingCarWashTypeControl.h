#pragma once

#include "parking/carwash/ParkingCarWashTypeControlViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// One wash type: its name and price, chosen by its toggle; a type the hall does not price cannot be chosen.
class ParkingCarWashTypeControl : public CustomControl<ParkingCarWashTypeControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* price MEMBER _price REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* name MEMBER _name REQUIRED)
    Q_PROPERTY(varnholm::widgets::Toggle* placeToggle MEMBER _placeToggle)
    /// The filled radio mark, shown while the type is chosen; optional.
    Q_PROPERTY(varnholm::scene::SceneObject* selectedMark MEMBER _selectedMark)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)

protected:
    void OnCreated() override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    widgets::TextElement* _price = nullptr;
    widgets::TextElement* _name = nullptr;
    widgets::Toggle* _placeToggle = nullptr;
    scene::SceneObject* _selectedMark = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
