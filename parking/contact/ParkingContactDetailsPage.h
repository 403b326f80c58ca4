/*
 * Declares the contact details page, which is both a bound control and a page that animates its
 * opening and closing. The scene hands over each widget through a required property that writes
 * straight into the matching pointer member, so the pointers are null until those properties are
 * set. The form's state lives in the view model, and the members here serve only to display it and
 * to pass on input.
 */
#pragma once

#include "parking/contact/ParkingContactDetailsPageViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/screens/IPageControl.h"

namespace varnholm {

/// The contact details page: the chosen hall and period, the contact fields, the optional licence
/// plate and member number with their explanations, marketing consent, and Next beside the price.
class ParkingContactDetailsPage : public CustomControl<ParkingContactDetailsPageViewModel>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* hallIcon MEMBER hallIcon_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* hallName MEMBER hallName_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* startText MEMBER startText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* endText MEMBER endText_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* emailHost MEMBER emailHost_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* phoneHost MEMBER phoneHost_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* licensePlateHost MEMBER licensePlateHost_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* memberNumberHost MEMBER memberNumberHost_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* licensePlateInfo MEMBER licensePlateInfo_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* memberNumberInfo MEMBER memberNumberInfo_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Toggle* marketing MEMBER marketing_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* nextButton MEMBER nextButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER canvasGroup_ REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    // Uses the widget pointers without null checks, so the required properties must be set before
    // the first binding.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Its scene object is switched off when the selection yields no icon.
    widgets::Picture* hallIcon_ = nullptr;
    widgets::TextElement* hallName_ = nullptr;
    widgets::TextElement* startText_ = nullptr;
    widgets::TextElement* endText_ = nullptr;
    // The four hosts receive the view model's input fields; text, validation and read-only state
    // belong to those field models.
    ContentHostControl* emailHost_ = nullptr;
    ContentHostControl* phoneHost_ = nullptr;
    ContentHostControl* licensePlateHost_ = nullptr;
    ContentHostControl* memberNumberHost_ = nullptr;
    // These two buttons open the same explanations as the info buttons inside the plate and member
    // number fields: both routes end in the same view model methods.
    widgets::Button* licensePlateInfo_ = nullptr;
    widgets::Button* memberNumberInfo_ = nullptr;
    widgets::Toggle* marketing_ = nullptr;
    ContentHostControl* nextButton_ = nullptr;
    // Shows an empty text while the footer has no price.
    widgets::TextElement* priceText_ = nullptr;
    scene::CanvasGroup* canvasGroup_ = nullptr;
    // Owns the fades separately from the bindings container, so a fade's life does not hang on
    // that of the bindings.
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
