/*
 * Assembles a loopback server with a plain and a secure port around one shared backend state, and
 * lets tests steer it. The constructor binds the ports, creates the authority, adds the routes and
 * the demo account, writes the settings and starts serving last; the order matters because each
 * stage needs results from earlier ones. The remaining methods forward to the parts held in Impl.
 * Those that change backend state take the backend's mutex, the same one the router uses for
 * locked routes.
 */
#include "tools/sandbox/Sandbox.h"

#include "tools/sandbox/Authority.h"
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/DemoAccount.h"
#include "tools/sandbox/HttpFront.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"
#include "tools/sandbox/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <thread>

namespace varnholm::sandbox {

// Members are destroyed in reverse order, so the front goes first, then the router, backend and
// authority, and last the clock, log, plan and push hub they were built with. Keep that order when
// adding a part.
struct Sandbox::Impl {
    Options options;
    // Set only when no state folder was given; destroying it removes the folder with the files in
    // it.
    std::unique_ptr<QTemporaryDir> temporary;
    QString folder;
    SandboxClock clock;
    RequestLog log;
    FaultPlan plan;
    PushHub push;
    std::unique_ptr<Authority> authority;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Router> router;
    std::unique_ptr<HttpFront> front;

    QString Path(const char* name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }
    void WriteFiles();
};

// Needs the folder, authority and backend in place, so it runs late in the constructor. A failed
// write throws and makes construction fail.
void Sandbox::Impl::WriteFiles() {
    QFile pem(Path("authority.pem"));
    if (!pem.open(QIODevice::WriteOnly | QIODevice::Truncate) || pem.write(authority->CertificatePem()) < 0) {
        throw std::runtime_error("sandbox: cannot write the authority file");
    }
    // Closing flushes the certificate to disk before the settings file that names it is written. A
    // reader that waits for settings.ini therefore finds the PEM file and the data folder already
    // there.
    pem.close();
    const QString dataFolder = Path("appdata");
    QDir().mkpath(dataFolder);
    const QString secure = QString::fromStdString(backend->secureBase);
    const QString plain = QString::fromStdString(backend->plainBase);
    // Both base addresses end in a slash, so the parts appended here start without one. The {0}
    // and {1} placeholders are written out literally; nothing here fills them in.
    const std::vector<std::pair<QString, QString>> values = {
        {"backend/url", secure},
        {"web/map", plain + "web/map/"},
        {"web/site", plain + "web/site/"},
        {"web/siteFinnish", plain + "web/site/?lang=fi"},
        {"web/termsOfUse", plain + "web/site/?lang={0}&page={1}"},
        {"web/termsOfUsePageEnglish", "terms-of-use"},
        {"web/termsOfUsePageFinnish", "kayttoehdot"},
        {"services/infoDesk", "svc-information-desk"},
        {"phone/customerService", "+358 20 555 0100"},
        {"phone/lostAndFound", "+358 20 555 0150"},
        {"phone/parking", "+358 20 555 0170"},
        {"security/authorities", Path("authority.pem")},
        {"app/dataFolder", dataFolder},
        {"app/language", options.language},
        {"gateway/url", secure + "gateway"},
        {"gateway/account", "sandbox-account"},
        {"gateway/merchant", "varnholm-airport"},
        {"gateway/keyId", "sandbox-key-1"},
        // A fresh secret every start: nothing secret is built into either side.
        {"gateway/secret", QString::fromStdString(NewToken())},
        // Read by the desktop push stand-in and by developers; the app's own settings ignore them.
        {"push/url", plain + "_sandbox/push/"},
        {"sandbox/control", plain + "_sandbox/"},
    };
    if (!WriteSettingsFile(Path("settings.ini"), values)) {
        throw std::runtime_error("sandbox: cannot write the settings file");
    }
}

Sandbox::Sandbox(Options options) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.options = std::move(options);
    // Checked before any folder is created or port bound, so this failure leaves nothing behind.
    if (d.options.demoPassword.empty()) {
        throw std::invalid_argument("sandbox: the demo account needs a password");
    }
    // Comes before the authority and the demo account are made, since both are given the clock's
    // current moment. An invalid value leaves the clock following the system.
    if (d.options.now.isValid()) {
        d.clock.Set(d.options.now);
    }
    if (d.options.stateFolder.isEmpty()) {
        d.temporary = std::make_unique<QTemporaryDir>();
        d.folder = d.temporary->path();
    } else {
        // Made absolute because paths built from it go into the settings file, where a relative
        // one would depend on the reader's working directory.
        d.folder = QDir(d.options.stateFolder).absolutePath();
        QDir().mkpath(d.folder);
    }

    // The server certificate names the revocation list on the plain port, so that port comes first.
    d.front = std::make_unique<HttpFront>(d.log, d.plan, d.clock);
    const int plainPort = d.front->BindPlain();
    const std::string plainBase = "http://127.0.0.1:" + std::to_string(plainPort) + "/";
    d.authority = std::make_unique<Authority>(plainBase + "crl/", d.clock.Now(), d.options.serverIdentity);
    // Binding needs the authority's certificate, key and chain, and yields the port number that
    // the backend's base address is built from.
    const int securePort =
        d.front->BindSecure(d.authority->ServerCertificate(), d.authority->ServerKey(), d.authority->ServerChain());
    // The backend goes by the host name that its certificate carries: the app matches names, not addresses.
    d.backend = std::make_unique<Backend>(d.clock, *d.authority, d.push,
                                          "https://localhost:" + std::to_string(securePort) + "/", plainBase);

