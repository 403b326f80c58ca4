/*
 * Checks the session object from its first start to logout: identifiers, remembered logins, shared
 * token refreshes, followed flights, application data, and the move of old files and push topics
 * to their present form. The fixture supplies a manual clock, a store in a temporary folder,
 * secrets held in memory and a backend that answers only when told. A test can thus place a
 * logout, an expiry or a change between a request and its reply. Start loads a session from
 * whatever the store holds, and Restart acts as the next run of the app on the same data.
 */
#include "services/session/UserData.h"

#include "platform/device/desktop/DesktopAnalytics.h"
#include "platform/device/desktop/DesktopPush.h"
#include "platform/rx/Return.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/push/PushBackend.h"
#include "services/push/PushNotificationManager.h"
#include "services/storage/DataStoreManagerJson.h"
#include "shell/util/Debug.h"
#include "tests/support/MemorySecureStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::MemorySecureStore;

/// A backend whose replies wait until the test gives them.
class PendingBackend final : public UserDataBackend {
public:
    template <class T>
    struct Calls {
        // Grows by one on each subscription and never shrinks, so an index stays valid after its
        // answer and the size counts the calls made so far.
        std::vector<rx::Emitter<T>> pending;
        rx::Observable<T> Next() {
            return rx::Observable<T>::Create([this](rx::Emitter<T> out) {
                pending.push_back(out);
                return rx::Disposable();
            });
        }
        // Delivers the value and then the end of the stream within this call, so a test can check
        // the outcome on its next line.
        void Answer(std::size_t i, const T& value) {
            pending.at(i).OnNext(value);
            pending.at(i).OnCompleted();
        }
        void Fail(std::size_t i, const char* what = "offline for device 0000") {
            pending.at(i).OnError(std::make_exception_ptr(std::runtime_error(what)));
        }
    };
    Calls<std::shared_ptr<LoginRefreshResponse>> refresh;
    Calls<std::shared_ptr<UserAccount>> account;
    Calls<int> anonymous;
    // Shared by the logged-in and the anonymous fetch, so an index counts both kinds together.
    Calls<FlightList> flights;
    // Takes adding and removing, logged in or anonymous; the tests don't tell these apart.
    Calls<int> edits;
    std::vector<QString> tokens;
    /// The access tokens that the profile and followed-flight calls went out with, oldest first.
    std::vector<QString> bearers;

    rx::Observable<std::shared_ptr<LoginRefreshResponse>> LoginRefresh(const LoginRefreshRequest& r) override {
        // Noted when the method is called, whereas refresh.pending grows on subscription.
        // Subscribing again to the same observable adds to pending only.
        tokens.push_back(r.RefreshToken);
        return refresh.Next();
    }
    rx::Observable<std::shared_ptr<UserAccount>> GetUserAccount(const QString& token) override {
        bearers.push_back(token);
        return account.Next();
    }
    rx::Observable<int> UpdateAnonymousUser(const UpdateAnonymousUserRequest&) override { return anonymous.Next(); }
    rx::Observable<FlightList> GetMyFlights(const QString& token) override {
        bearers.push_back(token);
        return flights.Next();
    }
    rx::Observable<FlightList> GetMyFlightsAnonymous(const QUuid&) override { return flights.Next(); }
    rx::Observable<int> AddMyFlight(const QString&, const QString&) override { return edits.Next(); }
    rx::Observable<int> AddMyFlightAnonymous(const QString&, const QUuid&) override { return edits.Next(); }
    rx::Observable<int> RemoveMyFlight(const QString&, const QString&) override { return edits.Next(); }
    rx::Observable<int> RemoveMyFlightAnonymous(const QString&, const QUuid&) override { return edits.Next(); }
};

std::shared_ptr<UserAccount> Account(const QString& email) {
    auto account = std::make_shared<UserAccount>();
    account->UserId = 7;
    account->FirstNames = "Aino";
    account->Email = email;
    return account;
}

// The refresh token is built from the access token, so "old" gives "refresh-old" and a test can
// see which login a refresh was made for.
std::shared_ptr<LoginRefreshResponse> Tokens(const QString& access, int expiresIn = 3600) {
    auto reply = std::make_shared<LoginRefreshResponse>();
    reply->accessToken = access;
    reply->refreshToken = "refresh-" + access;
    reply->expiresIn = expiresIn;
    return reply;
}

class UserDataTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ManualClock clock;
    std::unique_ptr<DataStoreManager> store = std::make_unique<DataStoreManager>(clock, folder.path());
    MemorySecureStore secrets;
    PendingBackend backend;
    device::DesktopAnalytics sdk;
    AnalyticsManager analytics{clock, sdk};
    int cleared = 0;
    std::vector<QString> errors;
    std::shared_ptr<UserData> user;
    // Empty unless a test fills it. That has to happen before Start, which hands it to the
    // session.
    std::function<PushNotificationManager*()> pushOf;

    void SetUp() override {
        // The sink writes into this fixture, so TearDown has to remove it again.
        Debug::SetErrorSink([this](const QString& line) { errors.push_back(line); });
        QCoreApplication::processEvents();  // the analytics library reports itself ready
    }
    void TearDown() override {
        // The session ends while the sink is still in place, so a line it logs on the way out
        // still has somewhere to go.
        user.reset();
        Debug::SetErrorSink({});
    }
    void Start() {
        user = UserData::Load({clock, *store, secrets, backend, analytics, [this] { return clock.UtcNow(); }, pushOf,
                               [this] { ++cleared; }, "1.0.0", PushNotificationPlatform::Android});
    }
    // The old session must be gone and its data written before the next one loads. The secrets
    // live on in the fixture, as a system keyring would between two runs.
    void Restart() {
        user.reset();
        store->Flush();
        Start();
    }
    // The lifetime counts from the manual clock, so a test expires the token by moving that clock.
    std::shared_ptr<UserAccessData> Access(const QString& token, int expiresIn = 3600) {
        return std::make_shared<UserAccessData>(*Tokens(token, expiresIn), clock.UtcNow());
    }
    std::vector<QString> EventNames() const {
        std::vector<QString> names;
        for (const auto& e : sdk.Events()) {
            names.push_back(e.name);
        }
        return names;
    }
};

TEST_F(UserDataTest, AFirstStartIsAFirstRunWithNewIdentifiersAndTwoAnonymousSyncs) {
    Start();
    EXPECT_TRUE(user->IsFirstRun());
    EXPECT_FALSE(user->UniqueDeviceToken().isNull());
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(user->ClientId().size(), 36);
    EXPECT_EQ(backend.anonymous.pending.size(), 2u);
    // With the second sync answered and the first still open, exactly one fetch of the followed
    // flights is out.
    backend.anonymous.Answer(1, 200);
    ASSERT_EQ(backend.flights.pending.size(), 1u);
    EXPECT_FALSE(user->IsLoggedIn().Value());
}

