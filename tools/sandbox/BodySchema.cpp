#include "tools/sandbox/BodySchema.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <set>

namespace varnholm::sandbox {
namespace {

bool IsGuid(const std::string& text) {
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return guid.match(QString::fromStdString(text)).hasMatch();
}

bool IsUtcDateTime(const std::string& text) {
    const QString value = QString::fromStdString(text);
    const QDateTime parsed = QDateTime::fromString(value, Qt::ISODateWithMs);
    return parsed.isValid() && (value.endsWith('Z') || value.endsWith(QStringLiteral("+00:00")));
}

std::string Describe(const nlohmann::json& value) {
    return std::string(value.type_name());
}

void CheckMember(const nlohmann::json& value, const Member& member, const std::string& where,
                 std::vector<std::string>& problems) {
    const auto wrong = [&](const std::string& expected) {
        problems.push_back(where + ": expected " + expected + ", got " + Describe(value));
    };
    const bool nullAllowed =
        member.optional || member.kind == Kind::Text || member.kind == Kind::Object || member.kind == Kind::Array;
    if (value.is_null()) {
        if (!nullAllowed) {
            problems.push_back(where + ": null is not allowed here");
        }
        return;
    }
    switch (member.kind) {
    case Kind::Text:
        if (!value.is_string()) {
            wrong("text");
        }
        break;
    case Kind::Int:
        if (!value.is_number_integer()) {
            wrong("an integer");
        }
        break;
    case Kind::Bool:
        if (!value.is_boolean()) {
            wrong("true or false");
        }
        break;
    case Kind::Guid:
        if (!value.is_string() || !IsGuid(value.get<std::string>())) {
            wrong("a hyphenated GUID");
        }
        break;
    case Kind::DateTime:
        if (!value.is_string() || !IsUtcDateTime(value.get<std::string>())) {
            wrong("an ISO 8601 UTC date-time");
        }
        break;
    case Kind::Choice: {
        const bool known = value.is_string() && std::find(member.choices.begin(), member.choices.end(),
                                                          value.get<std::string>()) != member.choices.end();
        if (!known) {
            std::string list;
            for (const std::string& choice : member.choices) {
                list += (list.empty() ? "" : ", ") + ("\"" + choice + "\"");
            }
            wrong("one of " + list);
        }
        break;
    }
    case Kind::Object:
        if (!value.is_object()) {
            wrong("an object");
        } else if (member.nested) {
            auto nested = CheckBody(value, *member.nested, where);
            problems.insert(problems.end(), nested.begin(), nested.end());
        }
        break;
    case Kind::Array:
        if (!value.is_array()) {
            wrong("an array");
            break;
        }
        for (std::size_t i = 0; i < value.size() && member.nested; ++i) {
            auto nested = CheckBody(value[i], *member.nested, where + "[" + std::to_string(i) + "]");
            problems.insert(problems.end(), nested.begin(), nested.end());
        }
        break;
    }
}

}  // namespace

std::vector<std::string> CheckBody(const nlohmann::json& value, const Schema& schema, const std::string& where) {
    std::vector<std::string> problems;
    const std::string self = where.empty() ? "body" : where;
    if (!value.is_object()) {
        problems.push_back(self + ": expected an object, got " + Describe(value));
        return problems;
    }
    std::set<std::string> known;
    for (const Member& member : schema.members) {
        known.insert(member.key);
        const std::string path = (where.empty() ? "" : where + ".") + member.key;
        const auto found = value.find(member.key);
        if (found == value.end()) {
            if (!member.omittable) {
                problems.push_back(path + ": missing");
            }
            continue;
        }
        CheckMember(*found, member, path, problems);
    }
    for (const auto& [key, unused] : value.items()) {
        if (!known.count(key)) {
            problems.push_back((where.empty() ? "" : where + ".") + key + ": not a member of this model");
        }
    }
    return problems;
}

namespace schemas {
namespace {

const std::vector<std::string> kPlatforms = {"ios", "android"};

const Schema DeviceInfo{{
    {"Username", Kind::Text},
    {"UniqueDeviceToken", Kind::Guid},
    {"DevicePushToken", Kind::Text},
    {"DevicePlatform", Kind::Choice, false, false, nullptr, kPlatforms},
}};

const Schema DiscountDetails{{
    {"discountId", Kind::Int},
    {"discountText", Kind::Text},
    {"originalPrice", Kind::Int, true},
    {"discountStartTime", Kind::DateTime, true},
    {"discountEndTime", Kind::DateTime, true},
}};

const Schema ProductRow{{{"name", Kind::Text}, {"price", Kind::Int}, {"vatAmount", Kind::Int}}};

const Schema Product{{
    {"serviceId", Kind::Text},
    {"storeId", Kind::Text},
    {"storeName", Kind::Text},
    {"productId", Kind::Int},
    {"name", Kind::Text},
    {"description", Kind::Text},
    {"details", Kind::Text},
    {"image", Kind::Text},
    {"price", Kind::Int},
    {"vatAmount", Kind::Int},
    {"vatPercent", Kind::Int},
    {"productContents", Kind::Array, false, false, &ProductRow},
    {"discountDetails", Kind::Object, true, true, &DiscountDetails},
}};

const Schema OrderLine{{{"quantity", Kind::Int}, {"product", Kind::Object, false, false, &Product}}};

const Schema ClickAndCollectLine{{
    {"serviceId", Kind::Text},
    {"storeId", Kind::Text},
    {"storeName", Kind::Text},
    {"productId", Kind::Int},
    {"quantity", Kind::Int},
    {"description", Kind::Text},
    {"title", Kind::Text, false, true},
    {"price", Kind::Int},
    {"image", Kind::Text},
    {"discountDetails", Kind::Object, true, true, &DiscountDetails},
}};

const Schema ClickAndCollectOrder{{
    {"earliestPickupDateTime", Kind::DateTime},
    {"latestPickupDateTime", Kind::DateTime},
    {"clickAndCollectOrderDetails", Kind::Array, false, false, &ClickAndCollectLine},
}};

const Schema ToGoOrder{{
    {"status", Kind::Int},
    {"expirationDateTime", Kind::DateTime, false, true},
    {"activatedDateTime", Kind::DateTime, true, true},
    {"orderedProducts", Kind::Array, false, false, &OrderLine},
    {"activationDuration", Kind::Int},
}};

const Schema LoungeOrder{{
    {"visitStartTime", Kind::DateTime},
    {"visitEndTime", Kind::DateTime},
    {"orderedProducts", Kind::Array, false, false, &OrderLine},
}};

const Schema QrCode{{{"message", Kind::Text}, {"width", Kind::Int}, {"height", Kind::Int}}};

const Schema ParkingOrder{{
    {"startTime", Kind::DateTime},
    {"endTime", Kind::DateTime},
    {"actualEndTime", Kind::DateTime, true},
    {"parkingHall", Kind::Text},
    {"price", Kind::Int},
    {"campaignId", Kind::Text},
    {"licensePlate", Kind::Text},
    {"marketingPermission", Kind::Bool},
    {"qrCode", Kind::Object, false, false, &QrCode},
}};

const Schema PremiumLanePassenger{{
    {"isPrimary", Kind::Bool},
    {"firstNames", Kind::Text},
    {"lastName", Kind::Text},
    {"email", Kind::Text},
}};

const Schema PremiumLaneOrder{{
    {"validFrom", Kind::DateTime},
    {"validTo", Kind::DateTime},
    {"premiumLaneOrderNames", Kind::Array, false, false, &PremiumLanePassenger},
    {"TotalPrice", Kind::Int},
    {"TotalVat", Kind::Int},
    {"ShoppingFooter", Kind::Text},
}};

const Schema CarWashOrder{{
    {"pickupDate", Kind::DateTime},
    {"washType", Kind::Choice, false, false, nullptr, {"Interior", "Exterior", "Combined"}},
    {"model", Kind::Text},
    {"licensePlate", Kind::Text},
    {"price", Kind::Int},
    {"ShoppingFooter", Kind::Text},
}};

const Schema MembershipInformation{{{"Number", Kind::Text}}};

std::vector<Member> AccountMembers() {
    return {
        {"UserId", Kind::Int},    {"FirstNames", Kind::Text},  {"LastName", Kind::Text},
        {"Email", Kind::Text},    {"PhoneNumber", Kind::Text}, {"VehicleLicensePlateNumber", Kind::Text},
        {"Password", Kind::Text},
    };
}

Schema WithClientId(std::vector<Member> members) {
    members.push_back({"ClientId", Kind::Text});
    return Schema{std::move(members)};
}

}  // namespace

const Schema MyFlight{{{"flightTag", Kind::Text}}};
const Schema RegisterUserRequest = WithClientId(AccountMembers());
const Schema LoginUserRequest{{
    {"Email", Kind::Text},
    {"Password", Kind::Text},
    {"ClientId", Kind::Text},
    {"AppVersion", Kind::Text},
    {"MobileDevice", Kind::Object, false, false, &DeviceInfo},
}};
const Schema LoginRefreshRequest{{
    {"ClientId", Kind::Text},
    {"AppVersion", Kind::Text},
    {"RefreshToken", Kind::Text},
    {"MobileDevice", Kind::Object, false, false, &DeviceInfo},
}};
const Schema UpdateUserAccountRequest{AccountMembers()};
const Schema ChangePasswordRequest{{{"OldPassword", Kind::Text}, {"NewPassword", Kind::Text}}};
const Schema ForgotPasswordRequest{{{"username", Kind::Text}}};
const Schema UpdateAnonymousUserRequest{{
    {"UniqueDeviceToken", Kind::Guid},
    {"DevicePushToken", Kind::Text},
    {"DeviceArn", Kind::Text},
    {"DevicePlatform", Kind::Choice, false, false, nullptr, kPlatforms},
}};
const Schema PushRegistrationRequest{{
    {"PushToken", Kind::Text},
    {"Platform", Kind::Choice, false, false, nullptr, kPlatforms},
    {"UserId", Kind::Text},
}};
const Schema PushSubscriptionRequest{{{"EndpointArn", Kind::Text}, {"TopicId", Kind::Text}, {"UserId", Kind::Text}}};
const Schema PushUnsubscriptionRequest{{{"UserId", Kind::Text}, {"TopicName", Kind::Text}}};
const Schema PaymentCardChangeNameRequest{{{"CardName", Kind::Text}, {"TokenId", Kind::Int}}};
const Schema PaymentCardSetDefaultRequest{{{"TokenId", Kind::Int}}};
const Schema AddPromocodeRequest{{{"Promocode", Kind::Text}}};
const Schema CreateOrderRequest{{
    {"PaymentTokenId", Kind::Int},
    {"TotalPrice", Kind::Int},
    {"TotalVat", Kind::Int},
    {"MembershipInformation", Kind::Object, false, true, &MembershipInformation},
    {"ClickAndCollectOrder", Kind::Object, false, true, &ClickAndCollectOrder},
    {"PreOrder", Kind::Object, false, true, &ToGoOrder},
    {"LoungeOrder", Kind::Object, false, true, &LoungeOrder},
    {"ParkingOrder", Kind::Object, false, true, &ParkingOrder},
    {"PremiumLaneOrder", Kind::Object, false, true, &PremiumLaneOrder},
    {"CarWashOrder", Kind::Object, false, true, &CarWashOrder},
}};
const Schema Order{{
    {"OrderId", Kind::Int},
    {"OrderReference", Kind::Text},
    {"PaymentTokenId", Kind::Int},
    {"Username", Kind::Text},
    {"FirstNames", Kind::Text},
    {"LastName", Kind::Text},
    {"OrderStatus", Kind::Int},
    {"DateCreated", Kind::DateTime},
    {"ValidUntil", Kind::DateTime},
    {"SortDateTime", Kind::DateTime},
    {"TotalPrice", Kind::Int},
    {"TotalVat", Kind::Int},
    {"ClickAndCollectOrder", Kind::Object, false, false, &ClickAndCollectOrder},
    {"ParkingOrder", Kind::Object, false, false, &ParkingOrder},
    {"PremiumLaneOrder", Kind::Object, false, false, &PremiumLaneOrder},
    {"PreOrder", Kind::Object, false, false, &ToGoOrder},
    {"LoungeOrder", Kind::Object, false, false, &LoungeOrder},
    {"CarWashOrder", Kind::Object, false, false, &CarWashOrder},
}};

}  // namespace schemas
}  // namespace varnholm::sandbox
