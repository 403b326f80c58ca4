#pragma once

namespace varnholm::testing {

class AppDriver;

/// Logs the sandbox's demo traveller in through the backend, as the login screen would; false when
/// the sandbox refused. For journeys that start from a signed-in traveller.
bool LogInDemoTraveller(AppDriver& app, const char* password);

}  // namespace varnholm::testing
