/*
 * Declares the view of one flight row, which a recycling list hands from one FlightCardVM to the
 * next. The scene parts come in through the Qt properties and are held as plain pointers. The
 * private methods cover the details area, the follow button and the remark chip. The open state
 * lives in the view model's ShowDetails, so it is not lost when the row goes to another flight,
 * and FlightListControl reads the same value to choose between the two heights.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "travel/flights/FlightCardVM.h"

namespace varnholm {

/// One row of a flight list: time, route, flight numbers, remark chip, terminal and gate, and a
/// details area with check-in or baggage belt and the follow button that opens on a tap.
class FlightCardControl : public CustomControl<FlightCardVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* background MEMBER _background REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* toggleButton MEMBER _toggleButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* scheduledTimeText MEMBER _scheduledTimeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* estimatedTimeText MEMBER _estimatedTimeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* airportsText MEMBER _airportsText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* flightNumbersText MEMBER _flightNumbersText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* remarkContainer MEMBER _remarkContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* remarkBackground MEMBER _remarkBackground REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* remarkBorder MEMBER _remarkBorder REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* remarkText MEMBER _remarkText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* terminalText MEMBER _terminalText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* gateContainer MEMBER _gateContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* gateText MEMBER _gateText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* toggleArrow MEMBER _toggleArrow REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* detailsContainer MEMBER _detailsContainer REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* detailsCanvasGroup MEMBER _detailsCanvasGroup REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* checkInContainer MEMBER _checkInContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* checkInText MEMBER _checkInText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* beltContainer MEMBER _beltContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* beltText MEMBER _beltText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* beltStatusText MEMBER _beltStatusText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* toggleMyFlightButton MEMBER _toggleMyFlightButton REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* toggleMyFlightLabel MEMBER _toggleMyFlightLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* toggleMyFlightBackground MEMBER _toggleMyFlightBackground REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* topShadow MEMBER _topShadow REQUIRED)

public:
    /// Heights of the row that holds the card.
    static constexpr double CollapsedHeight = 120;
    // FlightListControl takes this height while ShowDetails is true, so opening a card pushes the
    // rows below it down by 240 - 120 = 120.
    static constexpr double ExpandedHeight = 240;
    static constexpr double AnimationSeconds = 0.3;

protected:
    // The same control gets another view model when its row is reused, so nothing painted for the
    // former flight may be left standing.
    void OnViewModelChanged(const std::shared_ptr<FlightCardVM>& oldValue,
                            const std::shared_ptr<FlightCardVM>& newValue) override;
    // Subscriptions belong in `bindings`: disposing that container ends them together, so a reused
    // row does not go on listening to its former flight.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    /// Opens or closes the details area; a duration of 0 sets the end state at once.
    void AnimateDetails(bool show, double seconds);
    // The view model sends BrightBlue while the flight is not followed and GrayBlueDivider while
    // it is.
    void PaintFollowButton(ColorName color);
    // Colour and background flag come from two separate properties; a card without a remark has
    // Transparent and false.
    void PaintRemark(ColorName color, bool hasBackground);

    // The pointers are null until the properties above are set. MEMBER writes straight into them
    // and no NOTIFY signal is declared, so a later change of a property is not announced.
    widgets::Picture* _background = nullptr;
    widgets::Button* _toggleButton = nullptr;
    widgets::TextElement* _scheduledTimeText = nullptr;
    widgets::TextElement* _estimatedTimeText = nullptr;
    widgets::TextElement* _airportsText = nullptr;
    widgets::TextElement* _flightNumbersText = nullptr;
    scene::SceneObject* _remarkContainer = nullptr;
    widgets::Picture* _remarkBackground = nullptr;
    widgets::Picture* _remarkBorder = nullptr;
    widgets::TextElement* _remarkText = nullptr;
    widgets::TextElement* _terminalText = nullptr;
    scene::SceneObject* _gateContainer = nullptr;
    widgets::TextElement* _gateText = nullptr;
    scene::SceneObject* _toggleArrow = nullptr;
    scene::SceneObject* _detailsContainer = nullptr;
    scene::CanvasGroup* _detailsCanvasGroup = nullptr;
    scene::SceneObject* _checkInContainer = nullptr;
    widgets::TextElement* _checkInText = nullptr;
    scene::SceneObject* _beltContainer = nullptr;
    widgets::TextElement* _beltText = nullptr;
    widgets::TextElement* _beltStatusText = nullptr;
    widgets::Button* _toggleMyFlightButton = nullptr;
    // The model supplies a text key such as "FlightDetails.FollowFlight" for this label, not a
    // finished text.
    LocalizedTextLabel* _toggleMyFlightLabel = nullptr;
    widgets::Picture* _toggleMyFlightBackground = nullptr;
    scene::SceneObject* _topShadow = nullptr;
    // A serial disposable holds one entry and disposes it when another is set, so a second tap
    // during the animation does not leave two tweens moving the details area.
    rx::SerialDisposable detailsTween_;
};

}  // namespace varnholm
