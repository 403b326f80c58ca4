#pragma once

namespace varnholm::testing {

class AppDriver;

/// Once the app's start-up requests have had their answers, logs the sandbox's demo traveller in
/// through the backend with the sandbox's demo password, as the login screen would; false when
/// the sandbox refused. For journeys that start from a signed-in traveller.
bool LogInDemoTraveller(AppDriver& app);

}  // namespace varnholm::testing
