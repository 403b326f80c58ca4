/*
 * Declares the premium-lane page, a bound control that the shell can also open and close with a
 * fade. Its widgets come in through the required properties, and the passenger views are created
 * at run time below passengers_.
 */
#pragma once

#include "parking/premium/ParkingPremiumLanePageViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "shell/screens/IPageControl.h"

#include <vector>

namespace varnholm {

/// The premium-lane page: the price per person, the explanation, the passenger cards and the
/// button that adds another.
class ParkingPremiumLanePage : public CustomControl<ParkingPremiumLanePageViewModel>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* perPersonText MEMBER perPersonText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* passengers MEMBER passengers_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* addMoreButton MEMBER addMoreButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER canvasGroup_ REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Brings the views in line with the model's cards; a second call with the same cards creates
    // and destroys nothing.
    void ShowCards();

    widgets::TextElement* priceText_ = nullptr;
    widgets::TextElement* perPersonText_ = nullptr;
    scene::SceneObject* passengers_ = nullptr;
    widgets::Button* addMoreButton_ = nullptr;
    scene::CanvasGroup* canvasGroup_ = nullptr;
    // The cards shown, in display order, each with its view. The view handle can be empty, so it
    // is tested before use.
    std::vector<std::pair<ViewModelPtr, scene::ScenePtr<scene::SceneObject>>> cards_;
    // Shared by the opening and the closing fade.
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
