/*
 * Declares the view side of the arrival and departure page. QML supplies the child elements
 * through required properties, SetBindingsOverride receives the container for the bindings to the
 * view model, and opening and closing each return an AsyncHandle.
 */
#pragma once

#include "parking/times/ParkingPlaceTimePageViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/screens/IPageControl.h"

namespace varnholm {

/// The arrival and departure page: the two fields, the hall list, and Next beside the price.
class ParkingPlaceTimePage : public CustomControl<ParkingPlaceTimePageViewModel>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* header MEMBER header_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* places MEMBER places_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* nextButton MEMBER nextButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER canvasGroup_ REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Null until the QML component that creates the page fills the required properties, so nothing
    // may use them during construction.
    ContentHostControl* header_ = nullptr;
    ContentHostControl* places_ = nullptr;
    ContentHostControl* nextButton_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    scene::CanvasGroup* canvasGroup_ = nullptr;
    // Separate from the container passed to SetBindingsOverride, so its content can be ended
    // independently.
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