    Backend& backend = *d.backend;
    d.router =
        std::make_unique<Router>(d.log, backend.mutex, [&backend](const std::string& token, const QDateTime& now) {
            // Takes no lock: for a locked route Router::Handle already holds this mutex, which is
            // not recursive, so locking it again here could deadlock.
            return backend.accounts.CheckAccess(token, now);
        });
    // The router takes the first match, so the order of these calls also decides which family wins
    // if two patterns fit the same path. All routes are added before Start, as the router's route
    // list has no lock of its own.
    AddInfoRoutes(*d.router, backend);
    AddFlightRoutes(*d.router, backend);
    AddAccountRoutes(*d.router, backend);
    AddShopRoutes(*d.router, backend);
    AddOrderRoutes(*d.router, backend);
    AddPaymentRoutes(*d.router, backend);
    AddParkingRoutes(*d.router, backend);
    AddPushRoutes(*d.router, backend);
    AddWebRoutes(*d.router, backend);
    AddControlRoutes(*d.router, backend, d.log, d.plan);
    SeedDemoAccount(backend, d.options.demoEmail, d.options.demoPassword, d.clock.Now());

    // Both ports are bound by now, so the addresses written to the settings are final.
    d.WriteFiles();
    d.front->Start(*d.router);
}

// Both calls run before impl_ is destroyed, so the router and backend still exist while the front
// stops.
Sandbox::~Sandbox() {
    impl_->push.Shutdown();
    impl_->front->Stop();
}

QUrl Sandbox::BackendUrl() const {
    return QUrl(QString::fromStdString(impl_->backend->secureBase));
}

QUrl Sandbox::WebUrl() const {
    return QUrl(QString::fromStdString(impl_->backend->plainBase));
}

QString Sandbox::SettingsPath() const {
    return impl_->Path("settings.ini");
}

QString Sandbox::AuthorityPath() const {
    return impl_->Path("authority.pem");
}

QByteArray Sandbox::AuthorityPem() const {
    return impl_->authority->CertificatePem();
}

QString Sandbox::StateFolder() const {
    return impl_->folder;
}

std::string Sandbox::DemoEmail() const {
    return impl_->options.demoEmail;
}

std::string Sandbox::DemoPassword() const {
    return impl_->options.demoPassword;
}

// Returns the live clock, not a copy: changes affect later requests, and the reference must not
// outlive the sandbox.
SandboxClock& Sandbox::Clock() {
    return impl_->clock;
}

std::vector<LoggedRequest> Sandbox::Requests() const {
    return impl_->log.Requests();
}

std::vector<Fault> Sandbox::Faults() const {
    return impl_->log.Faults();
}

int Sandbox::Count(const std::string& method, const std::string& path) const {
    return impl_->log.Count(method, path);
}

void Sandbox::ClearLog() {
    impl_->log.Clear();
}

void Sandbox::Inject(Injection injection) {
    impl_->plan.Add(std::move(injection));
}

void Sandbox::ClearInjections() {
    impl_->plan.Clear();
}

void Sandbox::Release(const std::string& path) {
    impl_->plan.Release(path);
}

// Polls every 2 ms. The count is tested before the deadline, so a zero timeout still checks once.
// The deadline uses the steady clock, so freezing or moving the sandbox's clock does not affect
// the wait.
bool Sandbox::WaitUntilHeld(int count, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (impl_->plan.HeldCount() < count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int Sandbox::SendPush(const PushMessage& message) {
    return impl_->push.Send(message);
}

std::string Sandbox::NewDeviceToken() {
    return impl_->push.NewDeviceToken();
}

void Sandbox::SetFlightCount(int flightsPerList) {
    std::lock_guard lock(impl_->backend->mutex);
    impl_->backend->flights.SetCount(flightsPerList);
}

void Sandbox::SetParkingMaintenance(bool on) {
    std::lock_guard lock(impl_->backend->mutex);
    impl_->backend->parkingMaintenance = on;
}

void Sandbox::SetNews(bool traffic, bool crisis) {
    // One lock covers both flags, so a handler on a locked route never sees one changed without
    // the other.
    std::lock_guard lock(impl_->backend->mutex);
    impl_->backend->trafficNews = traffic;
    impl_->backend->crisisNews = crisis;
}

void Sandbox::SetTokenLifetime(std::chrono::seconds lifetime) {
    std::lock_guard lock(impl_->backend->mutex);
    impl_->backend->accounts.SetAccessLifetime(lifetime);
}

void Sandbox::ExpireTokens() {
    std::lock_guard lock(impl_->backend->mutex);
    // Expiry is measured on the sandbox clock, which may be frozen or shifted from system time.
    impl_->backend->accounts.ExpireAccessTokens(impl_->clock.Now());
}

void Sandbox::RevokeServerCertificate() {
    impl_->authority->RevokeServerCertificate(impl_->clock.Now());
}

}  // namespace varnholm::sandbox
