/*
 * Lets a test decide when and with what the order backend answers. Fetches from the repository
 * subscribe to a subject that stays silent until an Answer method emits on it, replaces it with a
 * fresh one and settles the scene. Builder methods make orders whose dates are relative to the
 * harness clock, and counters and lists record what the code under test asked for. Popups are kept
 * as view models, so a test can answer a question without any real view.
 */
#pragma once

#include "tests/shopping/ShoppingFixture.h"

#include "platform/net/HttpResponse.h"
#include "services/models/ModelContext.h"
#include "services/models/Order.h"
#include "ui/popups/MultiChoicePopupVM.h"

#include <QObject>

#include <memory>
#include <vector>

namespace varnholm::testing {

/// The shopping scene with the traveller's orders answered by hand, the backend's order completion
/// recorded, and popups that the test closes itself.
class ReceiptsFixture : public ShoppingFixture {
protected:
    ReceiptsFixture() {
        orders_ = std::make_unique<ModelRepository<Order, int>>(
            harness_.Clock(),
            [this](const int& id) {
                ++orderFetches_;
                fetchedIds_.push_back(id);
                // The subject is picked when the fetch starts, so a pending fetch stays tied to it
                // even if orderReply_ is replaced later. Take(1) completes the fetch after a
                // single answer.
                return orderReply_->AsObservable() | rx::Take(1);
            },
            [](const Order& order) { return order.OrderId; },
            [this] {
                // Counts fetches that reach the backend; a read served from the repository's cache
                // leaves it alone, which is how tests tell a reload from a cached result.
                ++ordersFetches_;
                return ordersReply_->AsObservable() | rx::Take(1);
            },
            30);
        // Hands out a plain pointer; the fixture keeps ownership of the repository.
        environment_->orders = [this] { return orders_.get(); };
        environment_->completeOrder = [this](int id) {
            completed_.push_back(id);
            return completeReply_->AsObservable() | rx::Take(1);
        };
        environment_->publishReceiptOpened = [this] { ++receiptsOpened_; };
        OverlayManager::Instance()->SetEnvironment({
            .buildView = [this](const ViewModelPtr& popup) -> QObject* {
                popups_.push_back(popup);
                return new QObject(&harness_.Window());
            },
            .popupControlOf = [](QObject*) -> IPopupControl* { return nullptr; },
            .destroyView = [](QObject* view) { delete view; },
            .makeMessagePopup = {},
        });
    }

    QDateTime Now() { return harness_.Clock().UtcNow(); }

    /// An order of the demo traveller with nothing but its head.
    std::shared_ptr<Order> Head(int id, QDateTime sort) {
        // The caller attaches the part that gives the order its kind. The totals are fixed: two
        // adults at 3900 make 7800, but a pre-order of 2 × 520 carries 7800 as well, so don't
        // expect them to follow the lines.
        auto order = std::make_shared<Order>();
        order->OrderId = id;
        order->OrderReference = QStringLiteral("VRN-%1").arg(id);
        order->FirstNames = QStringLiteral("Aino");
        order->LastName = QStringLiteral("Virtanen");
        order->OrderStatus = Order::StatusCode::PAYMENT_COMPLETED;
        order->SortDateTime = std::move(sort);
        order->TotalPrice = 7800;
        order->TotalVat = 1500;
        return order;
    }
    template <class Product>
    static std::shared_ptr<OrderDetails<Product>> Line(const QString& store, const QString& name, Cents price,
                                                       int quantity) {
        auto product = std::make_shared<Product>();
        // The store id links the line to a service. "north" and "cafe" are found in Shops();
        // another id gives a receipt whose shop can't be found.
        product->storeId = store;
        product->name = name;
        product->price = price;
        auto line = std::make_shared<OrderDetails<Product>>();
        line->product = product;
        line->quantity = quantity;
        return line;
    }
    // The start doubles as the sort date and the visit lasts three hours, so a start ten days ago
    // makes a past receipt and one an hour ahead a current one.
    std::shared_ptr<Order> LoungeVisit(int id, QDateTime start) {
        auto order = Head(id, start);
        order->LoungeOrder = std::make_shared<LoungeOrder>();
        order->LoungeOrder->visitStartTime = start;
        order->LoungeOrder->visitEndTime = start.addSecs(3 * 3600);
        order->LoungeOrder->orderDetails = {Line<LoungeProduct>("north", "Adult", 3900, 2)};
        return order;
    }
    std::shared_ptr<Order> PreOrder(int id, ToGoOrder::ToGoStatus status,
                                    const QString& store = QStringLiteral("cafe")) {
        // Sorted ten minutes back and valid for another hour, so it counts as current whatever the
        // status.
        auto order = Head(id, Now().addSecs(-600));
        order->PreOrder = std::make_shared<ToGoOrder>();
        order->PreOrder->SetStatus(status);
        order->PreOrder->expirationDateTime = Now().addSecs(3600);
        // An activation time, one minute ago, is set just for ACTIVATED; with other statuses the
        // field keeps its default.
        if (status == ToGoOrder::ToGoStatus::ACTIVATED) {
            order->PreOrder->activatedDateTime = Now().addSecs(-60);
        }
        order->PreOrder->orderDetails = {Line<ToGoProduct>(store, "Oat latte", 520, 2)};
        return order;
    }

