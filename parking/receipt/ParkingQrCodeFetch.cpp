/*
 * Builds the request for a parking order's QR code as a chain: ask, check, log a failure, try
 * again. Nothing is asked until someone subscribes, and an unusable answer is treated like a
 * failed request.
 */
#include "parking/receipt/ParkingQrCodeFetch.h"

#include "parking/common/ParkingEnvironment.h"
#include "platform/rx/Defer.h"
#include "platform/rx/Do.h"
#include "platform/rx/Map.h"
#include "platform/rx/Retry.h"
#include "platform/rx/Take.h"
#include "platform/rx/Throw.h"
#include "services/models/Order.h"
#include "services/session/ErrorText.h"
#include "shell/util/Debug.h"

#include <chrono>
#include <stdexcept>

namespace varnholm {

rx::Observable<std::shared_ptr<QRCode>> FetchParkingQrCode(int orderId) {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // Both are needed, the clock for the pause between attempts. A lack of either reaches the
    // subscriber as an error, not as an exception from this call.
    if (!environment.order || !environment.clock) {
        return rx::Throw<std::shared_ptr<QRCode>>(std::make_exception_ptr(std::runtime_error("no order source")));
    }
    const auto fetch = environment.order;
    // Defer calls `fetch` anew for each attempt, and Take ends the attempt at its first answer.
    return rx::Defer([fetch, orderId] { return fetch(orderId) | rx::Take(1); }) |
           rx::Map([](const std::shared_ptr<Order>& order) {
               const auto code = order && order->ParkingOrder ? order->ParkingOrder->QrCode : nullptr;
               if (!code || !code->HasTexture()) {
                   // Thrown inside Map, this becomes an error of the chain, so an order without a
                   // picture is retried too. The logging stands before the retry and therefore
                   // sees the individual failures.
                   throw std::runtime_error("Received QR code data was null or invalid");
               }
               return code;
           }) |
           rx::DoOnError([](rx::Error error) {
               Debug::LogErrorFormat(
                   QStringLiteral(
                       "ParkingReceiptDetailsPresenter GetQRCode: Error while loading QR code: {0} - retrying"),
                   {ErrorText(error)});
           }) |
           rx::RetryWithDelay(*environment.clock, std::chrono::milliseconds(500), 3);
}

}  // namespace varnholm
