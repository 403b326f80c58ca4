#pragma once

namespace varnholm::sandbox {

class Router;
class RequestLog;
class FaultPlan;
struct Backend;

/// Each family of paths adds its routes to the router; the handlers keep a reference to the
/// backend state and run with its mutex held.
void AddInfoRoutes(Router& router, Backend& backend);
void AddFlightRoutes(Router& router, Backend& backend);
void AddAccountRoutes(Router& router, Backend& backend);
void AddShopRoutes(Router& router, Backend& backend);
void AddOrderRoutes(Router& router, Backend& backend);
void AddPaymentRoutes(Router& router, Backend& backend);
void AddParkingRoutes(Router& router, Backend& backend);
void AddPushRoutes(Router& router, Backend& backend);
void AddWebRoutes(Router& router, Backend& backend);
void AddControlRoutes(Router& router, Backend& backend, RequestLog& log, FaultPlan& plan);

}  // namespace varnholm::sandbox
