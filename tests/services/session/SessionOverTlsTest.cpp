/*
 * Runs the session and the backend client against a local HTTPS server, to show that a rejected or
 * expired token leads to a single refresh and that a logout cuts off a request already under way.
 * The two depend on each other: the client takes its tokens from the session, and the session
 * sends its refresh through the client. The fixture therefore builds the client first, loads the
 * session on top of it and then joins them. Tests log in with a token the server accepts or one it
 * rejects, and then look at the requests the server recorded.
 */
#include "platform/device/desktop/DesktopAnalytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/TrevalisAPI.h"
#include "services/backend/TrevalisUserDataBackend.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "tests/services/http/HttpTestBed.h"
#include "tests/support/MemorySecureStore.h"

#include <QTemporaryDir>

#include <atomic>
#include <map>

namespace varnholm {
namespace {

using test::TestHttpServer;
using test::TestPki;

using testing::MemorySecureStore;

// The session and the backend client together, over real TLS to a backend stand-in that accepts
// only the tokens it handed out last.
class SessionOverTlsTest : public HttpTestBed {
protected:
    SessionOverTlsTest()
        : server_(&AddServer(TestHttpServer::Https(TestPki::IssueLeaf(intermediate_, {"localhost"}), {intermediate_}))),
          api_(std::make_shared<TrevalisAPI>(std::shared_ptr<HTTPUtils>(std::move(http_)), server_->Url("/"),
                                             [] { return QStringLiteral("en"); })) {
        // The order of the branches matters. A refresh is answered before the bearer is looked at,
        // because it has to work when the access token is dead. A call without a bearer gets an
        // empty list, and any bearer other than "fresh" gets a 401.
        server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
            const std::string bearer = request.get_header_value("Authorization");
            if (request.path == "/account/LoginRefresh") {
                ++refreshes_;
                response.set_content(R"({"access_token":"fresh","refresh_token":"refresh-2","expires_in":3600})",
                                     "application/json");
            } else if (request.path == "/account/UpdateAnonymousUser") {
                response.set_content("", "application/json");
            } else if (bearer.empty()) {
                response.set_content("[]", "application/json");
            } else if (bearer != "bearer fresh") {
                response.status = 401;
            } else if (request.path == "/order/GetOrders") {
                response.set_content(R"([{"OrderId":42,"OrderStatus":4}])", "application/json");
            } else if (request.path == "/account/Get") {
                response.set_content(R"({"UserId":7,"FirstNames":"Aino","Email":"aino@example.com"})",
                                     "application/json");
            } else {
                response.set_content("[]", "application/json");
            }
        });
        // Loaded in the body and not in the initialiser list, because the store, secrets and
        // backend it needs are declared after the client and are only complete here.
        user_ = UserData::Load({clock_,
                                store_,
                                secrets_,
                                backend_,
                                analytics_,
                                [this] { return clock_.UtcNow(); },
                                {},
                                [this] { store_.ClearAccountRepositories(); },
                                "1.0.0",
                                PushNotificationPlatform::Android});
        // Closes the circle between client and session, which is possible only now that both
        // exist.
        api_->SetAccessDataProvider(user_);
    }
    // The session ends first, then the store writes what is left, while the temporary folder still
    // exists.
    ~SessionOverTlsTest() override {
        user_.reset();
        store_.Flush();
    }

    // A login whose access token lasts 5 s. The tests move the clock on by 6 s, which puts it past
    // its expiry.
    std::shared_ptr<UserAccessData> Expired() {
        LoginUserResponse reply;
        reply.accessToken = "stale";
        reply.refreshToken = "refresh-1";
        reply.expiresIn = 5;
        auto data = std::make_shared<UserAccessData>(reply, clock_.UtcNow());
        return data;
    }
    // Leaves out the calls that a login sets off by itself, since the tests don't control when
    // they arrive. An entry reads like "DELETE /payment/DeleteCard/5 bearer stale".
    std::vector<QString> Paths() const {
        std::vector<QString> paths;
        for (const auto& request : server_->Requests()) {
            if (!request.path.startsWith("/myflights") && request.path != "/account/UpdateAnonymousUser" &&
                request.path != "/account/Get") {
                paths.push_back(request.method + " " + request.path + " " + request.headers.Value("Authorization"));
            }
        }
        return paths;
    }

