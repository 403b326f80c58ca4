/*
 * Declares the reporting interface that callers use and the state behind it: the sinks, the clock
 * and one timer for each kind of search. Public methods take domain values and return nothing,
 * apart from the one that lends out the parameter map. Calls reach the sinks immediately, except
 * for searches, which wait on their timer. Order methods take their items by pointer, and null is
 * accepted.
 */
#pragma once

#include "platform/device/AnalyticsSdk.h"
#include "platform/rx/Disposable.h"
#include "platform/time/Clock.h"
#include "services/analytics/IAnalyticsService.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

namespace varnholm {

/// The one place that reports what users do: opened screens, a fixed catalogue of user events and
/// completed purchases, each handed to every sink. Searches are reported 3 s after the last call of
/// a burst. Parameters that an event does not carry are accepted and not sent. Main thread only.
class AnalyticsManager {
public:
    // The quiet period restarts with each search of the same kind, so steady typing with shorter
    // pauses holds the report back until it stops.
    static constexpr std::chrono::seconds SearchDebounce{3};

    // Both arguments are taken by reference and stay owned by the caller.
    AnalyticsManager(Clock& clock, device::AnalyticsSdk& sdk);

    void ScreenView(const QString& screenName);

    void PushNotificationClicked();
    void ArrivalsDownloaded(std::chrono::milliseconds duration);
    void DeparturesDownloaded(std::chrono::milliseconds duration);
    void AddArrivalFlight();
    void AddDepartureFlight();
    void RemoveArrivalFlight();
    void RemoveDepartureFlight();
    // Safe to call on each keystroke: results is the count for these terms, and the last call
    // before the pause decides what is reported.
    void FlightSearch(const QString& terms, int results, int listType);

    void AddProductToShoppingCart(const QString& productName, const QString& storeName, int productId, int price,
                                  int quantity);
    void RemoveProductFromShoppingCart(const QString& productName, const QString& storeName, int productId, int price,
                                       int quantity);
    void ClearShoppingCartProducts(int products, int totalPrice);
    void ShoppingCartCheckoutClicked(int products, int totalPrice, int type);

    void LoungePaymentConfirmed(int price);
    void LoungePaymentFailed(int price, const QString& error);
    // Sends two events, one for each number.
    void ParkingDateSelected(int daysReserved, int daysInAdvance);
    void ParkingAreaChosen(const QString& area);
    void ParkingMarketingPermissionSelected(bool permission);
    void ParkingPaymentConfirmed(int price);
    void ParkingPaymentFailed(int price, const QString& error);
    void PremiumLanePassengersEntered(int passangers);
    void PremiumLaneOrderFailed(int price, const QString& error);
    void CarWashChosen(const QString& washType);
    void CarWashOrderFailed(int price, const QString& error);

    void AddCardClicked();
    void CardAdded();
    void AddCardFailed(const QString& error);
    void RemoveCardClicked();
    void CardRemoved();
    void RemoveCardFailed(const QString& error);
    void CardRenamed();
    void RenameCardFailed(const QString& error);
    void SetDefaultCardClicked();
    void SetDefaultCardFailed(const QString& error);
    void SetDefaultCardSuccess();

    void LogIn();
    void LogOut();
    void SignUpButtonClicked();
    void SignUpSubmit();
    void SignUpSuccessful();
    void SignUpFailed();

    void OpenReceiptDetails(const QString& receiptType, const QString& clickSource);

    void MapFloorChanged(int floor);
    void MapFocusOnUser(bool isTracking, int floor);
    void MapSearch(const QString& terms, int results);
    void MapSearchResultClick(const QString& serviceName);
    void MapIconSelect(const QString& serviceName);

    void UserInterestedInOffers();
    void UserNotInterestedInOffers();
    void OfferReceived();
    void OfferIgnored();
    // Shared by the four offer methods above, and public, so a caller can also send an offer
    // action of its own.
    void SendOfferEvent(const QString& action);

    // The order methods read the item list during the call and do not keep the pointer. The list
    // may be empty or null.
    void LoungeOrderSuccesful(const AnalyticsTransactionEvent& orderTransaction,
                              const std::vector<AnalyticsTransactionItem>* items);
    void ParkingOrderSuccessful(const AnalyticsTransactionEvent& orderTransaction, const QString& parkingHall,
                                const QDateTime& startTime, const QDateTime& endTime,
                                const std::vector<AnalyticsTransactionItem>* items);
    void PremiumLaneOrderSuccessful(const AnalyticsTransactionEvent& orderTransaction,
                                    const std::vector<AnalyticsTransactionItem>* items);
    void CarWashOrderSuccessful(const AnalyticsTransactionEvent& orderTransaction,
                                const std::vector<AnalyticsTransactionItem>* items);

    /// The reusable parameter dictionary, cleared.
    QMap<QString, QString>& GetParameterDictionary();

private:
    void Send(const AnalyticsEvent& analyticsEvent);
    void SendItems(const std::vector<AnalyticsTransactionItem>* items);
    void SendTransaction(const AnalyticsTransactionEvent& orderTransaction,
                         const std::vector<AnalyticsTransactionItem>* items);
    // Takes the event by value because it has to live until the timer fires; the timer passed in
    // decides which pending report is replaced.
    void Debounce(rx::SerialDisposable& timer, AnalyticsEvent analyticsEvent);

    Clock& clock_;
    // Owns the sinks. It is declared before the timers, so the timers are destroyed first.
    std::vector<std::unique_ptr<IAnalyticsService>> _services;
    // Holds at most one pending flight search report; the next member does the same for the map.
    rx::SerialDisposable _flightSearchTimer;
    rx::SerialDisposable _mapSearchTimer;
    // Created on first use and then reused, so references to the map stay valid for the manager's
    // lifetime, though not its contents.
    std::unique_ptr<QMap<QString, QString>> parameters_;
};

}  // namespace varnholm