TEST_F(UserDataTest, ARememberedLoginComesBackFromProtectedStorageOnly) {
    Start();
    // The second argument asks for the login to be remembered; with false it would end with this
    // session.
    user->Login(Access("secret-access-token"), true);
    const QUuid device = user->UniqueDeviceToken();
    Restart();
    EXPECT_FALSE(user->IsFirstRun());
    EXPECT_EQ(user->UniqueDeviceToken(), device);
    ASSERT_TRUE(user->UserAccessData().Value());
    EXPECT_EQ(user->UserAccessData().Value()->accessToken, "secret-access-token");

    // Reads the file directly, because the restored session would look the same if the token had
    // come from here.
    QFile file(QDir(folder.path()).filePath("Assets.Scripts.Models.UserData"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret-access-token")) << "a token reached the plain user file";
}

TEST_F(UserDataTest, WithoutAKeyringNothingIsRememberedAndTheStaleProfileIsDropped) {
    // Set before the start, so the session has no protected storage at any point in this test.
    secrets.SetAvailable(false);
    Start();
    user->Login(Access("a1"), true);
    // The profile arrives as usual in the first run. The login could not be stored, so the second
    // run has none and must drop a profile that belongs to nobody.
    backend.account.Answer(0, Account("aino@example.com"));
    ASSERT_TRUE(user->UserProfileData().Value());
    Restart();
    EXPECT_FALSE(user->IsLoggedIn().Value());
    EXPECT_FALSE(user->UserProfileData().Value()) << "a profile without a login stayed";
    EXPECT_FALSE(user->UserEmail().has_value());
}

TEST_F(UserDataTest, ExpiredTokensAreRefreshedOnceForEveryWaitingCaller) {
    Start();
    user->Login(Access("old", 60), false);
    // The token lasts 60 s and 51 s have passed, which leaves 9 s. That is inside the margin, so
    // the token counts as expired although it would still be valid.
    clock.Advance(51s);  // within 10 s of the expiry
    std::vector<QString> seen;
    rx::Disposable a = user->GetUserAccessData().Subscribe([&](const auto& d) { seen.push_back(d->accessToken); });
    rx::Disposable b = user->GetUserAccessData().Subscribe([&](const auto& d) { seen.push_back(d->accessToken); });
    // Two callers are waiting, but only one request has gone out.
    ASSERT_EQ(backend.refresh.pending.size(), 1u);
    EXPECT_EQ(backend.tokens, std::vector<QString>{"refresh-old"});
    backend.refresh.Answer(0, Tokens("new"));
    EXPECT_EQ(seen, (std::vector<QString>{"new", "new"}));

    seen.clear();
    // With a fresh token the value arrives during the subscription itself, so disposing at once
    // loses nothing and no second refresh is sent.
    user->GetUserAccessData().Subscribe([&](const auto& d) { seen.push_back(d->accessToken); }).Dispose();
    EXPECT_EQ(seen, std::vector<QString>{"new"});
    EXPECT_EQ(backend.refresh.pending.size(), 1u);
}

/// A remembered login whose token ran out while the app was closed: the profile, the followed flights
/// and a fetch of them all wait for one refresh, and none goes out with the dead token.
TEST_F(UserDataTest, ARestoredExpiredLoginIsRefreshedBeforeItsCallsGoOut) {
    Start();
    user->Login(Access("old", 60), true);
    clock.Advance(120s);
    // Drops the calls that the login itself sent with "old"; from here on that token must not
    // appear.
    backend.bearers.clear();
    Restart();
    rx::Disposable flights = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    EXPECT_TRUE(backend.bearers.empty()) << "a call went out before the refresh";
    ASSERT_EQ(backend.refresh.pending.size(), 1u);
    EXPECT_EQ(backend.tokens, std::vector<QString>{"refresh-old"});
    backend.refresh.Answer(0, Tokens("new"));
    // A lower bound, because the point is not the number of calls but that each of them carries
    // the new token.
    ASSERT_GE(backend.bearers.size(), 3u) << "the profile, the synchronisation and the fetch";
    for (const QString& token : backend.bearers) {
        EXPECT_EQ(token, "new");
    }
}

TEST_F(UserDataTest, ThreeFailedRefreshesLogOutAndEmptyTheAccountCaches) {
    Start();
    // A lifetime of 5 s is inside the 10 s margin from the start, so the first caller needs a
    // refresh without any move of the clock.
    user->Login(Access("old", 5), false);
    std::optional<bool> failed;
    rx::Disposable a = user->GetUserAccessData().Subscribe([](const auto&) {}, [&](rx::Error) { failed = true; });
    // Written without braces, the form in which the identifier is put into the error text below.
    const QString device = user->UniqueDeviceToken().toString(QUuid::WithoutBraces);
    // Each round expects one more request than the last, fails it and lets 1 s pass, which brings
    // the next attempt. After the third failure the session gives up and logs out.
    for (std::size_t attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(backend.refresh.pending.size(), attempt + 1);
        // The error text carries the device identifier on purpose, to show that it is removed
        // before the line is logged. The exception copies the text, so the temporary string may
        // end with this statement.
        backend.refresh.Fail(attempt, ("no route to myflightsAnonymous/" + device.toStdString()).c_str());
        clock.Advance(1s);
    }
    EXPECT_TRUE(failed.value_or(false));
    EXPECT_FALSE(user->IsLoggedIn().Value());
    // The account caches are emptied once, for the logout, and not once for each failed attempt.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(EventNames().back(), "Login_logout");
    for (const QString& line : errors) {
        EXPECT_FALSE(line.contains(device, Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains("old")) << line.toStdString();
    }
    // Only the identifier may go; the rest of the message has to stay readable.
    EXPECT_TRUE(errors.back().contains("no route to myflightsAnonymous/")) << errors.back().toStdString();
    EXPECT_TRUE(errors.back().endsWith(" - logging out"));
}

TEST_F(UserDataTest, WorkBegunBeforeLogoutStoresNothingAndLogsNobodyInOrOut) {
    Start();
    user->Login(Access("old"), false);
    rx::Disposable flights = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {}, [](rx::Error) {});
    // The login may have asked for flights too, so the fetch begun just above is the last entry.
    const std::size_t flightCall = backend.flights.pending.size() - 1;
    const std::size_t profileCalls = backend.account.pending.size();
    // Of the 3600 s, 5 s are left.
    clock.Advance(3595s);  // within 10 s of the expiry: the next caller waits for a refresh
    std::optional<bool> failed;
    rx::Disposable waiting = user->GetUserAccessData().Subscribe([](const auto&) {}, [&](rx::Error) { failed = true; });
    ASSERT_EQ(backend.refresh.pending.size(), 1u);

    // A flight list, a profile and a refresh are all unanswered at this moment. Their replies
    // below reach a session that has already ended.
    user->Logout();
    EXPECT_TRUE(failed.value_or(false)) << "a caller of the refresh was left waiting";
    backend.refresh.Answer(0, Tokens("late"));
    for (std::size_t i = 0; i < profileCalls; ++i) {
        backend.account.Answer(i, Account("late@example.com"));
    }
    auto record = std::make_shared<Flights::Flight>();
    record->Tag = "late-flight";
    backend.flights.Answer(flightCall, std::make_shared<std::vector<std::shared_ptr<Flights::Flight>>>(1, record));

    EXPECT_FALSE(user->IsLoggedIn().Value());
    EXPECT_FALSE(user->UserProfileData().Value());
    EXPECT_TRUE(user->Favorites().Value().empty());
    const std::vector<QString> names = EventNames();
    // Neither the failed refresh nor the late replies may report a second logout.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Login_logout"), 1);
}

TEST_F(UserDataTest, LoggingOutWhileNobodyIsLoggedInReportsNoLogout) {
    Start();
    user->Logout();
    EXPECT_TRUE(sdk.Events().empty());
}

TEST_F(UserDataTest, FollowedFlightsFromTheListsStayUntilTheBackendListsThem) {
    Start();
    auto departure = std::make_shared<DepartureFlight>();
    departure->Tag = "AY1";
    // Marks a flight the backend has not listed yet. It survives lists that lack it until the
    // backend's own record with the same tag replaces it.
    departure->IsLocal = true;
    user->AddToFavorites(departure);
    EXPECT_TRUE(user->IsFlightFavorite(departure.get()));
    EXPECT_EQ(EventNames().back(), "MyFlights_add_departure");

    // A fetch that is given up at once must not block the next one.
    user->UpdateMyFlights().Subscribe([](const rx::Unit&) {}).Dispose();
    rx::Disposable sync = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    // The list is present but empty. The flight stays all the same, because it is still local.
    backend.flights.Answer(backend.flights.pending.size() - 1,
                           std::make_shared<std::vector<std::shared_ptr<Flights::Flight>>>());
    ASSERT_EQ(user->Favorites().Value().size(), 1u);

    auto listed = std::make_shared<Flights::Flight>();
    listed->Tag = "AY1";
    listed->IsDeparture = true;
    rx::Disposable again = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    backend.flights.Answer(backend.flights.pending.size() - 1,
                           std::make_shared<std::vector<std::shared_ptr<Flights::Flight>>>(1, listed));
    ASSERT_EQ(user->Favorites().Value().size(), 1u);
    EXPECT_FALSE(user->Favorites().Value()[0]->IsLocal) << "the backend's record replaces the local one";

    rx::Disposable none = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    // A missing list is not an empty one: it says nothing about the flights, so they stay as they
    // are.
    backend.flights.Answer(backend.flights.pending.size() - 1, nullptr);
    EXPECT_EQ(user->Favorites().Value().size(), 1u) << "an absent list cleared the followed flights";
}

TEST_F(UserDataTest, AListAskedForBeforeAnUnfollowDoesNotBringTheFlightBack) {
    Start();
    auto listed = std::make_shared<Flights::Flight>();
    listed->Tag = "AY1";
    listed->IsDeparture = true;
    const auto withFlight = std::make_shared<std::vector<std::shared_ptr<Flights::Flight>>>(1, listed);
    rx::Disposable first = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    backend.flights.Answer(backend.flights.pending.size() - 1, withFlight);
    ASSERT_EQ(user->Favorites().Value().size(), 1u);

    // The poll goes out, the traveller unfollows, and then the poll's older list arrives.
    rx::Disposable overtaken = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    // Taken before the unfollow, so that a fetch the change might set off cannot be mistaken for
    // the older one.
    const std::size_t asked = backend.flights.pending.size() - 1;
    user->RemoveFromFavorites(user->Favorites().Value().front());
    // This list still holds AY1, but it was asked for before the change and so must not undo it.
    backend.flights.Answer(asked, withFlight);
    EXPECT_TRUE(user->Favorites().Value().empty());

    // The next list is newer than the change and is taken as it stands.
    rx::Disposable next = user->UpdateMyFlights().Subscribe([](const rx::Unit&) {});
    backend.flights.Answer(backend.flights.pending.size() - 1, withFlight);
    EXPECT_EQ(user->Favorites().Value().size(), 1u);
}

TEST_F(UserDataTest, AnOldFileMovesItsLoginToProtectedStorageAndItsFlightsToUtc) {
    // Written before the start, so the session loads it as the file of an earlier run.
    QFile file(QDir(folder.path()).filePath("Assets.Scripts.Models.UserData"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The old form keeps the tokens in plain text and holds arrivals and departures in two lists.
    // Its times end in Z although they are airport time, so they have to be shifted and not just
    // read.
    file.write(R"({"uniqueDeviceToken":"6f1c2a9e-3b7d-4e8f-9a01-23456789abcd","clientId":"client-1",
        "rememberUserAccessData":true,
        "persistentUserAccessData":{"access_token":"legacy-access-token","refresh_token":"legacy-refresh",
                                    "expires_in":3600,"_expireDateTime":"2026-06-15T10:00:00Z"},
        "favoritesArrivals":[{"tag":"AY1-arr","belt":3,"scheduledTime":"2026-06-15T12:00:00Z"}],
        "favoritesDepartures":[{"tag":"AY2-dep","gate":"12","scheduledTime":"2026-06-15T12:00:00Z",
                                "boardingTime":"2026-06-15T11:30:00Z"}]})");
    file.close();

    Start();
    ASSERT_TRUE(user->IsLoggedIn().Value());
    EXPECT_EQ(user->UserAccessData().Value()->accessToken, "legacy-access-token");
    // at() throws if nothing was stored under the key, so a login that was not moved fails the
    // test here too.
    EXPECT_TRUE(secrets.Contents().at(UserData::RememberedLoginKey).contains("legacy-access-token"));
    // The session rewrites the file through the store, so the store must be flushed before the
    // file is read.
    store->Flush();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    EXPECT_FALSE(saved.contains("legacy-access-token"));
    EXPECT_FALSE(saved.contains("favoritesArrivals"));

    const auto favorites = user->Favorites().Value();
    ASSERT_EQ(favorites.size(), 2u);
    EXPECT_EQ(favorites[0]->Tag, "AY1-arr");  // arrivals first, then departures
    // 12:00 airport time in summer is 09:00 UTC.
    EXPECT_EQ(favorites[0]->ScheduledTime, QDateTime(QDate(2026, 6, 15), QTime(9, 0), QTimeZone::utc()));
    // The old records have no field for the direction; it follows from the list they were in.
    EXPECT_TRUE(favorites[1]->IsDeparture());
}

TEST_F(UserDataTest, ApplicationDataSurvivesAReloadAndAnEmptyKeyChangesNothing) {
    Start();
    // Must be ignored without an error; the checks after the restart show that no value was kept
    // for it.
    user->SetApplicationData("", QJsonValue(true));
    user->SetApplicationData("LocationServicesEnabled", QJsonValue(true));
    user->SetApplicationData("OfferUserInterest", QJsonValue(3));
    Restart();
    EXPECT_EQ(user->GetApplicationData("LocationServicesEnabled"), QJsonValue(true));
    EXPECT_EQ(user->GetApplicationData("OfferUserInterest"), QJsonValue(3));
    EXPECT_FALSE(user->GetApplicationData("").has_value());
    EXPECT_FALSE(user->ApplicationDataExists("missing"));
}

/// Topic subscriptions that fail a given number of times before they are answered.
class FlakyPushBackend final : public PushBackend {
public:
    // Counts down over all topics together, one for each failed attempt.
    int failuresLeft = 0;
    // Holds every attempt, failed ones included, so its size is the number of sends.
    std::vector<QString> subscribed;

    rx::Observable<std::shared_ptr<PushRegistrationResponse>> RegisterForPushNotifications(
        const PushRegistrationRequest&) override {
        // Ends without a response, so no endpoint comes from here. The test that uses this backend
        // saves one beforehand.
        return rx::Empty<std::shared_ptr<PushRegistrationResponse>>();
    }
    rx::Observable<QString> SubscribeToPushNotification(const PushSubscriptionRequest& r) override {
        return Subscribe(r);
    }
    rx::Observable<QString> SubscribeToPushNotificationAnonymous(const PushSubscriptionRequest& r) override {
        return Subscribe(r);
    }
    rx::Observable<bool> UnsubscribeFromPushNotification(const PushUnsubscriptionRequest&) override {
        return rx::Empty<bool>();
    }
    rx::Observable<bool> UnsubscribeFromPushNotificationAnonymous(const PushUnsubscriptionRequest&) override {
        return rx::Empty<bool>();
    }

private:
    rx::Observable<QString> Subscribe(const PushSubscriptionRequest& request) {
        // The body runs on each subscription, so a retry of the same observable adds another entry
        // and uses up another failure.
        return rx::Observable<QString>::Create([this, request](rx::Emitter<QString> out) {
            subscribed.push_back(request.TopicId);
            if (failuresLeft > 0) {
                --failuresLeft;
                out.OnError(std::make_exception_ptr(std::runtime_error("offline")));
            } else {
                out.OnNext(QStringLiteral("sub-1"));
                out.OnCompleted();
            }
            return rx::Disposable();
        });
    }
};

// Topics of an old push status move to the backend once the language is first known: the
// operation's own send, then the migration's own attempts, 300 ms apart, until one is answered.
TEST_F(UserDataTest, OldPushTopicsMoveToTheBackendOnceTheLanguageIsFirstKnown) {
    NotificationServiceStatus old;
    old.Token = "push-token";
    // With an endpoint already saved, topics need not wait for a registration.
    old.TrevalisEndpointArn = "endpoint-1";
    old.Subscriptions = {{"en-AY123", "old-subscription"}};
    old.Save(*store);
    store->Flush();

    FlakyPushBackend pushBackend;
    // One failure for the operation's own send and one for the migration's first attempt, so the
    // third send is the first to succeed.
    pushBackend.failuresLeft = 2;
    device::DesktopPush pushDevice;
    const auto push = std::make_shared<PushNotificationManager>(PushNotificationManager::Dependencies{
        clock, *store, pushBackend, pushDevice, analytics, [this] { return user.get(); },
        [](const QString&, const QString&, std::function<void()>) {}, [] {}, "Varnholm Airport",
        PushNotificationPlatform::Android});
    // Refers to the local variable push, so the session must not outlive this test's body.
    pushOf = [&push] { return push.get(); };
    push->Init();
    Start();

    rx::ReactiveProperty<bool> language{false};
    const rx::Disposable migration = user->MigratePushSubscriptionsOnceLanguageIsReady(language.AsObservable());
    EXPECT_TRUE(pushBackend.subscribed.empty()) << "migrated before the language was known";

    // Both failing sends happen within this call, before the clock moves, which is why the topic
    // is listed twice.
    language.SetValue(true);
    EXPECT_EQ(pushBackend.subscribed, (std::vector<QString>{"en-AY123", "en-AY123"}));
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         QStringLiteral("Failed to migrate push subscription with topic en-AY123 to Trevalis.")),
              1);
    // The old topic stays in the saved status until a send succeeds, so it is not lost if the
    // attempts fail.
    EXPECT_EQ(push->Status().Subscriptions.size(), 1u);

    clock.Advance(300ms);
    EXPECT_EQ(pushBackend.subscribed.size(), 3u);
    EXPECT_TRUE(push->Status().Subscriptions.empty());

    // The language becomes known a second time, which must not start the migration again.
    language.SetValue(false);
    language.SetValue(true);
    EXPECT_EQ(pushBackend.subscribed.size(), 3u) << "migrated a second time";
    // Ends the session while the push manager and its backend, both local to this test, still
    // exist; TearDown would be too late.
    user.reset();
}

}  // namespace
}  // namespace varnholm
