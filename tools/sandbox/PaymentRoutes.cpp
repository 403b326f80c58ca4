/*
 * Lists, renames and removes a user's stored cards, picks the default one and sends the user on to
 * the card form. Each route works on backend.wallet under the id of the calling user. Routes with
 * a JSON body first pass it through Check, so the wallet is not touched before the body fits its
 * schema.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/BodySchema.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

namespace varnholm::sandbox {
namespace {

// An empty result means the body fits and the route may go on; otherwise the caller returns the
// reply it holds. Only the first problem is reported, with the model name in front.
std::optional<Reply> Check(Call& call, const nlohmann::json& body, const Schema& schema, const char* model) {
    const auto problems = CheckBody(body, schema);
    if (!problems.empty()) {
        return call.Reject(400, std::string(model) + ": " + problems.front());
    }
    return std::nullopt;
}

Reply NoSuchCard(bool finnish) {
    return Reply::Error(404, Pick(finnish, "The card was not found.", "Korttia ei löytynyt."));
}

// Shared by the single and the list route, and expects a body that Check has already passed.
Reply Rename(Backend& backend, Call& call, const nlohmann::json& request) {
    const std::string name = TextOf(request, "CardName").value_or("");
    // The limit counts bytes of UTF-8, not letters: 51 times "ä" is 102 bytes and is refused. The
    // name is tested before the lookup, so a bad name gives 400 even for an unknown card.
    if (name.empty() || name.size() > 100) {
        return Reply::Error(400, Pick(call.Finnish(), "Give the card a name.", "Anna kortille nimi."));
    }
    Card* card = backend.wallet.Find(*call.userId, request.value("TokenId", 0));
    if (!card) {
        return NoSuchCard(call.Finnish());
    }
    // Find returns a pointer to the wallet's card, so this assignment is the whole change.
    card->name = name;
    return Reply::Empty();
}

}  // namespace

// Stored payment cards and the way to the hosted card form.
void AddPaymentRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "POST", "payment/AddCard", HeaderRule::Bearer, BodyRule::Empty, [&backend](Call& call) {
        const std::string session = backend.wallet.OpenSession(*call.userId);
        // 303 tells the client to fetch the Location with GET, although this call was a POST. The
        // session id in that address ties the form to the user who asked.
        Reply reply = Reply::Empty(303);
        reply.headers.push_back(
            {"Location", backend.plainBase + "gateway/card-form/" + session + "?lang=" + call.language});
        return reply;
    });

    router.Add(Port::Secure, "GET", "payment/GetCardDetails", HeaderRule::Bearer, BodyRule::Empty,
               [&backend](Call& call) {
                   // Made as an array from the start, so a user without cards gets [] and not
                   // null.
                   nlohmann::json list = nlohmann::json::array();
                   for (const Card& card : backend.wallet.Cards(*call.userId)) {
                       list.push_back(card.ToJson());
                   }
                   return Reply::Json(list);
               });

    router.Add(Port::Secure, "DELETE", "payment/DeleteCard/{id}", HeaderRule::Bearer, BodyRule::Empty,
               [&backend](Call& call) {
                   // An id that is no number becomes 0 through atoi, and a removal that fails is
                   // answered with 404.
                   const bool removed = backend.wallet.Remove(*call.userId, std::atoi(call.captures["id"].c_str()));
                   return removed ? Reply::Empty() : NoSuchCard(call.Finnish());
               });

    router.Add(Port::Secure, "POST", "payment/SetCardName", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
        if (auto refused =
                Check(call, call.json, schemas::PaymentCardChangeNameRequest, "PaymentCardChangeNameRequest")) {
            return *refused;
        }
        return Rename(backend, call, call.json);
    });

    router.Add(
        Port::Secure, "POST", "payment/SetCardNames", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
            if (!call.json.is_array()) {
                return call.Reject(400, "SetCardNames takes an array of PaymentCardChangeNameRequest");
            }
            // All entries are checked before the first rename, so a malformed third entry is
            // refused while the first two cards still have their old names.
            for (const nlohmann::json& request : call.json) {
                if (auto refused =
                        Check(call, request, schemas::PaymentCardChangeNameRequest, "PaymentCardChangeNameRequest")) {
                    return *refused;
                }
            }
            for (const nlohmann::json& request : call.json) {
                Reply reply = Rename(backend, call, request);
                // Stops at the first rename that is refused and passes its reply on. This relies
                // on Rename answering a success with status 200.
                if (reply.status != 200) {
                    return reply;
                }
            }
            return Reply::Empty();
        });

    router.Add(
        Port::Secure, "POST", "payment/SetDefaultCard", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
            if (auto refused =
                    Check(call, call.json, schemas::PaymentCardSetDefaultRequest, "PaymentCardSetDefaultRequest")) {
                return *refused;
            }
            // SetDefault reports failure with false, which becomes the same 404 as in the other
            // card routes.
            const bool done = backend.wallet.SetDefault(*call.userId, call.json.value("TokenId", 0));
            return done ? Reply::Empty() : NoSuchCard(call.Finnish());
        });
}

}  // namespace varnholm::sandbox
