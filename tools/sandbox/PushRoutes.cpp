/*
 * Connects the push endpoints of the sandbox's API to the PushHub in the backend. Each handler
 * first runs Check on the body and returns its refusal if there is one, then passes the texts to
 * the hub and wraps the result as JSON. The handlers hold the backend by reference, so it must
 * outlive the router's use of them.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/BodySchema.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/PushHub.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

namespace varnholm::sandbox {
namespace {

// Returns nothing when the body may be used, otherwise the 400 reply with the first problem found.
// The handlers dereference TextOf without a test, so this has to run first.
std::optional<Reply> Check(Call& call, const Schema& schema, const char* model) {
    const auto problems = CheckBody(call.json, schema);
    if (!problems.empty()) {
        return call.Reject(400, std::string(model) + ": " + problems.front());
    }
    for (const Member& member : schema.members) {
        // A missing text counts as an empty one here. Only top-level members of kind Text are
        // looked at.
        if (member.kind == Kind::Text && TextOf(call.json, member.key.c_str()).value_or("").empty()) {
            return call.Reject(400, std::string(model) + ": " + member.key + " is empty");
        }
    }
    return std::nullopt;
}

// The suffix is appended to the path: "Anonymous" gives "push/subscribeAnonymous". Both variants
// work on the same subscriptions.
void AddSubscriptions(Router& router, Backend& backend, const std::string& suffix) {
    router.Add(Port::Secure, "POST", "push/subscribe" + suffix, HeaderRule::Standard, BodyRule::Json,
               [&backend](Call& call) {
                   if (auto refused = Check(call, schemas::PushSubscriptionRequest, "PushSubscriptionRequest")) {
                       return *refused;
                   }
                   const auto subscription = backend.push.Subscribe(
                       *TextOf(call.json, "EndpointArn"), *TextOf(call.json, "TopicId"), *TextOf(call.json, "UserId"));
                   // The hub knows only endpoints made by push/register, so that call has to come
                   // first.
                   if (!subscription) {
                       return Reply::Error(404, "The endpoint is not registered.");
                   }
                   return Reply::Json(*subscription);
               });
    router.Add(
        Port::Secure, "POST", "push/unsubscribe" + suffix, HeaderRule::Standard, BodyRule::Json,
        [&backend](Call& call) {
            if (auto refused = Check(call, schemas::PushUnsubscriptionRequest, "PushUnsubscriptionRequest")) {
                return *refused;
            }
            // Having nothing to remove is no error: the reply is then a plain false. TopicName
            // must hold the text sent as TopicId when subscribing.
            return Reply::Json(backend.push.Unsubscribe(*TextOf(call.json, "UserId"), *TextOf(call.json, "TopicName")));
        });
}

}  // namespace

// Push registration and topic subscriptions, for accounts and anonymous devices alike.
void AddPushRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "POST", "push/register", HeaderRule::Standard, BodyRule::Json, [&backend](Call& call) {
        if (auto refused = Check(call, schemas::PushRegistrationRequest, "PushRegistrationRequest")) {
            return *refused;
        }
        const std::string endpoint = backend.push.Register(
            *TextOf(call.json, "PushToken"), *TextOf(call.json, "Platform"), *TextOf(call.json, "UserId"));
        return Reply::Json({{"EndpointArn", endpoint}});
    });
    AddSubscriptions(router, backend, "");
    AddSubscriptions(router, backend, "Anonymous");
}

}  // namespace varnholm::sandbox
