/*
 * Describes what the app sends at checkout and what comes back when the payment is refused. A
 * request names a payment token, the totals and one optional pointer for each kind of order.
 * Nothing here adds up the parts, so whoever fills the request must set totals that match them. A
 * refusal carries a message and a code, whose JSON names come from the table at the end.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "services/models/CarWashOrder.h"
#include "services/models/Cents.h"
#include "services/models/ClickAndCollectOrder.h"
#include "services/models/LoungeOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "services/models/ToGoOrder.h"

#include <QString>

#include <memory>

namespace varnholm {

struct MembershipInformation {
    QString Number;  // the airline loyalty membership number

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Number", self.Number);
    }
};

/// The checkout request: the parts to buy and the card to pay with.
struct CreateOrderRequest {
    int PaymentTokenId = 0;
    Cents TotalPrice = 0;
    Cents TotalVat = 0;
    // The type is written with its namespace because the member takes the same name and hides it
    // inside the struct; the other members named after their type do likewise.
    std::shared_ptr<varnholm::MembershipInformation> MembershipInformation;
    std::shared_ptr<varnholm::ClickAndCollectOrder> ClickAndCollectOrder;
    std::shared_ptr<ToGoOrder> PreOrder;
    std::shared_ptr<varnholm::LoungeOrder> LoungeOrder;
    std::shared_ptr<varnholm::ParkingOrder> ParkingOrder;
    std::shared_ptr<varnholm::PremiumLaneOrder> PremiumLaneOrder;
    std::shared_ptr<varnholm::CarWashOrder> CarWashOrder;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        using json::Field;
        v("PaymentTokenId", self.PaymentTokenId);
        v("TotalPrice", self.TotalPrice);
        v("TotalVat", self.TotalVat);
        // From here on the entries are pointers that may be null, so each is marked to be left out
        // when absent; the three numbers above carry no such mark.
        v("MembershipInformation", self.MembershipInformation, Field::OmitWhenAbsent);
        v("ClickAndCollectOrder", self.ClickAndCollectOrder, Field::OmitWhenAbsent);
        v("PreOrder", self.PreOrder, Field::OmitWhenAbsent);
        v("LoungeOrder", self.LoungeOrder, Field::OmitWhenAbsent);
        v("ParkingOrder", self.ParkingOrder, Field::OmitWhenAbsent);
        v("PremiumLaneOrder", self.PremiumLaneOrder, Field::OmitWhenAbsent);
        v("CarWashOrder", self.CarWashOrder, Field::OmitWhenAbsent);
    }
};

/// Why a payment was refused; named apart from the failure's member of the same name.
enum class PaymentErrorCode { PaymentFailed = 0, LoungeFull = 1 };

/// The body of a refused payment.
struct PaymentFailure {
    QString Message;
    // A failure created without a code counts as the general refusal.
    PaymentErrorCode ErrorCode = PaymentErrorCode::PaymentFailed;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Message", self.Message);
        v("ErrorCode", self.ErrorCode);
    }
};

}  // namespace varnholm

// This specialisation must be seen before anything uses the names of PaymentErrorCode, so keep it
// in the header that declares the enum.
template <>
struct varnholm::json::EnumNames<varnholm::PaymentErrorCode> {
    static constexpr std::array entries{
        EnumEntry<PaymentErrorCode>{PaymentErrorCode::PaymentFailed, "PaymentFailed", "Unknown"},
        EnumEntry<PaymentErrorCode>{PaymentErrorCode::LoungeFull, "LoungeFull", "MaximumOrderLimitReached"},
    };
};
