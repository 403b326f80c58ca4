/*
 * Checks how PushNotificationManager registers a device token with the backend, saves that state,
 * holds topic changes back until an endpoint exists and turns received notifications into banners.
 * Tokens and notifications enter through a desktop push device, and a fake backend records the
 * requests and answers registrations only when the test says so. Time moves only through the
 * manual clock, so the 30 s repeat can be checked to the second. Start creates the manager and has
 * to come before the checks on it.
 */
#include "services/push/PushNotificationManager.h"

#include "platform/device/desktop/DesktopAnalytics.h"
#include "platform/device/desktop/DesktopPush.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/storage/DataStoreManagerJson.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

/// A backend whose replies wait until the test gives them; it records each request.
class PendingPushBackend final : public PushBackend {
public:
    std::vector<PushRegistrationRequest> registrations;
    // Entry i answers registrations[i], because both lists grow together on each subscription.
    std::vector<rx::Emitter<std::shared_ptr<PushRegistrationResponse>>> registrationReplies;
    // Logged-in and anonymous calls share one log; the path in the first half of the pair tells
    // them apart.
    std::vector<std::pair<QString, PushSubscriptionRequest>> subscriptions;
    std::vector<std::pair<QString, PushUnsubscriptionRequest>> unsubscriptions;

    rx::Observable<std::shared_ptr<PushRegistrationResponse>> RegisterForPushNotifications(
        const PushRegistrationRequest& request) override {
        // The request is recorded on subscription and not on the call, so a repeat that subscribes
        // again counts as a new request.
        return rx::Observable<std::shared_ptr<PushRegistrationResponse>>::Create([this, request](auto out) {
            registrations.push_back(request);
            registrationReplies.push_back(out);
            return rx::Disposable();
        });
    }
    rx::Observable<QString> SubscribeToPushNotification(const PushSubscriptionRequest& r) override {
        return Record(subscriptions, "push/subscribe", r, QStringLiteral("sub-1"));
    }
    rx::Observable<QString> SubscribeToPushNotificationAnonymous(const PushSubscriptionRequest& r) override {
        return Record(subscriptions, "push/subscribeAnonymous", r, QStringLiteral("sub-1"));
    }
    rx::Observable<bool> UnsubscribeFromPushNotification(const PushUnsubscriptionRequest& r) override {
        return Record(unsubscriptions, "push/unsubscribe", r, true);
    }
    rx::Observable<bool> UnsubscribeFromPushNotificationAnonymous(const PushUnsubscriptionRequest& r) override {
        return Record(unsubscriptions, "push/unsubscribeAnonymous", r, true);
    }

    void Register(std::size_t index, const QString& endpoint) {
        auto reply = std::make_shared<PushRegistrationResponse>();
        reply->EndpointArn = endpoint;
        registrationReplies.at(index).OnNext(reply);
        registrationReplies.at(index).OnCompleted();
    }
    // Stands for a lost connection. The index counts registrations from 0, and at() throws for one
    // that was never sent.
    void FailRegistration(std::size_t index) {
        registrationReplies.at(index).OnError(std::make_exception_ptr(std::runtime_error("offline")));
    }

private:
    // Replies at once, while the caller is still subscribing, unlike a registration. The log is
    // held by reference, so the backend must outlive the observable; the request and the reply are
    // copied into it.
    template <class Request, class Reply>
    rx::Observable<Reply> Record(std::vector<std::pair<QString, Request>>& log, const char* path, Request request,
                                 Reply reply) {
        return rx::Observable<Reply>::Create([&log, path, request, reply](rx::Emitter<Reply> out) {
            log.emplace_back(QString::fromLatin1(path), request);
            out.OnNext(reply);
            out.OnCompleted();
            return rx::Disposable();
        });
    }
};

class PushNotificationManagerTest : public testing::Test {
protected:
    QTemporaryDir folder;
    ManualClock clock;
    std::unique_ptr<DataStoreManager> store = std::make_unique<DataStoreManager>(clock, folder.path());
    PendingPushBackend backend;
    // Held by pointer so that a test can put a new device in its place. The package pointer below
    // only borrows it and must be set again after each exchange.
    std::unique_ptr<device::DesktopPush> pushDevice = std::make_unique<device::DesktopPush>();
    device::DesktopPush* package = pushDevice.get();
    device::DesktopAnalytics sdk;
    AnalyticsManager analytics{clock, sdk};
    std::vector<std::pair<QString, QString>> banners;
    // Entry i is the tap handler of banners[i].
    std::vector<std::function<void()>> bannerTaps;
    int homeOpened = 0;
    // Declared last, so it is destroyed before the store, backend and device it was built from.
    std::shared_ptr<PushNotificationManager> push;

    // Builds a manager on the current store and device, so a second call after a reset acts as a
    // new start of the app. The user getter gives null, which the manager takes as logged out.
    void Start() {
        push = std::make_shared<PushNotificationManager>(PushNotificationManager::Dependencies{
            clock, *store, backend, *package, analytics, [] { return nullptr; },
            [this](const QString& title, const QString& text, std::function<void()> onClick) {
                banners.emplace_back(title, text);
                bannerTaps.push_back(std::move(onClick));
            },
            [this] { ++homeOpened; }, "Varnholm Airport", PushNotificationPlatform::Android});
        push->Init();
        QCoreApplication::processEvents();  // the analytics library reports itself ready
    }
    void DeliverToken(const QString& token) { package->DeliverToken("desktop", token); }
    // Reads the status back through the store and not from the manager, so the checks see what was
    // really saved.
    NotificationServiceStatus Saved() {
        store->Flush();
        return NotificationServiceStatus::Load(*store);
    }
};

