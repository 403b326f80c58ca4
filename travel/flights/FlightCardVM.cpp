/*
 * Turns a flight's card data into observable texts, colours and flags for the row that shows it.
 * The constructor and Update both rely on Fill to write the flight's values; Update first asks
 * SameContent whether that is needed. Departure and arrival extras are found by dynamic_cast, so
 * one model serves both kinds. Taps go outward through callbacks: following calls the card's
 * setter and the result comes back through its stream, while ShowDetails changes in Update.
 */
#include "travel/flights/FlightCardVM.h"

namespace varnholm {
namespace {

// A remark "Delayed" with a time of 14:05 becomes "DELAYED", a space and the formatted time;
// without a time the upper-case text stands alone.
std::optional<QString> RemarkText(const IRemarkStyle* remark, const FormatManager& formats) {
    if (!remark) {
        return std::nullopt;
    }
    const QString text = remark->Text().toUpper();
    if (const auto time = remark->Time()) {
        return text + QLatin1Char(' ') + formats.HoursAndMinutesString(*time);
    }
    return text;
}

std::optional<QString> UnlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

bool SameRemark(const IRemarkStyle* a, const IRemarkStyle* b) {
    if (!a || !b) {
        return a == b;
    }
    return a->Color() == b->Color() && a->HasBackground() == b->HasBackground() && a->Text() == b->Text() &&
           a->Time() == b->Time();
}

/// Whether two card data of one flight would fill the model alike.
bool SameContent(const IFlightCardStyle& a, const IFlightCardStyle& b) {
    // Whatever Fill reads must be compared here or below, or Update would skip Fill and leave an
    // old value on the card.
    if (a.ScheduledTime() != b.ScheduledTime() || a.EstimatedTime() != b.EstimatedTime() ||
        a.Airports() != b.Airports() || a.FlightNumbers() != b.FlightNumbers() || a.Terminal() != b.Terminal() ||
        !SameRemark(a.Remark().get(), b.Remark().get())) {
        return false;
    }
    const auto* departureA = dynamic_cast<const IDepartureFlightCardStyle*>(&a);
    const auto* departureB = dynamic_cast<const IDepartureFlightCardStyle*>(&b);
    // When the first comparison is false, the two are both departures or both not, so checking
    // departureA is enough before using either pointer.
    if ((departureA == nullptr) != (departureB == nullptr) ||
        (departureA &&
         (departureA->Gate() != departureB->Gate() || departureA->CheckInDesks() != departureB->CheckInDesks()))) {
        return false;
    }
    const auto* arrivalA = dynamic_cast<const IArrivalFlightCardStyle*>(&a);
    const auto* arrivalB = dynamic_cast<const IArrivalFlightCardStyle*>(&b);
    return (arrivalA == nullptr) == (arrivalB == nullptr) &&
           (!arrivalA || (arrivalA->Belt() == arrivalB->Belt() && arrivalA->BeltStatus() == arrivalB->BeltStatus()));
}

}  // namespace

FlightCardVM::FlightCardVM(const std::shared_ptr<const IFlightCardStyle>& card, ColorName backgroundColor,
                           ToggleDetailsCallback toggleDetails, bool initiallyExpanded, const FormatManager& formats)
    : Id(card->Id()),
      BackgroundColor(backgroundColor),
      ShowDetails(initiallyExpanded),
      ToggleMyFlightLabel(QStringLiteral("FlightDetails.FollowFlight")),
      ToggleMyFlightColor(ColorName::BrightBlue),
      card_(card),
      setFavorite_(card->SetFavorite()),
      toggleDetails_(std::move(toggleDetails)) {
    Fill(*card, formats);
    const auto setFollowState = [this](bool followed) {
        IsFavorite.SetValue(followed);
        ToggleMyFlightLabel.SetValue(followed ? QStringLiteral("FlightDetails.UnfollowFlight")
                                              : QStringLiteral("FlightDetails.FollowFlight"));
        ToggleMyFlightColor.SetValue(followed ? ColorName::GrayBlueDivider : ColorName::BrightBlue);
    };
    // Gives the button a defined state for a card without a follow stream, or until the stream
    // delivers its first value.
    setFollowState(false);
    // The flight's follow state does not depend on which poll brought its card: one stream will do.
    if (const auto isFavorite = card->IsFavorite()) {
        // The callback captures `this`; subscriptions_ is declared last and is therefore destroyed
        // before the properties the callback writes.
        isFavorite->Subscribe(subscriptions_, setFollowState);
    }
}

void FlightCardVM::Update(const std::shared_ptr<const IFlightCardStyle>& card, ColorName backgroundColor, bool expanded,
                          const FormatManager& formats) {
    // Place and open state do not depend on the card data, so they are set before the early return
    // for an unchanged card.
    BackgroundColor.SetValue(backgroundColor);
    ShowDetails.SetValue(expanded);
    if (card == card_) {
        return;
    }
    // Following acts on the flight of the newest list.
    setFavorite_ = card->SetFavorite();
    if (!SameContent(*card, *card_)) {
        Fill(*card, formats);
    }
    // Replaced last, since SameContent above needs the former card; stored even when the contents
    // are equal, as the base of the next comparison.
    card_ = card;
}

void FlightCardVM::Fill(const IFlightCardStyle& card, const FormatManager& formats) {
    ScheduledDate.SetValue(formats.AbbreviatedDateString(card.ScheduledTime()));
    ScheduledTime.SetValue(formats.HoursAndMinutesString(card.ScheduledTime()));
    const auto estimated = card.EstimatedTime();
    EstimatedTime.SetValue(estimated ? std::optional(formats.HoursAndMinutesString(*estimated)) : std::nullopt);
    Airports.SetValue(card.Airports());
    FlightNumbers.SetValue(card.FlightNumbers());
    Terminal.SetValue(card.Terminal());

    const auto remark = card.Remark();
    ShowRemark.SetValue(remark != nullptr);
    RemarkHasBackground.SetValue(remark && remark->HasBackground());
    RemarkColor.SetValue(remark ? remark->Color() : ColorName::Transparent);
    Remark.SetValue(RemarkText(remark.get(), formats));

    const auto* departure = dynamic_cast<const IDepartureFlightCardStyle*>(&card);
    ShowGate.SetValue(departure != nullptr);
    // A gate made of spaces counts as missing and gives "-"; a real one is stored untrimmed.
    Gate.SetValue(departure && !departure->Gate().trimmed().isEmpty() ? departure->Gate() : QStringLiteral("-"));
    ShowCheckIn.SetValue(departure != nullptr);
    CheckIn.SetValue(departure ? std::optional(departure->CheckInDesks()) : std::nullopt);

    const auto* arrival = dynamic_cast<const IArrivalFlightCardStyle*>(&card);
    ShowBelt.SetValue(arrival != nullptr);
    Belt.SetValue(arrival ? UnlessEmpty(arrival->Belt()) : std::nullopt);
    BeltStatus.SetValue(arrival ? UnlessEmpty(arrival->BeltStatus().toUpper()) : std::nullopt);
}

void FlightCardVM::ToggleMyFlight() {
    // Calling an empty std::function would throw, so a card without a setter ignores the tap.
    if (setFavorite_) {
        setFavorite_(!IsFavorite.Value());
    }
}

void FlightCardVM::ToggleDetails() {
    if (toggleDetails_) {
        // shared_from_this needs a shared_ptr to own this object already; otherwise it throws
        // std::bad_weak_ptr.
        toggleDetails_(shared_from_this());
    }
}

}  // namespace varnholm
