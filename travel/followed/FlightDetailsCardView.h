/*
 * Holds one followed flight together with the scene parts that present it, and the state for
 * expanding the card and stepping through its flight codes. The scene parts are bound through
 * required Qt properties, while the flight comes separately through Init, so a card can exist
 * before it has a flight. MyFlightsScroller works with the card from outside: it asks for the
 * intended height, collapses an expanded card when the strip scrolls, and finds a card by its
 * flight's tag. Subscriptions and tweens sit in separate disposables, so each group can be
 * released without touching the others.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/Flight.h"
#include "shell/screens/View.h"
#include "travel/common/FlightUtils.h"
#include "travel/security/ForecastGraphCard.h"

#include <QStringList>

#include <chrono>
#include <memory>

namespace varnholm {

/// A large card for one followed flight: route, time, the flight numbers in turn, the remark, the
/// terminal and desks, and for a departure that has not left the security forecast around its
/// boarding time. It expands and collapses, and follows the boards while it is shown.
class FlightDetailsCardView : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* airportText MEMBER _airportText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* cardRect MEMBER _cardRect REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* cardBackgroundRect MEMBER _cardBackgroundRect REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* flightCodesText MEMBER _flightCodesText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* arrivalIcon MEMBER _arrivalIcon REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* departureIcon MEMBER _departureIcon REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* gateContainer MEMBER _gateContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* gateText MEMBER _gateText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* scheduledTimeLabel MEMBER _scheduledTimeLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* scheduledTimeText MEMBER _scheduledTimeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* remarkLabel MEMBER _remarkLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* remarkLabelColor MEMBER _remarkLabelColor REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* remarkBackgroundColor MEMBER _remarkBackgroundColor REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* additionalInfoCanvasGroup MEMBER _additionalInfoCanvasGroup REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* firstTextboxLabel MEMBER _firstTextboxLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* firstTextboxText MEMBER _firstTextboxText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* secondTextboxLabel MEMBER _secondTextboxLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* secondTextboxText MEMBER _secondTextboxText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* thirdTextboxRoot MEMBER _thirdTextboxRoot REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* thirdTextboxLabel MEMBER _thirdTextboxLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* thirdTextboxText MEMBER _thirdTextboxText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* beltStatusText MEMBER _beltStatusText REQUIRED)
    Q_PROPERTY(varnholm::ForecastGraphCard* graph MEMBER _graph REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* graphContent MEMBER _graphContent REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* estimatedTimeLabel MEMBER _estimatedTimeLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* clickCardButton MEMBER _clickCardButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* expandCardArrow MEMBER _expandCardArrow REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* footerButton MEMBER _footerButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* seeMoreLessLabel MEMBER _seeMoreLessLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* termsOfUseButton MEMBER _termsOfUseButton REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* termsOfUseGroup MEMBER _termsOfUseGroup REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* termsOfUseLabel MEMBER _termsOfUseLabel REQUIRED)

public:
    static constexpr double CardCollapsedHeight = 190;
    static constexpr double AdditionalHeight = 338;
    // Counterpart of AdditionalHeight that is 233 smaller (338 against 105), so layout changes to
    // the extra area may need both values adjusted.
    static constexpr double AdditionalHeightNoGraph = 105;
    static constexpr double CardFooterHeight = 40;
    static constexpr double AnimationTime = 0.3;
    // The chrono type carries the unit, so this converts to 5000 milliseconds without a cast.
    // AnimationTime above is a bare double and gets no such check.
    static constexpr std::chrono::seconds _flightCodeChangeInterval{5};

    /// Shows a flight; nothing without one.
    void Init(std::shared_ptr<Flight> flight);
    // MyFlightsScroller::Init passes the result to SetHeight, where it becomes the minimum height
    // of a layout element. Being const, it can be asked at any time without changing the card.
    double MeasureIntendedHeight() const;
    void ToggleCardExpansion();
    void Expand();
    // MyFlightsScroller::UserScrolled calls this whenever the strip moves and the current card
    // reports IsExpanded. That flag has to turn false promptly, or each further scroll step calls
    // Collapse again.
    void Collapse();
    void OpenTermsOfUse();

    // Null until a flight has been stored, so callers test it before reading the flight, as
    // ScrollToFlight does. The reference points at the card's own member; copy the shared_ptr to
    // keep the flight beyond the card's life or past a change of flight.
    const std::shared_ptr<Flight>& FlightInfo() const { return flight_; }
    bool IsExpanded() const { return isExpanded_; }
    // Also a reference into the card: it is empty at first, and its contents change along with the
    // member.
    const QStringList& FlightCodes() const { return _flightCodes; }

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    // Takes a pointer, so a missing flight can be passed in, whereas HasFlightData takes a
    // reference and needs the caller to have checked flight_ first.
    bool ShouldDisplayGraph(const Flight* flight) const;
    bool HasFlightData(const Flight& flight) const;
    void KillTweens();
    void SetRemark();
    void HandleRemarkType(const FlightUtils::RemarkConfiguration& configuration);
    void SetRemarkWithLabel(const QString& label, ColorName labelColor, ColorName textColor);
    void SetRemarkActive(bool active);
    // This method and the next two receive the direction as an argument instead of reading it from
    // shared state. They need the same value for one flight, or the card would mix arrival and
    // departure content.
    void InitGate(bool isArrival);
    void InitAdditionalInformation(bool isArrival);
    void InitArrivalDepartureTexts(bool isArrival);
    void InitFlightCodes();
    // The parameter type admits departures alone, so a caller holding a plain Flight must first
    // establish that it is one.
    void InitializeGraph(const DepartureFlight& departure);
    void TweenHeights(double card, double background);
    void Fade(scene::CanvasGroup* group, double to, double seconds, bool hideAfter);
    void FlipArrow(double scaleY);
    QString Text(const char* key) const;

    // The pointers from here to _termsOfUseLabel back the properties declared at the top. MEMBER
    // writes straight into them without a setter, so no code of this class runs when one is
    // assigned, and each stays null until then.
    widgets::TextElement* _airportText = nullptr;
    scene::SceneObject* _cardRect = nullptr;
    scene::SceneObject* _cardBackgroundRect = nullptr;
    widgets::TextElement* _flightCodesText = nullptr;
    scene::SceneObject* _arrivalIcon = nullptr;
    scene::SceneObject* _departureIcon = nullptr;
    scene::SceneObject* _gateContainer = nullptr;
    widgets::TextElement* _gateText = nullptr;
    widgets::TextElement* _scheduledTimeLabel = nullptr;
    widgets::TextElement* _scheduledTimeText = nullptr;
    widgets::TextElement* _remarkLabel = nullptr;
    widgets::Picture* _remarkLabelColor = nullptr;
    scene::SceneObject* _remarkBackgroundColor = nullptr;
    scene::CanvasGroup* _additionalInfoCanvasGroup = nullptr;
    widgets::TextElement* _firstTextboxLabel = nullptr;
    widgets::TextElement* _firstTextboxText = nullptr;
    widgets::TextElement* _secondTextboxLabel = nullptr;
    widgets::TextElement* _secondTextboxText = nullptr;
    scene::SceneObject* _thirdTextboxRoot = nullptr;
    widgets::TextElement* _thirdTextboxLabel = nullptr;
    widgets::TextElement* _thirdTextboxText = nullptr;
    widgets::TextElement* _beltStatusText = nullptr;
    ForecastGraphCard* _graph = nullptr;
    scene::CanvasGroup* _graphContent = nullptr;
    widgets::TextElement* _estimatedTimeLabel = nullptr;
    widgets::Button* _clickCardButton = nullptr;
    scene::SceneObject* _expandCardArrow = nullptr;
    widgets::Button* _footerButton = nullptr;
    widgets::TextElement* _seeMoreLessLabel = nullptr;
    widgets::Button* _termsOfUseButton = nullptr;
    scene::CanvasGroup* _termsOfUseGroup = nullptr;
    widgets::TextElement* _termsOfUseLabel = nullptr;

    // Shared ownership keeps the flight alive for as long as the card shows it, even if its other
    // holders let go.
    std::shared_ptr<Flight> flight_;
    bool isExpanded_ = false;
    QStringList _flightCodes;
    // Position in _flightCodes. It must stay below the list's size: with three codes the valid
    // values are 0 to 2, and with an empty list even 0 is out of range. Replacing the list means
    // bringing this back into range.
    int _flightCodeShownIndex = 0;
    // A serial disposable holds one subscription and disposes the old one when a new one is set,
    // so starting the rotation again does not leave two running.
    rx::SerialDisposable _flightCodesChangeStream;
    // A composite, since several tweens can run side by side and need stopping together.
    rx::CompositeDisposable tweens_;
    rx::CompositeDisposable life_;
    // Separate from life_, so what it holds can be released while the subscriptions in life_ carry
    // on.
    rx::CompositeDisposable whileShown_;
    // Serial again: setting a new read drops the one before it, so a late result from the older
    // read cannot overwrite newer data.
    rx::SerialDisposable departuresRead_;
};

}  // namespace varnholm
