/*
 * Shows the checkout sheet and animates it. Binding hands the view models to their hosts, builds
 * the terms view under its own root and refits the scroll area when the terms show or hide. Both
 * animations go through Slide: opening runs from one page height below up to 0, closing the same
 * distance down from the current place.
 */
#pragma once

#include "account/checkout/ShoppingCartPageVM.h"
#include "platform/scene/CanvasGroup.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/popups/IPopupViewModel.h"

namespace varnholm {

/// The checkout sheet's view: it slides up from the bottom of the screen and back down again.
class ShoppingCartPageControl : public CustomControl<ShoppingCartPageVM>, public IPopupControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* titleBarHost MEMBER _titleBarHost REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* pageRect MEMBER _pageRect REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* scrollView MEMBER _scrollView REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* termsOfUseRoot MEMBER _termsOfUseRoot REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footerHost MEMBER _footerHost REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* progressOverlayHost MEMBER _progressOverlayHost REQUIRED)

public:
    static constexpr double SlideSeconds = 0.4;

    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Jumps to fromY before moving to toY, so a caller that wants no visible jump passes the
    // current position.
    AsyncHandle<> Slide(double fromY, double toY);
    void FitScrollAboveTerms(bool termsShown);

    ContentHostControl* _titleBarHost = nullptr;
    scene::SceneObject* _pageRect = nullptr;
    ContentHostControl* _scrollView = nullptr;
    scene::SceneObject* _termsOfUseRoot = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    ContentHostControl* _footerHost = nullptr;
    ContentHostControl* _progressOverlayHost = nullptr;
    // The view built from TermsOfUse; a QPointer, because it turns null by itself if the object is
    // deleted elsewhere first.
    QPointer<scene::SceneObject> terms_;
    /// Follows whether the terms of use show, for the height of the scrolling cart.
    rx::SerialDisposable termsShown_;
    rx::CompositeDisposable playing_;
};

}  // namespace varnholm
