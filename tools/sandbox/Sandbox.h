#pragma once

#include "tools/sandbox/Authority.h"
#include "tools/sandbox/FaultPlan.h"
#include "tools/sandbox/PushHub.h"
#include "tools/sandbox/RequestLog.h"
#include "tools/sandbox/SandboxClock.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace varnholm::sandbox {

/// The stand-in for the operator's backend, on loopback: HTTPS for the backend's paths under an
/// authority made at start, plain HTTP for web pages, pictures, the revocation list and the control
/// paths. Start one per test (or per process); the destructor stops it.
class Sandbox {
public:
    struct Options {
        /// Where settings.ini, the authority's PEM file and the app's data folder go; empty for a
        /// new temporary folder that is removed with the sandbox.
        QString stateFolder;
        /// The demo account's password; it is printed at start, never built into the app.
        std::string demoPassword;
        std::string demoEmail = "demo@varnholm.example";
        /// A moment to freeze the clock at; invalid to follow the system clock.
        QDateTime now;
        /// The app's language written into the settings file.
        QString language = QStringLiteral("en");
        /// The chain the HTTPS port presents; the others let tests prove that a client refuses them.
        ServerIdentity serverIdentity = ServerIdentity::Valid;
    };

    explicit Sandbox(Options options);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// The backend's base address, ending in "/".
    QUrl BackendUrl() const;
    /// The plain HTTP base address of pages, pictures and control paths, ending in "/".
    QUrl WebUrl() const;
    /// The settings file written for the app.
    QString SettingsPath() const;
    /// The authority's certificate as a PEM file, also named by the settings file.
    QString AuthorityPath() const;
    QByteArray AuthorityPem() const;
    QString StateFolder() const;
    std::string DemoEmail() const;
    std::string DemoPassword() const;

    /// The sandbox's clock; set it to the test's clock so tokens and flights follow it.
    SandboxClock& Clock();

    /// Every request received so far (control paths excepted), oldest first.
    std::vector<LoggedRequest> Requests() const;
    /// Every client mistake caught so far; a clean run has none.
    std::vector<Fault> Faults() const;
    /// How many requests of `method` reached `path` (no leading "/", no query).
    int Count(const std::string& method, const std::string& path) const;
    void ClearLog();

    /// Makes requests misbehave; see Injection.
    void Inject(Injection injection);
    void ClearInjections();
    /// Lets held requests of `path` ("*" for all) go on.
    void Release(const std::string& path);
    /// Waits (up to `timeout`) until at least `count` requests are held; true when they are.
    bool WaitUntilHeld(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    /// Queues a notification for the push stand-in; returns how many devices it reaches.
    int SendPush(const PushMessage& message);
    /// A new device token for a desktop push stand-in, as the push service would hand out.
    std::string NewDeviceToken();

    /// Sets how many flights each list holds (0 for the usual traffic).
    void SetFlightCount(int flightsPerList);
    /// Switches parking booking in the app into maintenance, or back.
    void SetParkingMaintenance(bool on);
    /// Sets how long new access tokens live.
    /// Which posts the crisis-news list carries from now on.
    void SetNews(bool traffic, bool crisis);
    void SetTokenLifetime(std::chrono::seconds lifetime);
    /// Ends every access token handed out so far.
    void ExpireTokens();
    /// Lists the server certificate as revoked in its issuer's revocation list.
    void RevokeServerCertificate();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnholm::sandbox
