#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace varnholm::sandbox {

/// The kinds of value a request member may hold, by the backend's wire rules.
enum class Kind {
    Text,      // a string; null allowed
    Int,       // an integer; never null
    Bool,      // true or false; never null
    Guid,      // the 36-character hyphenated text; never null
    DateTime,  // ISO 8601 in UTC; never null unless the member is optional
    Object,    // a nested object checked by `nested`; null allowed
    Array,     // an array whose objects are checked by `nested` (when given); null allowed
    Choice,    // a string from `choices`; never null
};

/// One member of a request body.
struct Member {
    std::string key;
    Kind kind;
    bool optional = false;   // a null is allowed for kinds that otherwise refuse it
    bool omittable = false;  // the writer leaves it out when absent
    const struct Schema* nested = nullptr;
    std::vector<std::string> choices = {};
};

/// The members of one request model. Keys are compared exactly, as the app writes them.
struct Schema {
    std::vector<Member> members;
};

/// Everything wrong with `value` as an instance of `schema`; empty when it fits. `where` prefixes
/// each problem with the member path.
std::vector<std::string> CheckBody(const nlohmann::json& value, const Schema& schema, const std::string& where = "");

/// The request models the backend reads, one schema each.
namespace schemas {
extern const Schema MyFlight;
extern const Schema RegisterUserRequest;
extern const Schema LoginUserRequest;
extern const Schema LoginRefreshRequest;
extern const Schema UpdateUserAccountRequest;
extern const Schema ChangePasswordRequest;
extern const Schema ForgotPasswordRequest;
extern const Schema UpdateAnonymousUserRequest;
extern const Schema PushRegistrationRequest;
extern const Schema PushSubscriptionRequest;
extern const Schema PushUnsubscriptionRequest;
extern const Schema PaymentCardChangeNameRequest;
extern const Schema PaymentCardSetDefaultRequest;
extern const Schema AddPromocodeRequest;
extern const Schema CreateOrderRequest;
extern const Schema Order;
}  // namespace schemas

}  // namespace varnholm::sandbox