    // Must stay before api_, whose base address is taken from it during construction.
    TestHttpServer* server_;
    std::shared_ptr<TrevalisAPI> api_;
    QTemporaryDir folder_;
    // The session is reached through a getter because user_ is declared later and set only in the
    // constructor's body.
    DataStoreManager store_{clock_, folder_.path(), *api_, [this] { return user_; }};
    MemorySecureStore secrets_;
    TrevalisUserDataBackend backend_{*api_};
    device::DesktopAnalytics sdk_;
    AnalyticsManager analytics_{clock_, sdk_};
    std::shared_ptr<UserData> user_;
    // Atomic because the server's handler raises it on a server thread while the test reads it.
    std::atomic<int> refreshes_{0};
};

TEST_F(SessionOverTlsTest, ARejectedCallRefreshesTheExpiredTokensAndIsSentAgain) {
    user_->Login(Expired(), false);
    clock_.Advance(std::chrono::seconds(6));
    // The stale token is passed in by hand, so the call goes out with it and meets the 401.
    const auto outcome = Run(api_->DeleteCard("stale", 5));
    ASSERT_EQ(outcome.values.size(), 1u);
    // The caller sees only the final answer; the 401 in between stays hidden from it.
    EXPECT_EQ(outcome.values[0].statusCode, 200);
    // The profile fetch of the login may meet the expired tokens first; either way one refresh serves both.
    std::vector<QString> deletes;
    for (const QString& path : Paths()) {
        if (path.startsWith("DELETE")) {
            deletes.push_back(path);
        }
    }
    EXPECT_EQ(deletes, (std::vector<QString>{"DELETE /payment/DeleteCard/5 bearer stale",
                                             "DELETE /payment/DeleteCard/5 bearer fresh"}));
    EXPECT_EQ(refreshes_.load(), 1);
    EXPECT_EQ(user_->UserAccessData().Value()->accessToken, "fresh");
}

TEST_F(SessionOverTlsTest, CallersWaitingTogetherShareOneRefresh) {
    user_->Login(Expired(), false);
    clock_.Advance(std::chrono::seconds(6));
    Outcome<UserData::AccessDataPtr> first;
    rx::Disposable a = user_->GetUserAccessData().Subscribe([&](const auto& d) { first.values.push_back(d); }, {},
                                                            [&] { first.completed = true; });
    // Asks while the first caller may still be waiting for its reply. Whoever asks first starts
    // the refresh, and the other has to join it.
    const auto second = Run(user_->GetUserAccessData());
    ASSERT_TRUE(test::WaitFor([&] { return first.completed; }));
    EXPECT_EQ(refreshes_.load(), 1);
    EXPECT_EQ(second.values.at(0)->accessToken, "fresh");
    // Compares the pointers: both callers receive the same object, not two equal ones.
    EXPECT_EQ(first.values.at(0), second.values.at(0));
}

TEST_F(SessionOverTlsTest, OrdersAskedForBeforeALogoutAreNotStored) {
    const auto fetchOrders = [this] { return Run(store_.Orders->GetOrFetchAll(true)); };
    LoginUserResponse reply;
    reply.accessToken = "fresh";
    reply.refreshToken = "refresh-2";
    reply.expiresIn = 3600;
    user_->Login(std::make_shared<UserAccessData>(reply, clock_.UtcNow()), false);
    // Shows that this fetch does store order 42, so its absence at the end of the test means
    // something.
    ASSERT_EQ(fetchOrders().values.at(0).size(), 1u);
    EXPECT_TRUE(store_.Orders->ExistsInCache(42));
    // Forgets the first result, so the last check speaks only of the second fetch.
    store_.Orders->ClearCache();

    // Holds the reply back at the server, which fixes the order: request, logout, reply.
    server_->HoldReplies();
    Outcome<std::vector<std::shared_ptr<Order>>> orders;
    rx::Disposable fetch = store_.Orders->GetOrFetchAll(true).Subscribe(
        [&](const auto& list) { orders.values.push_back(list); }, [&](rx::Error e) { orders.error = e; },
        [&] { orders.completed = true; });
    user_->Logout();  // the request is on its way; its reply can only arrive after this
    server_->ReleaseReplies();
    ASSERT_TRUE(test::WaitFor([&] { return orders.Ended(); }));
    // The caller must hear of the logout: the fetch ends with an error, neither with the orders
    // nor in silence.
    EXPECT_TRUE(orders.values.empty());
    EXPECT_TRUE(orders.error);
    EXPECT_FALSE(store_.Orders->ExistsInCache(42)) << "an order of the ended session was stored";
}

}  // namespace
}  // namespace varnholm
