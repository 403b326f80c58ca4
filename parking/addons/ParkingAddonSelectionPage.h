/*
 * Declares a scene control that is both a bound view, through CustomControl, and a page with
 * opening and closing animations, through IPageControl. The scene supplies the child controls as
 * required properties. The bindings then hand the label and the tile hosts their parts of the view
 * model.
 */
#pragma once

#include "parking/addons/ParkingAddonSelectionPageVM.h"
#include "platform/scene/CanvasGroup.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/IPageControl.h"

namespace varnholm {

/// The add-on sheet's first page: its header and the three tiles.
class ParkingAddonSelectionPage : public CustomControl<ParkingAddonSelectionPageVM>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::LocalizedTextLabel* optionsHeaderLabel MEMBER _optionsHeaderLabel REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* premiumLaneButton MEMBER _premiumLaneButton REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* carWashButton MEMBER _carWashButton REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* comingSoonButton MEMBER _comingSoonButton REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Null until the required properties are set. SetBindingsOverride uses the label and the hosts
    // without a null check, so they must be in place before binding.
    LocalizedTextLabel* _optionsHeaderLabel = nullptr;
    ContentHostControl* _premiumLaneButton = nullptr;
    ContentHostControl* _carWashButton = nullptr;
    ContentHostControl* _comingSoonButton = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
