// The request models the backend reads, member by member, as the app must write them.
#include "tools/sandbox/BodySchema.h"

namespace varnholm::sandbox {

namespace schemas {
namespace {

// Stands above the schemas that use it, because objects in one file are initialised from top to
// bottom.
const std::vector<std::string> kPlatforms = {"ios", "android"};

// DevicePushToken is plain text rather than a Guid, which suits the hub's own tokens: they start
// with "desktop-". In the platform row, nullptr fills the place where other rows pass a nested
// schema, so that the list of choices can follow.
const Schema DeviceInfo{{
    {"Username", Kind::Text},
    {"UniqueDeviceToken", Kind::Guid},
    {"DevicePushToken", Kind::Text},
    {"DevicePlatform", Kind::Choice, false, false, nullptr, kPlatforms},
}};

// Used by Product and by ClickAndCollectLine, so a change here affects both kinds of order line.
const Schema DiscountDetails{{
    {"discountId", Kind::Int},
    {"discountText", Kind::Text},
    {"originalPrice", Kind::Int, true},
    {"discountStartTime", Kind::DateTime, true},
    {"discountEndTime", Kind::DateTime, true},
}};

// The braces nest three deep: the schema, its list of members, and each member.
const Schema ProductRow{{{"name", Kind::Text}, {"price", Kind::Int}, {"vatAmount", Kind::Int}}};

// Nested schemas are passed by address. They have to be defined above their users and live as long
// as those do, which namespace-level constants ensure.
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

// Wraps a whole Product beside its quantity. ToGoOrder and LoungeOrder share this form.
const Schema OrderLine{{{"quantity", Kind::Int}, {"product", Kind::Object, false, false, &Product}}};

// Unlike OrderLine this one is flat: the product's fields sit next to the quantity, with no nested
// Product.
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

// The same three keys that QrPicture::Json writes; renaming one means changing both places.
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

// Spelling changes within one model, from "validFrom" to "TotalPrice". Keys are the literal JSON
// names, so they must not be evened out.
const Schema PremiumLaneOrder{{
    {"validFrom", Kind::DateTime},
    {"validTo", Kind::DateTime},
    {"premiumLaneOrderNames", Kind::Array, false, false, &PremiumLanePassenger},
    {"TotalPrice", Kind::Int},
    {"TotalVat", Kind::Int},
    {"ShoppingFooter", Kind::Text},
}};

// washType takes one of three fixed words, listed in place because no other schema needs them.
const Schema CarWashOrder{{
    {"pickupDate", Kind::DateTime},
    {"washType", Kind::Choice, false, false, nullptr, {"Interior", "Exterior", "Combined"}},
    {"model", Kind::Text},
    {"licensePlate", Kind::Text},
    {"price", Kind::Int},
    {"ShoppingFooter", Kind::Text},
}};

const Schema MembershipInformation{{{"Number", Kind::Text}}};

// Returns a plain list instead of a schema so that it can still be extended: registration adds
// ClientId to these seven members, while the account update takes them as they are.
std::vector<Member> AccountMembers() {
    return {
        {"UserId", Kind::Int},    {"FirstNames", Kind::Text},  {"LastName", Kind::Text},
        {"Email", Kind::Text},    {"PhoneNumber", Kind::Text}, {"VehicleLicensePlateNumber", Kind::Text},
        {"Password", Kind::Text},
    };
}

// Takes the list by value, so the added member lands in this call's own copy, which then moves
// into the schema.
Schema WithClientId(std::vector<Member> members) {
    members.push_back({"ClientId", Kind::Text});
    return Schema{std::move(members)};
}

}  // namespace

// From here on the schemas lie outside the unnamed namespace, for use by other files. A
// namespace-level const is private to its file unless it is declared extern, so each one that
// others use needs such a declaration.
const Schema MyFlight{{{"flightTag", Kind::Text}}};
const Schema RegisterUserRequest = WithClientId(AccountMembers());
const Schema LoginUserRequest{{
    {"Email", Kind::Text},
    {"Password", Kind::Text},
    {"ClientId", Kind::Text},
    {"AppVersion", Kind::Text},
    {"MobileDevice", Kind::Object, false, false, &DeviceInfo},
}};
// Matches LoginUserRequest except that RefreshToken takes the place of Email and Password.
const Schema LoginRefreshRequest{{
    {"ClientId", Kind::Text},
    {"AppVersion", Kind::Text},
    {"RefreshToken", Kind::Text},
    {"MobileDevice", Kind::Object, false, false, &DeviceInfo},
}};
const Schema UpdateUserAccountRequest{AccountMembers()};
const Schema ChangePasswordRequest{{{"OldPassword", Kind::Text}, {"NewPassword", Kind::Text}}};
const Schema ForgotPasswordRequest{{{"username", Kind::Text}}};
// Carries the device fields at the top level, where the login requests nest them as MobileDevice.
const Schema UpdateAnonymousUserRequest{{
    {"UniqueDeviceToken", Kind::Guid},
    {"DevicePushToken", Kind::Text},
    {"DeviceArn", Kind::Text},
    {"DevicePlatform", Kind::Choice, false, false, nullptr, kPlatforms},
}};
// The route for push/register reads these three keys by name, so a renamed key has to change there
// too.
const Schema PushRegistrationRequest{{
    {"PushToken", Kind::Text},
    {"Platform", Kind::Choice, false, false, nullptr, kPlatforms},
    {"UserId", Kind::Text},
}};
// TopicId here and TopicName in the next schema carry the same value: the hub compares the two
// texts when it ends a subscription.
const Schema PushSubscriptionRequest{{{"EndpointArn", Kind::Text}, {"TopicId", Kind::Text}, {"UserId", Kind::Text}}};
const Schema PushUnsubscriptionRequest{{{"UserId", Kind::Text}, {"TopicName", Kind::Text}}};
const Schema PaymentCardChangeNameRequest{{{"CardName", Kind::Text}, {"TokenId", Kind::Int}}};
const Schema PaymentCardSetDefaultRequest{{{"TokenId", Kind::Int}}};
const Schema AddPromocodeRequest{{{"Promocode", Kind::Text}}};
// Each of the six kinds of order has its own member. The key "PreOrder" goes with the schema
// ToGoOrder; the other five keys match their schema's name.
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
// Shares the six nested order schemas with CreateOrderRequest, so a change to one of them applies
// to both. The members' last flag differs, true there and false here, which is why the rows are
// written out twice.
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