TEST_F(PushNotificationManagerTest, TheFirstTokenRegistersAndRepeatsEvery30sUntilItSucceeds) {
    Start();
    EXPECT_FALSE(push->IsRegistered().Value());
    DeliverToken("token-1");
    ASSERT_EQ(backend.registrations.size(), 1u);
    EXPECT_EQ(backend.registrations[0].PushToken, "token-1");
    backend.FailRegistration(0);
    // The repeat is due at 30 s: nothing may go out after 29 s, and the next second brings the
    // second request.
    clock.Advance(29s);
    EXPECT_EQ(backend.registrations.size(), 1u);
    clock.Advance(1s);
    ASSERT_EQ(backend.registrations.size(), 2u);
    backend.Register(1, "endpoint-1");

    EXPECT_TRUE(push->IsRegistered().Value());
    EXPECT_EQ(Saved().Token, "token-1");
    EXPECT_EQ(Saved().TrevalisEndpointArn, "endpoint-1");
    // The token is already registered, so delivering it again must leave the count at 2.
    DeliverToken("token-1");
    EXPECT_EQ(backend.registrations.size(), 2u) << "the same token registered again";
}

TEST_F(PushNotificationManagerTest, ANewTokenIsSavedWithoutTheOldEndpointAndEndsTheOldRepeats) {
    Start();
    DeliverToken("token-1");
    backend.Register(0, "endpoint-1");
    DeliverToken("token-2");
    ASSERT_EQ(backend.registrations.size(), 2u);
    EXPECT_EQ(Saved().Token, "token-2");
    EXPECT_TRUE(Saved().TrevalisEndpointArn.isEmpty()) << "the new token counted as registered";
    backend.FailRegistration(1);
    // The failed request for token-2 has a repeat due in 30 s. The new token is sent at once as
    // the third request; if the old repeat were still alive, the count after 30 s would be 4.
    DeliverToken("token-3");
    clock.Advance(30s);
    EXPECT_EQ(backend.registrations.size(), 3u) << "the earlier registration kept repeating";
    backend.Register(2, "endpoint-3");
    EXPECT_EQ(Saved().TrevalisEndpointArn, "endpoint-3");

    // A process that ends before the new endpoint arrives registers again at its next start.
    DeliverToken("token-4");
    push.reset();
    // The store is written out only after the manager is gone, so the next start finds token-4
    // saved without an endpoint.
    store->Flush();
    pushDevice = std::make_unique<device::DesktopPush>();  // a new process: the push service starts afresh
    package = pushDevice.get();
    Start();
    // One request each for token-1 to token-4 makes four. The fifth comes from the start itself,
    // from the saved token, since the new device has delivered none.
    ASSERT_EQ(backend.registrations.size(), 5u);
    EXPECT_EQ(backend.registrations.back().PushToken, "token-4");
}

TEST_F(PushNotificationManagerTest, TopicsWaitForTheRegistrationAndGoAnonymousWhenLoggedOut) {
    Start();
    (void)push->SubscribeAsObservable("en-AY1");
    (void)push->UnsubscribeAsObservable("en-AY2");
    // Nobody subscribed to the two results above, yet both requests go out later. The work
    // therefore begins with the call, and only the missing endpoint holds it back.
    EXPECT_TRUE(backend.subscriptions.empty());
    DeliverToken("token-1");
    backend.Register(0, "endpoint-1");
    ASSERT_EQ(backend.subscriptions.size(), 1u);
    EXPECT_EQ(backend.subscriptions[0].first, "push/subscribeAnonymous");
    EXPECT_EQ(backend.subscriptions[0].second.EndpointArn, "endpoint-1");
    EXPECT_EQ(backend.subscriptions[0].second.TopicId, "en-AY1");
    ASSERT_EQ(backend.unsubscriptions.size(), 1u);
    EXPECT_EQ(backend.unsubscriptions[0].first, "push/unsubscribeAnonymous");
}

TEST_F(PushNotificationManagerTest, ReceivedNotificationsBecomeBannersAndATaggedTapOpensHome) {
    Start();
    package->Receive({{"", "Gate changed", "1", {{"tag", "AY1"}}}, {"Boarding", "Now boarding", "2", {}}});
    ASSERT_EQ(banners.size(), 2u);
    // The first notification came without a title, so the application name given in Start takes
    // its place.
    EXPECT_EQ(banners[0], (std::pair<QString, QString>{"Varnholm Airport", "Gate changed"}));
    // This notification carries no tag, so a tap on its banner must not open the home view.
    bannerTaps[1]();
    EXPECT_EQ(homeOpened, 0);
    bannerTaps[0]();
    EXPECT_EQ(homeOpened, 1);
    // Both banners were tapped, but only the tagged one is reported.
    ASSERT_EQ(sdk.Events().size(), 1u);
    EXPECT_EQ(sdk.Events()[0].name, "PushNotification_click");
}

}  // namespace
}  // namespace varnholm
