/*
 * Declares the tile's view: the widgets its template supplies, the colours and terminal side it
 * remembers between updates, and two subscription groups with different lifetimes. The template
 * must set every widget property, and the methods use most of those pointers without checking
 * them.
 */
#pragma once

#include "parking/places/ParkingPlaceControlViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"
#include "shell/binding/CustomControl.h"

#include <QColor>

namespace varnholm {

/// One hall's tile: icon, walking distances that take turns, availability, price and period.
class ParkingPlaceControl : public CustomControl<ParkingPlaceControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Toggle* toggle MEMBER toggle_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* card MEMBER card_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* shadow MEMBER shadow_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* icon MEMBER icon_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* hallName MEMBER hallName_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* regularPrice MEMBER regularPrice_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* regularPriceText MEMBER regularPriceText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* distance MEMBER distance_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* distanceText MEMBER distanceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* distanceExplanation MEMBER distanceExplanation_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* pricingLabel MEMBER pricingLabel_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* pricingLabelText MEMBER pricingLabelText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* priceInfoButton MEMBER priceInfoButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* availabilityText MEMBER availabilityText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* availabilityDot MEMBER availabilityDot_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* dateText MEMBER dateText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER canvasGroup_ REQUIRED)

protected:
    void OnCreated() override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    // Writes the distance and explanation of Terminal 1 for true, of Terminal 2 for false; it does
    // not touch showingTerminal1_, which the caller keeps in step.
    void ShowDistance(bool terminal1);
    // Runs on each tick of the five-second timer.
    void FlipDistance();
    // Needs a bound model, which it reads without a check; it is called only from that model's
    // subscriptions.
    void UpdatePrices();
    // Sets every affected widget for every value, since a tile can go from full back to bookable
    // when the period changes.
    void ApplyAvailability(Availability availability);

    widgets::Toggle* toggle_ = nullptr;
    widgets::Picture* card_ = nullptr;
    widgets::Picture* shadow_ = nullptr;
    widgets::Picture* icon_ = nullptr;
    widgets::TextElement* hallName_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    scene::SceneObject* regularPrice_ = nullptr;
    widgets::TextElement* regularPriceText_ = nullptr;
    scene::SceneObject* distance_ = nullptr;
    widgets::TextElement* distanceText_ = nullptr;
    widgets::TextElement* distanceExplanation_ = nullptr;
    scene::SceneObject* pricingLabel_ = nullptr;
    widgets::TextElement* pricingLabelText_ = nullptr;
    widgets::Button* priceInfoButton_ = nullptr;
    widgets::TextElement* availabilityText_ = nullptr;
    widgets::Picture* availabilityDot_ = nullptr;
    widgets::TextElement* dateText_ = nullptr;
    scene::CanvasGroup* canvasGroup_ = nullptr;

    // The template's colours, put back whenever the hall is not full; not meaningful until
    // OnCreated has run.
    QColor cardColor_;
    QColor shadowColor_;
    // The side on show; it changes in the middle of a flip, and each newly bound model starts
    // again at Terminal 1.
    bool showingTerminal1_ = true;
    // Holds the tap handlers, which look up the current model on each call and so serve whichever
    // one is bound.
    rx::CompositeDisposable life_;
    // Holds the timer and the running flip together, so clearing it stops both and two timers
    // never run side by side.
    rx::CompositeDisposable flip_;
};

}  // namespace varnholm
