#include "tools/sandbox/Authority.h"
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

namespace varnholm::sandbox {

// What the plain port serves to browsers and to the certificate verifier.
void AddWebRoutes(Router& router, Backend& backend) {
    // Fetched with a plain GET and no headers; its signature is the authority's.
    router.Add(
        Port::Plain, "GET", "crl/sandbox-authority.crl", HeaderRule::Open, BodyRule::Empty, [&backend](Call& call) {
            return Reply::Bytes(backend.authority.RevocationListDer(call.now).toStdString(), "application/pkix-crl");
        });
}

}  // namespace varnholm::sandbox
