#pragma once

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>

namespace varnholm::sandbox {

/// The airport's departures and arrivals over three days (yesterday, today and tomorrow by the
/// sandbox clock), made the same way for the same day, with remarks that follow "now": departed and
/// landed flights behind it, boarding and approaching ones around it, and every remark code ahead.
class FlightBoard {
public:
    /// How many flights each list holds; 0 returns to the usual day's traffic.
    void SetCount(int flightsPerList) { count_ = flightsPerList; }
    int Count() const;

    /// The departures list as "airports/qev/departures/utc" answers it.
    nlohmann::json Departures(const QDateTime& now, bool finnish) const;
    /// The arrivals list as "airports/qev/arrivals/utc" answers it.
    nlohmann::json Arrivals(const QDateTime& now, bool finnish) const;
    /// A followed flight in the combined form of "myflights", or nothing when no flight has the tag.
    std::optional<nlohmann::json> Followed(const std::string& tag, const QDateTime& now, bool finnish) const;
    /// The followed flights of these tags that are on the boards, departures first.
    nlohmann::json Followed(const std::set<std::string>& tags, const QDateTime& now, bool finnish) const;

    /// The remark codes the boards use; every one of them appears on a default board.
    static const std::vector<std::string>& RemarkCodes();

private:
    nlohmann::json Build(bool departures, const QDateTime& now, bool finnish) const;

    int count_ = 0;
};

}  // namespace varnholm::sandbox
