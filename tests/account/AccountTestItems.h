/*
 * Builds small products, orders and UTC times for tests, with amounts in cents that a test can add
 * up by hand.
 */
#pragma once

#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "services/models/ProductModels.h"

#include <QTimeZone>

#include <memory>

namespace varnholm::test {

/// A product of kind P with a price and VAT in cents.
template <class P>
std::shared_ptr<P> MakeProduct(int id, const char* name, Cents price, Cents vat) {
    auto product = std::make_shared<P>();
    product->productId = id;
    product->name = QString::fromUtf8(name);
    product->price = price;
    product->vatAmount = vat;
    return product;
}

// Utc(15, 9) is 15 June 2026, 09:00 UTC. The day must be 1 to 30 and the hour 0 to 23, or Qt gives
// an invalid date or time.
inline QDateTime Utc(int day, int hour) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, 0), QTimeZone::utc());
}

inline std::shared_ptr<ParkingOrder> MakeReservation(Cents price, QDateTime start, QDateTime end) {
    auto order = std::make_shared<ParkingOrder>();
    order->ParkingHall = QStringLiteral("P2");
    order->Price = price;
    // The VAT is a fifth of the price, so 4500 cents carry 900.
    order->SetTotalVat(price / 5);
    order->StartTime = std::move(start);
    order->EndTime = std::move(end);
    return order;
}

// Both amounts are per passenger: two passengers at 1000 cents make a lane of 2000.
inline std::shared_ptr<PremiumLaneOrder> MakeLane(int passengers, Cents perPassenger, Cents vatPerPassenger) {
    auto lane = std::make_shared<PremiumLaneOrder>(perPassenger, vatPerPassenger);
    for (int i = 0; i < passengers; ++i) {
        // The first passenger alone gets true here; the others differ from it in nothing else.
        // With zero passengers the list stays empty.
        lane->PremiumLanePassengers.emplace_back(i == 0, QStringLiteral("Aino"), QStringLiteral("Virtanen"), QString());
    }
    return lane;
}

inline std::shared_ptr<CarWashOrder> MakeWash(Cents price, Cents vat) {
    auto wash = std::make_shared<CarWashOrder>();
    wash->WashType = CarWashType::Combined;
    wash->SetTotalPrice(price);
    wash->SetTotalVat(vat);
    return wash;
}

}  // namespace varnholm::test
