#include "tests/journeys/support/RandomTraveller.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::RandomTraveller;
using testing::TravellerStart;
using testing::WholeApp;

/// A number from the environment, for the long runs that a developer starts by hand.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// The seeds to walk: VARNHOLM_TRAVELLER_SEED alone, or as many as VARNHOLM_TRAVELLER_SEEDS asks
/// for from there; by default one of each kind of start.
std::vector<std::uint32_t> Seeds() {
    const int first = FromEnvironment("VARNHOLM_TRAVELLER_SEED", -1);
    if (first < 0) {
        return {1, 2, 3, 4};
    }
    std::vector<std::uint32_t> seeds;
    for (int seed = first; seed < first + std::max(1, FromEnvironment("VARNHOLM_TRAVELLER_SEEDS", 1)); ++seed) {
        seeds.push_back(std::uint32_t(seed));
    }
    return seeds;
}

// Named for the web pages it reaches (the map, the hand-offs), so that it runs with the web engine's
// sanitizer settings.
TEST(RandomTravellerJourney, AnythingInAnyOrderThroughScreensAndWebPagesLeavesAWorkingApp) {
    const int steps = FromEnvironment("VARNHOLM_TRAVELLER_STEPS", 120);
    for (const std::uint32_t seed : Seeds()) {
        const TravellerStart start = RandomTraveller::StartFor(seed);
        AppDriver app(WholeApp{.firstRun = start == TravellerStart::FirstRun});
        RandomTraveller traveller(app, seed);
        const QString begun = traveller.Begin(start);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", from " + begun.toStdString());
        int walked = 0;
        for (; walked < steps && !::testing::Test::HasFailure(); ++walked) {
            SCOPED_TRACE("step " + std::to_string(walked));
            traveller.Step();
            if (walked % 25 == 24) {
                testing::ExpectSomethingShown(app);
            }
        }
        std::printf("seed %u: %d steps from %s\n", seed, walked, qPrintable(begun));
        if (!::testing::Test::HasFailure()) {
            testing::ExpectARecoverableScreen(app);
        }
        for (const auto& fault : app.Backend().Faults()) {
            ADD_FAILURE() << "the backend refused " << fault.method << " " << fault.target << ": " << fault.reason;
        }
    }
}

}  // namespace
}  // namespace varnholm
