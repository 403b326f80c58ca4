/*
 * Turns calls about user actions into analytics events and passes them to each registered sink.
 * Most methods build one AnalyticsEvent and hand it to Send at once; the two searches go through
 * Debounce, which sends after a quiet period. Completed orders take another path, SendTransaction,
 * which delivers the purchased items first and the transaction after them. The sinks are created
 * in the constructor and called in the order they were added.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/AnalyticsSdkService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace varnholm {
namespace {

// Categories and actions used by several events are kept here so that their spelling stays the
// same across those events; sinks receive these strings as they are.
const QString kMyFlights = QStringLiteral("My Flights");
const QString kShoppingCart = QStringLiteral("Shopping Cart");
const QString kParking = QStringLiteral("Parking");
const QString kPayment = QStringLiteral("payment");
const QString kCard = QStringLiteral("Card");
const QString kSignUp = QStringLiteral("Sign Up");
const QString kMap = QStringLiteral("Map");
const QString kOffers = QStringLiteral("Offers");

// The store comes first, although callers take the product first: product "Tea" from store "North"
// gives "North / Tea". Both values go into one arg() call, so a percent sign followed by a digit
// in a name is not taken for a placeholder.
QString ProductLabel(const QString& storeName, const QString& productName) {
    return QStringLiteral("%1 / %2").arg(storeName, productName);
}

// The whole duration in milliseconds, as far as an integer parameter holds it.
int Milliseconds(std::chrono::milliseconds duration) {
    // Clamping happens in 64 bits, before the conversion to int. A negative duration becomes 0,
    // and 3,000,000,000 ms becomes 2,147,483,647 instead of overflowing.
    return int(std::clamp<std::int64_t>(duration.count(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

// The clock is kept by reference and used by later searches, so it must outlive the manager. The
// SDK is reached only through the sink made here.
AnalyticsManager::AnalyticsManager(Clock& clock, device::AnalyticsSdk& sdk) : clock_(clock) {
    _services.push_back(std::make_unique<AnalyticsSdkService>(sdk));
}

void AnalyticsManager::ScreenView(const QString& screenName) {
    for (const auto& service : _services) {
        service->ScreenView(screenName);
    }
}

// Delivery is synchronous, and each sink gets the same event object by const reference.
void AnalyticsManager::Send(const AnalyticsEvent& analyticsEvent) {
    for (const auto& service : _services) {
        service->SendEvent(analyticsEvent);
    }
}

void AnalyticsManager::Debounce(rx::SerialDisposable& timer, AnalyticsEvent analyticsEvent) {
    // Setting the timer replaces the one still pending, so only the last event of a burst is sent.
    // Searches at 0, 1 and 2 s give one event at 5 s, with the terms and result count of the last
    // call. The callback owns its event, since the caller's strings may be gone by then, but it
    // uses this, so it must not run once the manager is destroyed.
    timer.Set(
        clock_.Schedule(SearchDebounce, [this, analyticsEvent = std::move(analyticsEvent)] { Send(analyticsEvent); }));
}

void AnalyticsManager::PushNotificationClicked() {
    Send({QStringLiteral("Push Notification"), QStringLiteral("click")});
}
void AnalyticsManager::ArrivalsDownloaded(std::chrono::milliseconds duration) {
    // The label names what the value measures; the value is the duration in milliseconds.
    Send({QStringLiteral("Arrivals"), QStringLiteral("download"), QStringLiteral("time"), Milliseconds(duration)});
}
void AnalyticsManager::DeparturesDownloaded(std::chrono::milliseconds duration) {
    Send({QStringLiteral("Departures"), QStringLiteral("download"), QStringLiteral("time"), Milliseconds(duration)});
}
void AnalyticsManager::AddArrivalFlight() {
    Send({kMyFlights, QStringLiteral("add"), QStringLiteral("arrival")});
}
void AnalyticsManager::AddDepartureFlight() {
    Send({kMyFlights, QStringLiteral("add"), QStringLiteral("departure")});
}
void AnalyticsManager::RemoveArrivalFlight() {
    Send({kMyFlights, QStringLiteral("remove"), QStringLiteral("arrival")});
}
void AnalyticsManager::RemoveDepartureFlight() {
    Send({kMyFlights, QStringLiteral("remove"), QStringLiteral("departure")});
}
void AnalyticsManager::FlightSearch(const QString& terms, int results, int) {
    // The terms are the label and the number of results the value. The list type is not sent. This
    // timer is separate from the map's, so a search in one place does not cancel a pending report
    // from the other.
    Debounce(_flightSearchTimer, {QStringLiteral("Flights"), QStringLiteral("search"), terms, results});
}

void AnalyticsManager::AddProductToShoppingCart(const QString& productName, const QString& storeName, int productId,
                                                int, int) {
    // The value slot holds the product id, not the price or the quantity, which are both dropped.
    Send({kShoppingCart, QStringLiteral("add product"), ProductLabel(storeName, productName), productId});
}
void AnalyticsManager::RemoveProductFromShoppingCart(const QString& productName, const QString& storeName,
                                                     int productId, int, int) {
    Send({kShoppingCart, QStringLiteral("remove product"), ProductLabel(storeName, productName), productId});
}
void AnalyticsManager::ClearShoppingCartProducts(int products, int) {
    // The constructors offer no value without a label, so the value is set afterwards and the
    // label stays unset. The total price is not sent.
    AnalyticsEvent e(kShoppingCart, QStringLiteral("clear"));
    e.Value = products;
    Send(e);
}
void AnalyticsManager::ShoppingCartCheckoutClicked(int products, int, int) {
    // Built like the clear event: the number of products is the value, and there is no label.
    AnalyticsEvent e(kShoppingCart, QStringLiteral("checkout"));
    e.Value = products;
    Send(e);
}

void AnalyticsManager::LoungePaymentConfirmed(int price) {
    Send({QStringLiteral("Lounge"), kPayment, QStringLiteral("confirmed"), price});
}
void AnalyticsManager::LoungePaymentFailed(int price, const QString&) {
    // The price is reported for failed payments too, but the error text is left out, as it is in
    // the other failure events.
    Send({QStringLiteral("Lounge"), kPayment, QStringLiteral("failed"), price});
}
void AnalyticsManager::ParkingDateSelected(int daysReserved, int daysInAdvance) {
    // One selection gives two events that differ in label and value. Reserving 7 days, 30 days
    // ahead, sends "days reserved" with 7 and then "days in advance" with 30. Each sink gets both
    // before the next sink is called.
    const AnalyticsEvent reserved(kParking, QStringLiteral("date selected"), QStringLiteral("days reserved"),
                                  daysReserved);
    const AnalyticsEvent advance(kParking, QStringLiteral("date selected"), QStringLiteral("days in advance"),
                                 daysInAdvance);
    for (const auto& service : _services) {
        service->SendEvent(reserved);
        service->SendEvent(advance);
    }
}
void AnalyticsManager::ParkingAreaChosen(const QString& area) {
    Send({kParking, QStringLiteral("area chosen"), area});
}
void AnalyticsManager::ParkingMarketingPermissionSelected(bool permission) {
    // The event has no boolean field, so the answer travels as a label.
    Send({kParking, QStringLiteral("marketing permission selected"),
          permission ? QStringLiteral("yes") : QStringLiteral("no")});
}
void AnalyticsManager::ParkingPaymentConfirmed(int price) {
    Send({kParking, kPayment, QStringLiteral("confirmed"), price});
}
void AnalyticsManager::ParkingPaymentFailed(int price, const QString&) {
    Send({kParking, kPayment, QStringLiteral("failed"), price});
}
void AnalyticsManager::PremiumLanePassengersEntered(int passangers) {
    // The passenger count is the value, again without a label.
    AnalyticsEvent e(QStringLiteral("Premium Lane"), QStringLiteral("passengers entered"));
    e.Value = passangers;
    Send(e);
}
void AnalyticsManager::PremiumLaneOrderFailed(int price, const QString&) {
    Send({QStringLiteral("Premium Lane"), kPayment, QStringLiteral("failed"), price});
}
void AnalyticsManager::CarWashChosen(const QString& washType) {
    Send({QStringLiteral("Car wash"), QStringLiteral("type chosen"), washType});
}
void AnalyticsManager::CarWashOrderFailed(int price, const QString&) {
    Send({QStringLiteral("Car Wash"), kPayment, QStringLiteral("failed"), price});
}

void AnalyticsManager::AddCardClicked() {
    // Card events share an action for each operation and tell the stages apart by label: click,
    // then success or failed. Renaming reports only its outcome.
    Send({kCard, QStringLiteral("add"), QStringLiteral("click")});
}
void AnalyticsManager::CardAdded() {
    Send({kCard, QStringLiteral("add"), QStringLiteral("success")});
}
void AnalyticsManager::AddCardFailed(const QString&) {
    Send({kCard, QStringLiteral("add"), QStringLiteral("failed")});
}
void AnalyticsManager::RemoveCardClicked() {
    Send({kCard, QStringLiteral("remove"), QStringLiteral("click")});
}
void AnalyticsManager::CardRemoved() {
    Send({kCard, QStringLiteral("remove"), QStringLiteral("success")});
}
void AnalyticsManager::RemoveCardFailed(const QString&) {
    Send({kCard, QStringLiteral("remove"), QStringLiteral("failed")});
}
void AnalyticsManager::CardRenamed() {
    Send({kCard, QStringLiteral("rename"), QStringLiteral("success")});
}
void AnalyticsManager::RenameCardFailed(const QString&) {
    Send({kCard, QStringLiteral("rename"), QStringLiteral("failed")});
}
void AnalyticsManager::SetDefaultCardClicked() {
    Send({kCard, QStringLiteral("setdefault"), QStringLiteral("click")});
}
void AnalyticsManager::SetDefaultCardFailed(const QString&) {
    Send({kCard, QStringLiteral("setdefault"), QStringLiteral("failed")});
}
void AnalyticsManager::SetDefaultCardSuccess() {
    Send({kCard, QStringLiteral("setdefault"), QStringLiteral("success")});
}

void AnalyticsManager::LogIn() {
    Send({QStringLiteral("Login"), QStringLiteral("log in")});
}
void AnalyticsManager::LogOut() {
    Send({QStringLiteral("Login"), QStringLiteral("log out")});
}
void AnalyticsManager::SignUpButtonClicked() {
    Send({kSignUp, QStringLiteral("click")});
}
void AnalyticsManager::SignUpSubmit() {
    // Submitting and its outcome use the same action; the submission itself is the one without a
    // label.
    Send({kSignUp, QStringLiteral("submit")});
}
void AnalyticsManager::SignUpSuccessful() {
    Send({kSignUp, QStringLiteral("submit"), QStringLiteral("success")});
}
void AnalyticsManager::SignUpFailed() {
    Send({kSignUp, QStringLiteral("submit"), QStringLiteral("failed")});
}

void AnalyticsManager::OpenReceiptDetails(const QString& receiptType, const QString&) {
    Send({QStringLiteral("Receipt"), QStringLiteral("open"), receiptType});
}

void AnalyticsManager::MapFloorChanged(int floor) {
    // The value is optional in the event, so floor 0 still counts as a value and differs from
    // having none.
    AnalyticsEvent e(kMap, QStringLiteral("floor changed"));
    e.Value = floor;
    Send(e);
}
void AnalyticsManager::MapFocusOnUser(bool isTracking, int floor) {
    // The label tells whether tracking was on, and the value is the floor.
    Send({kMap, QStringLiteral("focus on user"),
          isTracking ? QStringLiteral("tracking") : QStringLiteral("not tracking"), floor});
}
void AnalyticsManager::MapSearch(const QString& terms, int results) {
    // Debounced like the flight search, on a timer of its own.
    Debounce(_mapSearchTimer, {kMap, QStringLiteral("search"), terms, results});
}
void AnalyticsManager::MapSearchResultClick(const QString& serviceName) {
    Send({kMap, QStringLiteral("search result click"), serviceName});
}
void AnalyticsManager::MapIconSelect(const QString& serviceName) {
    Send({kMap, QStringLiteral("icon click"), serviceName});
}

void AnalyticsManager::UserInterestedInOffers() {
    SendOfferEvent(QStringLiteral("interested"));
}
void AnalyticsManager::UserNotInterestedInOffers() {
    SendOfferEvent(QStringLiteral("notInterested"));
}
void AnalyticsManager::OfferReceived() {
    SendOfferEvent(QStringLiteral("received"));
}
void AnalyticsManager::OfferIgnored() {
    SendOfferEvent(QStringLiteral("ignored"));
}
void AnalyticsManager::SendOfferEvent(const QString& action) {
    // Offer events consist of a category and an action only; the action goes out exactly as the
    // caller gave it.
    Send({kOffers, action});
}

void AnalyticsManager::SendItems(const std::vector<AnalyticsTransactionItem>* items) {
    // A null list means that there are no items to report; the transaction itself is still sent.
    if (!items) {
        return;
    }
    for (const auto& item : *items) {
        for (const auto& service : _services) {
            service->SendTransactionItem(item);
        }
    }
}

void AnalyticsManager::SendTransaction(const AnalyticsTransactionEvent& orderTransaction,
                                       const std::vector<AnalyticsTransactionItem>* items) {
    // The copy is taken before any sink is called, so the transaction goes out with the values it
    // had on entry, whatever happens to the caller's object while the items are sent.
    const AnalyticsTransactionEvent copy = orderTransaction;
    SendItems(items);
    for (const auto& service : _services) {
        service->SendTransactionEvent(copy);
    }
}

void AnalyticsManager::LoungeOrderSuccesful(const AnalyticsTransactionEvent& orderTransaction,
                                            const std::vector<AnalyticsTransactionItem>* items) {
    SendTransaction(orderTransaction, items);
}
void AnalyticsManager::ParkingOrderSuccessful(const AnalyticsTransactionEvent& orderTransaction, const QString&,
                                              const QDateTime&, const QDateTime&,
                                              const std::vector<AnalyticsTransactionItem>* items) {
    // The parking hall and the start and end times are accepted but not sent; the rest matches the
    // other orders.
    SendTransaction(orderTransaction, items);
}
void AnalyticsManager::PremiumLaneOrderSuccessful(const AnalyticsTransactionEvent& orderTransaction,
                                                  const std::vector<AnalyticsTransactionItem>* items) {
    SendTransaction(orderTransaction, items);
}
void AnalyticsManager::CarWashOrderSuccessful(const AnalyticsTransactionEvent& orderTransaction,
                                              const std::vector<AnalyticsTransactionItem>* items) {
    SendTransaction(orderTransaction, items);
}

QMap<QString, QString>& AnalyticsManager::GetParameterDictionary() {
    if (!parameters_) {
        parameters_ = std::make_unique<QMap<QString, QString>>();
    }
    // The same map is handed out each time, so a call wipes what an earlier caller put in. Finish
    // with the contents, or copy them, before asking again.
    parameters_->clear();
    return *parameters_;
}

}  // namespace varnholm
