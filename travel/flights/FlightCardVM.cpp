#include "travel/flights/FlightCardVM.h"

namespace varnholm {
namespace {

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

}  // namespace

FlightCardVM::FlightCardVM(const std::shared_ptr<const IFlightCardStyle>& card, ColorName backgroundColor,
                           ToggleDetailsCallback toggleDetails, bool initiallyExpanded, const FormatManager& formats)
    : Id(card->Id()),
      BackgroundColor(backgroundColor),
      ScheduledDate(formats.AbbreviatedDateString(card->ScheduledTime())),
      ScheduledTime(formats.HoursAndMinutesString(card->ScheduledTime())),
      Airports(card->Airports()),
      FlightNumbers(card->FlightNumbers()),
      Terminal(card->Terminal()),
      ShowDetails(initiallyExpanded),
      ToggleMyFlightLabel(QStringLiteral("FlightDetails.FollowFlight")),
      ToggleMyFlightColor(ColorName::BrightBlue),
      setFavorite_(card->SetFavorite()),
      toggleDetails_(std::move(toggleDetails)) {
    if (const auto estimated = card->EstimatedTime()) {
        EstimatedTime.SetValue(formats.HoursAndMinutesString(*estimated));
    }
    const auto remark = card->Remark();
    ShowRemark.SetValue(remark != nullptr);
    RemarkHasBackground.SetValue(remark && remark->HasBackground());
    RemarkColor.SetValue(remark ? remark->Color() : ColorName::Transparent);
    Remark.SetValue(RemarkText(remark.get(), formats));

    const auto setFollowState = [this](bool followed) {
        IsFavorite.SetValue(followed);
        ToggleMyFlightLabel.SetValue(followed ? QStringLiteral("FlightDetails.UnfollowFlight")
                                              : QStringLiteral("FlightDetails.FollowFlight"));
        ToggleMyFlightColor.SetValue(followed ? ColorName::GrayBlueDivider : ColorName::BrightBlue);
    };
    setFollowState(false);
    if (const auto isFavorite = card->IsFavorite()) {
        isFavorite->Subscribe(subscriptions_, setFollowState);
    }

    if (const auto* departure = dynamic_cast<const IDepartureFlightCardStyle*>(card.get())) {
        ShowGate.SetValue(true);
        Gate.SetValue(departure->Gate().trimmed().isEmpty() ? QStringLiteral("-") : departure->Gate());
        ShowCheckIn.SetValue(true);
        CheckIn.SetValue(departure->CheckInDesks());
    } else {
        Gate.SetValue(QStringLiteral("-"));
    }
    if (const auto* arrival = dynamic_cast<const IArrivalFlightCardStyle*>(card.get())) {
        ShowBelt.SetValue(true);
        if (!arrival->Belt().isEmpty()) {
            Belt.SetValue(arrival->Belt());
        }
        if (!arrival->BeltStatus().isEmpty()) {
            BeltStatus.SetValue(arrival->BeltStatus().toUpper());
        }
    }
}

void FlightCardVM::ToggleMyFlight() {
    if (setFavorite_) {
        setFavorite_(!IsFavorite.Value());
    }
}

void FlightCardVM::ToggleDetails() {
    if (toggleDetails_) {
        toggleDetails_(shared_from_this());
    }
}

}  // namespace varnholm
