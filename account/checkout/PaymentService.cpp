/*
 * Turns the cart into one order request and wraps its payment in an observable. ProcessOrder
 * builds the request and sends the pre-payment events when it is called; the backend work waits
 * for a subscription, which creates a PaymentRun and forwards its result. A refused payment
 * therefore arrives as a value with IsSuccess false, followed by completion, not as a stream
 * error.
 */
#include "account/checkout/PaymentService.h"

#include "account/cart/ShoppingCart.h"
#include "account/checkout/PaymentRun.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "shell/util/Debug.h"

namespace varnholm {

PaymentService::PaymentService(PaymentBackend backend) : backend_(std::move(backend)) {}

// Sorts the cart items by their dynamic type into the parts of the request. Parking, lane and wash
// have one slot apiece, where a later item of the same type replaces an earlier one; lounge lines
// are collected into a list. The orders are shared with the cart, not copied.
CreateOrderRequest PaymentService::BuildRequest(const ShoppingCart& cart, int cardTokenId) {
    CreateOrderRequest request;
    request.MembershipInformation = cart.MembershipInformation;
    std::vector<std::shared_ptr<OrderDetails<LoungeProduct>>> loungeLines;
    for (const auto& item : cart.Products()) {
        if (const auto* line = dynamic_cast<const ShoppingCartShopProduct*>(item.get())) {
            // Click-and-collect and pre-order lines have no order part yet: nothing opens checkout for them.
            if (auto lounge = std::dynamic_pointer_cast<LoungeProduct>(line->Product)) {
                auto detail = std::make_shared<OrderDetails<LoungeProduct>>();
                detail->quantity = line->Quantity;
                detail->product = std::move(lounge);
                loungeLines.push_back(std::move(detail));
            }
        } else if (auto parking = std::dynamic_pointer_cast<ParkingOrder>(item)) {
            request.ParkingOrder = std::move(parking);
        } else if (auto lane = std::dynamic_pointer_cast<PremiumLaneOrder>(item)) {
            request.PremiumLaneOrder = std::move(lane);
        } else if (auto wash = std::dynamic_pointer_cast<CarWashOrder>(item)) {
            request.CarWashOrder = std::move(wash);
        } else {
            // A null item fails the casts above and ends here too, logged as null.
            Debug::LogErrorFormat(QStringLiteral("Item {0} in shopping cart is not a known type and was not processed"),
                                  {item ? item->ShoppingHeader() : QStringLiteral("null")});
        }
    }
    // Stays null without lounge lines, since the analytics treat a set LoungeOrder as a lounge
    // purchase. Visit times come from the cart, not from the lines.
    if (!loungeLines.empty()) {
        request.LoungeOrder = std::make_shared<LoungeOrder>();
        request.LoungeOrder->visitStartTime = cart.StartTime.Value();
        request.LoungeOrder->visitEndTime = cart.EndTime.Value();
        request.LoungeOrder->orderDetails = std::move(loungeLines);
    }
    request.PaymentTokenId = cardTokenId;
    request.TotalPrice = cart.TotalPrice.Value();
    request.TotalVat = cart.TotalVAT;
    return request;
}

void PaymentService::SendPrePaymentEvents(const CreateOrderRequest& request, Cents cartTotal) const {
    AnalyticsManager* analytics = backend_.analytics.get();
    if (!analytics) {
        return;
    }
    if (request.ParkingOrder) {
        analytics->ParkingPaymentConfirmed(int(cartTotal));
    }
    if (request.PremiumLaneOrder && !request.PremiumLaneOrder->PremiumLanePassengers.empty()) {
        analytics->PremiumLanePassengersEntered(int(request.PremiumLaneOrder->PremiumLanePassengers.size()));
    }
    if (request.CarWashOrder) {
        analytics->CarWashChosen(WashTypeName(request.CarWashOrder->WashType));
    }
    if (request.LoungeOrder) {
        analytics->LoungePaymentConfirmed(int(cartTotal));
    }
}

rx::Observable<PaymentResult> PaymentService::ProcessOrder(const ShoppingCart& cart, int cardTokenId) {
    auto request = std::make_shared<const CreateOrderRequest>(BuildRequest(cart, cardTokenId));
    SendPrePaymentEvents(*request, cart.TotalPrice.Value());
    const PaymentBackend backend = backend_;
    // Captures copies of the backend and the request instead of this, so the observable may
    // outlive the service.
    return rx::Observable<PaymentResult>::Create([backend, request](rx::Emitter<PaymentResult> out) {
        auto run = std::make_shared<PaymentRun>(backend, request);
        run->Start([out](const PaymentResult& result) {
            out.OnNext(result);
            out.OnCompleted();
        });
        // Unsubscribing only stops the listening: the order is still created and completed.
        return rx::Disposable([weak = std::weak_ptr<PaymentRun>(run)] {
            // The run owns itself until Finish; a weak reference here does not prolong that, and
            // after the outcome there is nothing left to detach.
            if (const auto alive = weak.lock()) {
                alive->Detach();
            }
        });
    });
}

}  // namespace varnholm
