#pragma once

#include "tools/sandbox/Sandbox.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QTimeZone>

#include <memory>
#include <optional>
#include <string>

namespace varnholm::sandbox::testing {

/// A plain HTTPS client for the sandbox's tests: it trusts only the sandbox's authority and sends
/// the headers each test asks for.
class SandboxClient {
public:
    struct Answer {
        int status = 0;  // 0 when no answer came
        std::string body;
        httplib::Headers headers;
        nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
    };

    explicit SandboxClient(Sandbox& sandbox)
        : sandbox_(sandbox),
          secure_(sandbox.BackendUrl().host().toStdString(), sandbox.BackendUrl().port()),
          plain_(sandbox.WebUrl().host().toStdString(), sandbox.WebUrl().port()) {
        secure_.set_ca_cert_path(sandbox.AuthorityPath().toStdString().c_str());
        secure_.enable_server_certificate_verification(true);
        secure_.set_keep_alive(false);
        secure_.set_read_timeout(60, 0);
    }

    /// The standard header set of the backend client.
    static httplib::Headers Standard(const std::string& language = "en") {
        return {{"Content-Type", "application/json"}, {"Accept-Language", language}};
    }
    static httplib::Headers Bearer(const std::string& token) {
        httplib::Headers headers = Standard();
        headers.emplace("Authorization", "bearer " + token);
        return headers;
    }

    Answer Send(const std::string& method, const std::string& path, const httplib::Headers& headers,
                const std::string& body = "") {
        return Wrap(Request(secure_, method, "/" + path, headers, body));
    }
    Answer Get(const std::string& path, const httplib::Headers& headers = Standard()) {
        return Send("GET", path, headers);
    }
    Answer Post(const std::string& path, const nlohmann::json& body, const httplib::Headers& headers = Standard()) {
        return Send("POST", path, headers, body.dump());
    }
    /// A request to the plain port (pages, pictures, control paths).
    Answer Plain(const std::string& method, const std::string& path, const std::string& body = "") {
        return Wrap(Request(plain_, method, "/" + path, {}, body));
    }

    /// Logs the demo traveller in and returns the token reply.
    nlohmann::json LogIn() {
        const nlohmann::json device = {{"Username", nullptr},
                                       {"UniqueDeviceToken", DeviceId()},
                                       {"DevicePushToken", nullptr},
                                       {"DevicePlatform", "android"}};
        return Post("account/Login", {{"Email", sandbox_.DemoEmail()},
                                      {"Password", sandbox_.DemoPassword()},
                                      {"ClientId", DeviceId()},
                                      {"AppVersion", "1.0.0"},
                                      {"MobileDevice", device}})
            .Json();
    }

    static std::string DeviceId() { return "3f2504e0-4f89-41d3-9a0c-0305e82c3301"; }

private:
    template <typename Client>
    static httplib::Result Request(Client& client, const std::string& method, const std::string& path,
                                   const httplib::Headers& headers, const std::string& body) {
        if (method == "GET") {
            return client.Get(path.c_str(), headers);
        }
        if (method == "DELETE") {
            return client.Delete(path.c_str(), headers);
        }
        if (method == "PUT") {
            return client.Put(path.c_str(), headers, body, "");
        }
        // The headers alone decide the content type, so that a test can leave it out.
        return client.Post(path.c_str(), headers, body, "");
    }

    static Answer Wrap(const httplib::Result& result) {
        if (!result) {
            return {};
        }
        return {result->status, result->body, result->headers};
    }

    Sandbox& sandbox_;
    httplib::SSLClient secure_;
    httplib::Client plain_;
};

/// Sandbox options for a test: a fixed clock and a throwaway password.
inline Sandbox::Options TestOptions() {
    Sandbox::Options options;
    options.demoPassword = "Test-Password-1";
    options.now = QDateTime(QDate(2026, 6, 15), QTime(9, 0), QTimeZone::utc());
    return options;
}

}  // namespace varnholm::sandbox::testing
