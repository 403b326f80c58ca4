/*
 * Builds a login from the backend's demo credentials, sends it through the app's own API object
 * and hands a usable reply to the app's user service, whose logged-in state is the result. The
 * subscription's callbacks fill two locals, and the second wait watches those same locals.
 */
#include "tests/journeys/support/DemoLogin.h"

#include "account/login/LoginSubmission.h"
#include "app/BackendServices.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "tests/support/AppDriver.h"

namespace varnholm::testing {

bool LogInDemoTraveller(AppDriver& app) {
    (void)app.WaitUntilNetworkQuiet();  // a start-up request still out would race the login
    LoginSubmission login;
    login.email = QString::fromStdString(app.Backend().DemoEmail());
    login.password = QString::fromStdString(app.Backend().DemoPassword());
    login.clientId = QStringLiteral("journeys");
    login.appVersion = QStringLiteral("1.0.0");
    login.uniqueDeviceToken = QUuid::createUuid();
    std::shared_ptr<LoginUserResponse> reply;
    bool failed = false;
    const rx::Disposable request =
        app.Services()
            .Api()
            ->LoginUser(login.ToRequest())
            .Subscribe([&reply](const std::shared_ptr<LoginUserResponse>& answer) { reply = answer; },
                       [&failed](rx::Error) { failed = true; });
    app.WaitUntilNetworkQuiet([&] { return reply || failed; });
    // After an error, or a wait that ended without an answer, reply is still null, so this check
    // covers those cases as well as a refused login.
    if (!LoginSubmission::IsUsableReply(reply)) {
        return false;
    }
    // The access data is stamped with the app's clock, which the tests move, not with the system
    // time.
    app.Services().User()->Login(std::make_shared<UserAccessData>(*reply, app.Clock().UtcNow()), false);
    return app.Services().User()->IsLoggedIn().Value();
}

}  // namespace varnholm::testing
