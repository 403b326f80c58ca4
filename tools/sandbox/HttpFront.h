#pragma once

#include "tools/sandbox/Router.h"

#include <memory>
#include <string>
#include <vector>

using X509 = struct x509_st;
using EVP_PKEY = struct evp_pkey_st;

namespace varnholm::sandbox {

class FaultPlan;
class RequestLog;
class SandboxClock;

/// The two loopback listeners: the HTTPS port of the backend and the plain HTTP port of pages and
/// control. Turns each request into a Call, applies any injected misbehaviour, asks the router and
/// logs the outcome. Requests run on the listeners' worker threads.
class HttpFront {
public:
    HttpFront(RequestLog& log, FaultPlan& plan, SandboxClock& clock);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    /// Binds the plain port on 127.0.0.1; returns it.
    int BindPlain();
    /// Binds the TLS port on 127.0.0.1 with this certificate, key and the certificates sent after
    /// it; returns the port.
    int BindSecure(X509* certificate, EVP_PKEY* key, const std::vector<X509*>& chain);
    /// Starts serving both ports through `router`, which must outlive Stop.
    void Start(Router& router);
    /// Stops both ports and waits for their threads.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnholm::sandbox