    void AnswerOrders(std::vector<std::shared_ptr<Order>> orders) {
        ordersReply_->OnNext(std::move(orders));
        // Replaced before settling, so that a fetch started while the scene settles waits for the
        // next answer.
        ordersReply_ = std::make_shared<rx::Subject<std::vector<std::shared_ptr<Order>>>>();
        harness_.Settle();
    }
    void AnswerOrder(std::shared_ptr<Order> order) {
        orderReply_->OnNext(std::move(order));
        orderReply_ = std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
        harness_.Settle();
    }
    // Only the status code is set, so a test picks success or failure by number alone.
    void AnswerCompletion(int status) {
        net::HttpResponse reply;
        reply.statusCode = status;
        completeReply_->OnNext(reply);
        completeReply_ = std::make_shared<rx::Subject<net::HttpResponse>>();
        harness_.Settle();
    }
    std::vector<std::shared_ptr<Service>> Shops() {
        return {MakeService("north", "Northern Lounge", Lounge(false)), MakeService("cafe", "Cafe Pilot", ToGo())};
    }
    /// Closes the newest open question popup as the traveller would.
    void AnswerQuestion(PopupResult result) {
        for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
            if (auto question = std::dynamic_pointer_cast<MultiChoicePopupVM>(*it)) {
                // A reverse iterator's base() points one past its element, hence the std::next.
                // The entry is removed before answering because the answer may open another popup,
                // and growing popups_ would invalidate the iterator; question keeps the view model
                // alive meanwhile.
                popups_.erase(std::next(it).base());
                // Ok takes the accepting path; other results close the popup with that result.
                result == PopupResult::Ok ? question->Accept() : question->Close(result);
                harness_.Settle();
                return;
            }
        }
        // Reached when no popup in the list is a question; the test fails here instead of passing
        // without having answered.
        ADD_FAILURE() << "no question popup is open";
    }

    ModelContext models_{[this] { return harness_.Clock().UtcNow(); }, texts_};
    // Declared after models_, so it is destroyed first and never outlasts the context it refers
    // to.
    ModelContext::Scope modelScope_{models_};
    std::unique_ptr<ModelRepository<Order, int>> orders_;
    // Created up front, so a fetch made before the first answer already has a subject to wait on.
    std::shared_ptr<rx::Subject<std::vector<std::shared_ptr<Order>>>> ordersReply_ =
        std::make_shared<rx::Subject<std::vector<std::shared_ptr<Order>>>>();
    std::shared_ptr<rx::Subject<std::shared_ptr<Order>>> orderReply_ =
        std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
    std::shared_ptr<rx::Subject<net::HttpResponse>> completeReply_ = std::make_shared<rx::Subject<net::HttpResponse>>();
    std::vector<ViewModelPtr> popups_;
    std::vector<int> completed_;
    std::vector<int> fetchedIds_;
    int ordersFetches_ = 0;
    int orderFetches_ = 0;
    int receiptsOpened_ = 0;
};

}  // namespace varnholm::testing
