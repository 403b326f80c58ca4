// varnholm-sandbox: the stand-in backend as a process for ./run and the smoke test.
#include "tools/sandbox/Sandbox.h"

#include <QFile>
#include <QSettings>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#ifndef VARNHOLM_SANDBOX_CONFIG
#define VARNHOLM_SANDBOX_CONFIG "sandbox.ini"
#endif

namespace {

void Usage() {
    std::cerr << "usage: varnholm-sandbox [--state DIR] [--config FILE] [--now ISO-8601] [--flights N]\n"
                 "                        [--token-lifetime SECONDS] [--language en|fi] [--server-identity NAME]\n"
                 "NAME: valid, intermediate, expired, not-yet-valid, wrong-host, unknown-authority, forged-issuer,\n"
                 "      revoked, non-authority-issuer, issuer-without-cert-sign, path-too-long\n";
}

std::optional<varnholm::sandbox::ServerIdentity> IdentityNamed(const std::string& name) {
    using varnholm::sandbox::ServerIdentity;
    static const std::map<std::string, ServerIdentity> names = {
        {"valid", ServerIdentity::Valid},
        {"intermediate", ServerIdentity::IntermediateChain},
        {"expired", ServerIdentity::Expired},
        {"not-yet-valid", ServerIdentity::NotYetValid},
        {"wrong-host", ServerIdentity::WrongHost},
        {"unknown-authority", ServerIdentity::UnknownAuthority},
        {"forged-issuer", ServerIdentity::ForgedIssuer},
        {"revoked", ServerIdentity::Revoked},
        {"non-authority-issuer", ServerIdentity::IssuedByNonAuthority},
        {"issuer-without-cert-sign", ServerIdentity::IssuerWithoutCertSign},
        {"path-too-long", ServerIdentity::PathTooLong},
    };
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

int main(int argc, char* argv[]) {
    using varnholm::sandbox::Sandbox;
    Sandbox::Options options;
    QString config = QStringLiteral(VARNHOLM_SANDBOX_CONFIG);
    int flights = 0;
    int tokenLifetime = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--state" && hasValue) {
            options.stateFolder = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--config" && hasValue) {
            config = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--now" && hasValue) {
            options.now = QDateTime::fromString(QString::fromLocal8Bit(argv[++i]), Qt::ISODateWithMs);
            if (!options.now.isValid()) {
                std::cerr << "varnholm-sandbox: --now needs an ISO 8601 date-time\n";
                return 2;
            }
        } else if (arg == "--flights" && hasValue) {
            flights = std::atoi(argv[++i]);
        } else if (arg == "--token-lifetime" && hasValue) {
            tokenLifetime = std::atoi(argv[++i]);
        } else if (arg == "--language" && hasValue) {
            options.language = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--server-identity" && hasValue) {
            const auto identity = IdentityNamed(argv[++i]);
            if (!identity) {
                Usage();
                return 2;
            }
            options.serverIdentity = *identity;
        } else {
            Usage();
            return 2;
        }
    }
    if (!QFile::exists(config)) {
        std::cerr << "varnholm-sandbox: no settings file " << config.toStdString() << "\n";
        return 2;
    }
    QSettings settings(config, QSettings::IniFormat);
    options.demoEmail = settings.value("demo/email", "demo@varnholm.example").toString().toStdString();
    options.demoPassword = settings.value("demo/password").toString().toStdString();
    const bool temporary = options.stateFolder.isEmpty();

    // Block the stop signals before any server thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Sandbox sandbox(options);
        if (flights > 0) {
            sandbox.SetFlightCount(flights);
        }
        if (tokenLifetime > 0) {
            sandbox.SetTokenLifetime(std::chrono::seconds(tokenLifetime));
        }
        std::cout << "Varnholm sandbox\n"
                  << "  backend   " << sandbox.BackendUrl().toString().toStdString() << "\n"
                  << "  web       " << sandbox.WebUrl().toString().toStdString() << "\n"
                  << "  control   " << sandbox.WebUrl().toString().toStdString() << "_sandbox/\n"
                  << "  demo      " << sandbox.DemoEmail() << " / " << sandbox.DemoPassword() << "\n"
                  << "  settings  " << sandbox.SettingsPath().toStdString() << "\n";
        if (temporary) {
            QFile file(sandbox.SettingsPath());
            if (file.open(QIODevice::ReadOnly)) {
                std::cout << "\n" << file.readAll().toStdString();
            }
        }
        std::cout << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        std::cout << "varnholm-sandbox: stopping" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "varnholm-sandbox: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
