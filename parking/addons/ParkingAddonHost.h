/*
 * Declares the sheet's control, which joins two roles: a bound control fed by the host view model,
 * and a popup whose open and close animations return handles that can be waited on. The widgets
 * come from the template through required properties, while the current page is created and
 * replaced in code.
 */
#pragma once

#include "parking/addons/ParkingAddonHostVM.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/popups/IPopupViewModel.h"

namespace varnholm {

/// The add-on sheet: it slides up from the bottom, shows the current page under its own title bar,
/// and the cart's count and total beside its footer button.
class ParkingAddonHost : public CustomControl<ParkingAddonHostVM>, public IPopupControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* popupRect MEMBER _popupRect REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* dimGroup MEMBER _dimGroup REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* title MEMBER _title REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* infoButton MEMBER _infoButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contentPlaceholder MEMBER _contentPlaceholder REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footerButtonHost MEMBER _footerButtonHost REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* summaryLeft MEMBER _summaryLeft REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* summaryRight MEMBER _summaryRight REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* amountText MEMBER _amountText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* typeText MEMBER _typeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER _priceText REQUIRED)

public:
    // Shared by the slide and the fade in both directions, so the two end together.
    static constexpr double PopupAnimationTime = 0.4;

    // The returned handle follows the slide; the fade runs beside it.
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    // Replaces the page under the content placeholder; the binding calls it with non-null pages
    // only.
    void ShowPage(const std::shared_ptr<IParkingAddonPageVM>& page);
    // Moves the sheet's y position from one value to the other; 0 is fully open and minus its
    // height is hidden.
    AsyncHandle<> Slide(double from, double to);

    scene::SceneObject* _popupRect = nullptr;
    scene::CanvasGroup* _dimGroup = nullptr;
    widgets::Button* _closeButton = nullptr;
    LocalizedTextLabel* _title = nullptr;
    // Visible only while the title bar's right slot is filled.
    widgets::Button* _infoButton = nullptr;
    scene::SceneObject* _contentPlaceholder = nullptr;
    ContentHostControl* _footerButtonHost = nullptr;
    scene::SceneObject* _summaryLeft = nullptr;
    scene::SceneObject* _summaryRight = nullptr;
    widgets::TextElement* _amountText = nullptr;
    widgets::TextElement* _typeText = nullptr;
    widgets::TextElement* _priceText = nullptr;

    // Null until the first page is shown.
    scene::ScenePtr<scene::SceneObject> currentPage_;
    // Holds the running slides and fades, so that destroying the control ends them.
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
