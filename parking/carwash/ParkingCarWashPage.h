/*
 * Declares the scene control that shows the car-wash page's fields and cards and gives the page
 * its fades. The field hosts are placed in the scene and arrive as required properties. The cards
 * are created in code at binding time and tracked here so that they can be removed again.
 */
#pragma once

#include "parking/carwash/ParkingCarWashPageViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ScenePtr.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/screens/IPageControl.h"

#include <vector>

namespace varnholm {

/// The car-wash page: the three wash types, the licence plate and the car model.
class ParkingCarWashPage : public CustomControl<ParkingCarWashPageViewModel>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* types MEMBER types_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* licensePlateHost MEMBER licensePlateHost_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* carModelHost MEMBER carModelHost_ REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER canvasGroup_ REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* types_ = nullptr;
    ContentHostControl* licensePlateHost_ = nullptr;
    ContentHostControl* carModelHost_ = nullptr;
    scene::CanvasGroup* canvasGroup_ = nullptr;
    // One entry per card shown, in list order; SetBindingsOverride empties it before each refill.
    std::vector<scene::ScenePtr<scene::SceneObject>> cards_;
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
