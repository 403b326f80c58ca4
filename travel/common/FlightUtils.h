#pragma once

#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "shell/chrome/ColorName.h"
#include "shell/localisation/LocalizationPackage.h"

#include <QString>

#include <optional>

namespace varnholm {

/// The remark codes, terminal names and card texts that the flight views share.
class FlightUtils {
public:
    static constexpr const char* RemarkBoarding = "BOR";
    static constexpr const char* RemarkBoardingNotInExcel = "BRR";
    static constexpr const char* RemarkFinalCall = "FIN";
    static constexpr const char* RemarkCanceled = "CLD";
    static constexpr const char* RemarkGoToGate = "GTO";
    static constexpr const char* RemarkGateClosed = "GTC";
    static constexpr const char* RemarkGateClosedNotInExcel = "RMV";
    static constexpr const char* RemarkLanded = "LAN";
    static constexpr const char* RemarkDeparted = "DEP";
    static constexpr const char* RemarkEstimated = "EST";
    static constexpr const char* RemarkDelayed = "DEL";
    static constexpr const char* RemarkDiverted = "DIV";
    static constexpr const char* RemarkDelayedUntil = "DLU";
    static constexpr const char* RemarkApproaching = "ETA";
    static constexpr const char* RemarkNewDepartureTime = "NDT";
    static constexpr const char* RemarkNewInfoAt = "INF";

    static constexpr const char* TerminalOne = "1";
    static constexpr const char* TerminalTwo = "2";
    static constexpr const char* TerminalOneCheckPoint = "Security Point 1";
    static constexpr const char* TerminalTwoCheckPoint = "Security Point 2 Down";
    static constexpr const char* TerminalTwoLeftSideCheckpoint = "Security Point 3";

    enum class RemarkType { WITH_BACKGROUND = 0, WITHOUT_BACKGROUND = 1, UNDEFINED = 2 };

    /// How the followed-flight card draws one remark code.
    struct RemarkConfiguration {
        RemarkConfiguration(RemarkType type, ColorName textColor, ColorName secondaryTextColor,
                            ColorName backgroundColor)
            : Type(type),
              TextColor(textColor),
              SecondaryTextColor(secondaryTextColor),
              BackgroundColor(backgroundColor) {}
        RemarkType Type;
        ColorName TextColor;
        ColorName SecondaryTextColor;
        ColorName BackgroundColor;
    };

    /// The followed-flight card's entry for a code, or none for a code outside its table.
    static std::optional<RemarkConfiguration> GetRemarkConfiguration(const QString& code);

    /// "{min}-{max}" when both desks are known, else empty.
    static QString GetDepartureCheckInZoneText(const DepartureFlight& departure);
    /// The translated state of the baggage claim, chosen by the belt and the first and last bag.
    static QString GetArrivalBaggageClaimStatusText(const ArrivalFlight& arrival, const LocalizationPackage& texts);
    /// "T" and the whole departure terminal; empty without one.
    static QString GetDepartureTerminalText(const DepartureFlight& departure);
    /// "T" and the first character of the arrival terminal; empty without one.
    static QString GetArrivalTerminalText(const ArrivalFlight& arrival);
    static QString GetArrivalHall(const ArrivalFlight& arrival);
    /// The belt in decimal, or empty when it is 0.
    static QString GetBeltText(const ArrivalFlight& arrival);
};

/// The loaded language's text of a key, or the key itself when the language lacks it.
QString Translate(const LocalizationPackage& texts, const QString& key);

}  // namespace varnholm
