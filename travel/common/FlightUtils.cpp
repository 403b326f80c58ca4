/*
 * Turns flight data into what the views draw: colours for remark codes, and short texts for desks,
 * terminals, belts and baggage. The functions keep no state between calls apart from one constant
 * table of remarks. A missing desk or terminal gives an empty string and an unlisted remark code
 * gives nullopt, so a view can tell that there is nothing to draw.
 */
#include "travel/common/FlightUtils.h"

#include <map>

namespace varnholm {

std::optional<FlightUtils::RemarkConfiguration> FlightUtils::GetRemarkConfiguration(const QString& code) {
    using C = ColorName;
    // On a filled background both texts take MainText, so these entries differ only in their fill.
    const auto with = [](C background) {
        return RemarkConfiguration(RemarkType::WITH_BACKGROUND, C::MainText, C::MainText, background);
    };
    // Undefined merely fills the background slot here; Type tells a caller whether BackgroundColor
    // means anything.
    const auto without = [](C text, C secondary) {
        return RemarkConfiguration(RemarkType::WITHOUT_BACKGROUND, text, secondary, C::Undefined);
    };
    // Static, so the first call builds the map and later calls only search it. RemarkEstimated is
    // the one entry whose two text colours differ: green, with orange as the secondary.
    static const std::map<QString, RemarkConfiguration> table = {
        {RemarkBoarding, with(C::RemarkGreen)},
        {RemarkBoardingNotInExcel, with(C::RemarkGreen)},
        {RemarkFinalCall, with(C::RemarkOrange)},
        {RemarkCanceled, with(C::RemarkRed)},
        {RemarkGoToGate, with(C::RemarkGreen)},
        {RemarkGateClosed, with(C::RemarkOrange)},
        {RemarkGateClosedNotInExcel, with(C::RemarkOrange)},
        {RemarkLanded, with(C::RemarkGreen)},
        {RemarkDelayed, with(C::RemarkRed)},
        {RemarkDeparted, without(C::RemarkBlue, C::RemarkBlue)},
        {RemarkDiverted, without(C::RemarkBlue, C::RemarkBlue)},
        {RemarkDelayedUntil, without(C::RemarkOrange, C::RemarkOrange)},
        {RemarkApproaching, without(C::RemarkBlue, C::RemarkBlue)},
        {RemarkNewDepartureTime, without(C::RemarkBlue, C::RemarkBlue)},
        {RemarkEstimated, without(C::RemarkGreen, C::RemarkOrange)},
        {RemarkNewInfoAt, without(C::RemarkBlue, C::RemarkBlue)},
    };
    // The match is exact and case-sensitive: "BOR" is found, "bor" is not.
    const auto found = table.find(code);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

QString FlightUtils::GetDepartureCheckInZoneText(const DepartureFlight& departure) {
    if (!departure.CheckinMin || !departure.CheckinMax) {
        return {};
    }
    // Desks 101 and 110 give "101-110"; a single desk has equal ends and still prints both, as
    // "101-101".
    return QStringLiteral("%1-%2").arg(*departure.CheckinMin).arg(*departure.CheckinMax);
}

QString FlightUtils::GetArrivalBaggageClaimStatusText(const ArrivalFlight& arrival, const LocalizationPackage& texts) {
    // The belt is tested before the bags, so a flight without one reads as to be informed even if
    // bag times are present.
    if (arrival.Belt <= 0) {
        return Translate(texts, QStringLiteral("Flight.Arrival.BaggegeClaimStatus.ToBeInformed"));
    }
    // With belt 3, no bag gives NotYetStarted, a first bag alone gives Started, and both give
    // Completed.
    const bool first = arrival.FirstBagOnBelt.has_value();
    const bool last = arrival.LastBagOnBelt.has_value();
    if (first && last) {
        return Translate(texts, QStringLiteral("Flight.Arrival.BaggegeClaimStatus.Completed"));
    }
    if (!first && !last) {
        return Translate(texts, QStringLiteral("Flight.Arrival.BaggegeClaimStatus.NotYetStarted"));
    }
    if (first) {
        return Translate(texts, QStringLiteral("Flight.Arrival.BaggegeClaimStatus.Started"));
    }
    return {};  // a last bag without a first one: the backend's data is inconsistent, so say nothing
}

QString FlightUtils::GetDepartureTerminalText(const DepartureFlight& departure) {
    return departure.DepartureTerminal.isEmpty() ? QString() : QStringLiteral("T") + departure.DepartureTerminal;
}

QString FlightUtils::GetArrivalTerminalText(const ArrivalFlight& arrival) {
    // Only the first character counts here: arrival terminal "2A" becomes "T2", while the same
    // value on a departure would become "T2A".
    return arrival.ArrivalTerminal.isEmpty() ? QString() : QStringLiteral("T") + arrival.ArrivalTerminal.left(1);
}

QString FlightUtils::GetArrivalHall(const ArrivalFlight& arrival) {
    // Keeps the whole value, so the "A" of "2A" that GetArrivalTerminalText cuts off still shows.
    return arrival.ArrivalTerminal;
}

QString FlightUtils::GetBeltText(const ArrivalFlight& arrival) {
    return arrival.Belt == 0 ? QString() : QString::number(arrival.Belt);
}

QString Translate(const LocalizationPackage& texts, const QString& key) {
    return texts.Text(key).value_or(key);
}

}  // namespace varnholm
