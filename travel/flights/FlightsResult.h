#pragma once

#include "platform/rx/Observer.h"
#include "travel/common/TravelServices.h"

#include <memory>

namespace varnholm {

/// One result of a flight poll: a list, or the failure that stopped the poll. A failure travels as
/// a value so that the stream stays open for the next force-load.
template <class T>
struct PollResult {
    std::shared_ptr<const T> Value;
    rx::Error Failure;

    static PollResult Of(T value) { return {std::make_shared<const T>(std::move(value)), nullptr}; }
    static PollResult Failed(rx::Error error) { return {nullptr, std::move(error)}; }
    bool IsFailure() const { return Failure != nullptr; }
};

using FlightsResult = PollResult<FlightList>;

}  // namespace varnholm
