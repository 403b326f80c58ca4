/*
 * Runs the TrevalisAPI client against a local HTTPS server and checks both directions: what goes
 * on the wire and what the caller gets back. The fixture gives the client shared HTTP utilities, a
 * language that tests can change and a fake source of access data. A test typically sets the
 * answer for a path, lets Run carry a call to its end, then looks at the requests received and at
 * the values or error of the outcome. Several tests concern a 401: which calls ask for new access
 * data and repeat, and which do not. The last two reach the same server through TrevalisAPITest
 * and TrevalisUserDataBackend.
 */
#include "services/backend/TrevalisAPI.h"
#include "services/backend/TrevalisAPITest.h"
#include "services/backend/TrevalisUserDataBackend.h"

#include "platform/json/Json.h"
#include "platform/rx/Return.h"
#include "services/http/HttpResponseException.h"
#include "services/session/UserAccessData.h"
#include "shell/util/Debug.h"
#include "tests/services/http/HttpTestBed.h"

#include <QJsonObject>
#include <QTimeZone>

#include <map>

namespace varnholm {
namespace {

using test::TestHttpServer;
using test::TestPki;

/// Access data as the session would hand it out: counts the asks and gives the token it holds.
class FakeAccessData : public IUserAccessDataSource {
public:
    // Read at each ask, so a test can change it to make a refresh give a new token.
    QString token = QStringLiteral("token-1");
    bool fail = false;
    int asked = 0;

    // The ask is counted when the method is called, not on subscription, and also when it is going
    // to fail. A failure arrives through OnError, not as a thrown exception. Each success hands
    // out a new object, so one given out earlier keeps its token when the field changes.
    rx::Observable<std::shared_ptr<UserAccessData>> GetUserAccessData() override {
        ++asked;
        if (fail) {
            return rx::Observable<std::shared_ptr<UserAccessData>>::Create([](auto emitter) {
                emitter.OnError(std::make_exception_ptr(std::runtime_error("logged out")));
                return rx::Disposable();
            });
        }
        auto data = std::make_shared<UserAccessData>();
        data->accessToken = token;
        return rx::Return<std::shared_ptr<UserAccessData>>(data);
    }
};

class TrevalisAPIClientTest : public HttpTestBed {
protected:
    // Moving http_ into a shared pointer empties the test bed's own pointer, so tests use
    // http_shared_ from here on. The language callback reads language_ whenever it is called, so
    // later changes count. accessData_ is declared after api_ and therefore built after it, which
    // is why it is handed over in the body.
    TrevalisAPIClientTest()
        : server_(&AddServer(TestHttpServer::Https(TestPki::IssueLeaf(intermediate_, {"localhost"}), {intermediate_}))),
          http_shared_(std::shared_ptr<HTTPUtils>(std::move(http_))),
          api_(http_shared_, server_->Url("/"), [this] { return language_; }),
          accessData_(std::make_shared<FakeAccessData>()) {
        api_.SetAccessDataProvider(accessData_);
        // Every path answers from `replies_` (status and body), else 200 with "[]".
        server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a thread of the server while the test may be changing the maps,
            // hence the lock here and in Reply.
            const std::lock_guard lock(mutex_);
            const auto reply = replies_.find(request.path);
            if (reply == replies_.end()) {
                response.set_content("[]", "application/json");
                return;
            }
            response.status = reply->second.first;
            response.set_content(reply->second.second, "application/json");
            // Reached only if a reply was found: a path that is listed in locations_ alone still
            // gets the plain "[]" without a header.
            if (const auto location = locations_.find(request.path); location != locations_.end()) {
                response.set_header("Location", location->second);
            }
        });
    }

    // Replaces an earlier answer for the path and holds for later requests until it is changed.
    // The query is not part of the key.
    void Reply(const std::string& path, int status, const std::string& body) {
        const std::lock_guard lock(mutex_);
        replies_[path] = {status, body};
    }

    // The check does not stop the test, because a function that returns a value cannot use ASSERT.
    // The empty result keeps a failed check from reading past the end of the list.
    TestHttpServer::Received Only() const {
        const auto requests = server_->Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? TestHttpServer::Received{} : requests.back();
    }

    TestHttpServer* server_;
    std::shared_ptr<HTTPUtils> http_shared_;
    // Empty until a test sets it, and the client then sends "en".
    QString language_;
    TrevalisAPI api_;
    std::shared_ptr<FakeAccessData> accessData_;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> replies_;
    std::map<std::string, std::string> locations_;
};

TEST_F(TrevalisAPIClientTest, StandardHeadersCarryTheLoadedLanguageOrEnglish) {
    Run(api_.GetQueues());
    EXPECT_EQ(Only().headers.Value("Accept-Language"), "en");
    EXPECT_EQ(Only().headers.Value("Content-Type"), "application/json");
    EXPECT_FALSE(Only().headers.Contains("Authorization"));

    // The existing client picks this up, since it asks for the language again instead of keeping
    // the first answer.
    language_ = QStringLiteral("fi");
    Run(api_.GetNews());
    EXPECT_EQ(server_->Requests().back().headers.Value("Accept-Language"), "fi");

    // The pre-order store list and the ping send no headers of ours at all.
    Run(api_.GetPreOrderStores());
    Run(api_.PingServer());
    // Requests are listed in order of arrival: queues at 0, news at 1, the store list at 2 and the
    // ping at 3.
    for (const auto& request : {server_->Requests()[2], server_->Requests()[3]}) {
        EXPECT_FALSE(request.headers.Contains("Accept-Language")) << request.path.toStdString();
        EXPECT_FALSE(request.headers.Contains("Authorization")) << request.path.toStdString();
    }
}

TEST_F(TrevalisAPIClientTest, PathsAndQueriesEscapeWhatTheCallerPassesIn) {
    const QUuid device = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    struct Case {
        // A closure, so that the request is sent inside the loop and not while the table is being
        // built.
        std::function<void()> call;
        QString method;
        QString path;
        QString query;
    };
    // Paths and queries are escaped differently. In a path a space becomes %20, and a percent sign
    // is escaped as well: "s%2F1" travels as "s%252F1", so that decoding gives back the id as it
    // was passed in. In a query a space becomes a plus, so a real plus has to travel as %2B. Times
    // are turned into UTC: noon at three hours ahead is sent as 09:00:00Z.
    const std::vector<Case> cases = {
        {[&] { Run(api_.GetLoungeStore("a/b?c#d")); }, "GET", "/lounges/a%2Fb%3Fc%23d", ""},
        {[&] { Run(api_.GetOffer("summer sale")); }, "GET", "/offers/summer%20sale", ""},
        {[&] { Run(api_.GetForecasts("T2 North")); }, "GET", "/securityForecasts/T2%20North", ""},
        {[&] { Run(api_.GetClickAndCollectProducts("s%2F1", "")); }, "GET", "/clickandcollect/s%252F1/products", ""},
        {[&] { Run(api_.RemoveMyFlight("VH 1&x=+é", "t")); }, "DELETE", "/myflights", "flightTag=VH+1%26x%3D%2B%C3%A9"},
        {[&] { Run(api_.RemoveMyFlightAnonymous("A&B", device)); }, "DELETE",
         "/myflightsAnonymous/0f8fad5b-d9cb-469f-a165-70867728950e", "flightTag=A%26B"},
        {[&] { Run(api_.GetParkingPrices(QDateTime(QDate(2024, 3, 31), QTime(12, 0), QTimeZone(3 * 3600)))); }, "GET",
         "/parking/details", "startTime=2024-03-31T09:00:00Z"},
        {[&] { Run(api_.CompleteOrder("t", 42)); }, "POST", "/order/CompleteOrder/42", ""},
        {[&] { Run(api_.MinimumSupportedAppVersion("Android")); }, "GET", "/appVersion", "platform=Android"},
    };
    // The request target as it went on the wire, before the server decodes it.
    std::vector<std::string> targets;
    // Takes the place of the fixture's handler, because the escapes can be told apart only in the
    // undecoded target.
    server_->Handle([&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        targets.push_back(request.target);
        response.set_content("[]", "application/json");
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].call();
        // One call must make exactly one request; otherwise the last target would not belong to
        // this case.
        ASSERT_EQ(server_->RequestCount(), i + 1);
        const auto request = server_->Requests().back();
        EXPECT_EQ(request.method, cases[i].method) << i;
        // The question mark is expected only together with a query, so a dangling one fails the
        // case too.
        const QString query = cases[i].query.isEmpty() ? QString() : QLatin1Char('?') + cases[i].query;
        const std::lock_guard lock(mutex_);
        EXPECT_EQ(QString::fromStdString(targets.back()), cases[i].path + query) << i;
    }
}

TEST_F(TrevalisAPIClientTest, IdsThatWouldNameAnotherResourceFailWithoutARequest) {
    // As path segments, "." and ".." are resolved away, so "/lounges/.." would mean "/", and an
    // empty id would leave only the path in front of it. The client has to notice this before it
    // sends anything.
    for (const char* id : {".", "..", ""}) {
        EXPECT_NE(Run(api_.GetLoungeStore(id)).error, nullptr) << id;
        EXPECT_NE(Run(api_.GetClickAndCollectStore(id)).error, nullptr) << id;
        EXPECT_NE(Run(api_.GetPreOrderProducts(id, "")).error, nullptr) << id;
        EXPECT_NE(Run(api_.GetServicesForCategory(id)).error, nullptr) << id;
        EXPECT_NE(Run(api_.GetOffer(id)).error, nullptr) << id;
    }
    EXPECT_EQ(server_->RequestCount(), 0u);
    // Three dots have no special meaning in a path, so this is an ordinary id and the request goes
    // out.
    Run(api_.GetLoungeStore("..."));
    EXPECT_EQ(server_->Requests().back().path, "/lounges/...");
}

TEST_F(TrevalisAPIClientTest, TypedBearerCallRepeatsOnceAfter401AndThenFails) {
    Reply("/account/Get", 401, "{}");
    const auto outcome = Run(api_.GetUserAccount("token-1"));
    const auto requests = server_->Requests();
    // The server refuses both times. After the first 401 the client asks for access data once and
    // repeats with the token it gets; the second 401 is final, so the call cannot go round in
    // circles. Both headers are equal because the fake hands out "token-1" as well.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].headers.Value("Authorization"), "bearer token-1");
    EXPECT_EQ(requests[1].headers.Value("Authorization"), "bearer token-1");
    EXPECT_EQ(accessData_->asked, 1);
    const auto failure = outcome.ErrorAs<HttpResponseException>();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->StatusCode, 401);
}

TEST_F(TrevalisAPIClientTest, RawBearerCallRepeatsWithTheRefreshedToken) {
    Reply("/payment/DeleteCard/9", 401, "");
    // The fake now holds another token than the one the caller passes in, as it would after a
    // refresh.
    accessData_->token = QStringLiteral("token-2");
    rx::Disposable swap;
    server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
        // The answer depends on the token alone: 401 for the old one, 204 for the new one.
        const bool fresh = request.get_header_value("Authorization") == "bearer token-2";
        response.status = fresh ? 204 : 401;
    });
    const auto outcome = Run(api_.DeleteCard("token-1", 9));
    ASSERT_EQ(outcome.values.size(), 1u);
    // This call hands back the response itself, so the caller sees a status code and not a parsed
    // model.
    EXPECT_EQ(outcome.values[0].statusCode, 204);
    EXPECT_TRUE(outcome.completed);
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].headers.Value("Authorization"), "bearer token-2");
}

TEST_F(TrevalisAPIClientTest, FailedAccessDataIsTheCallsFailureAndOptionalTokensGetNoRepeat) {
    Reply("/myflights", 401, "{}");
    accessData_->fail = true;
    // The 401 makes the client ask for access data, and that ask fails. Without a new token there
    // is nothing to repeat with, so the call ends with an error after one request.
    EXPECT_NE(Run(api_.AddMyFlight("tag", "token-1")).error, nullptr);
    EXPECT_EQ(server_->RequestCount(), 1u);

    Reply("/preorder/s1/products", 401, "{}");
    // An empty token makes this an anonymous call: no Authorization header is sent, and the 401 is
    // passed on as it is.
    const auto products = Run(api_.GetPreOrderProducts("s1", ""));
    EXPECT_EQ(products.ErrorAs<HttpResponseException>()->StatusCode, 401);
    EXPECT_EQ(server_->RequestCount(), 2u);
    EXPECT_FALSE(server_->Requests().back().headers.Contains("Authorization"));
    Run(api_.GetPreOrderProducts("s1", "member"));
    EXPECT_EQ(server_->Requests().back().headers.Value("Authorization"), "bearer member");
    // Still the one ask from AddMyFlight. Even with a token given, the product call does not ask
    // for access data after its 401.
    EXPECT_EQ(accessData_->asked, 1);
}

TEST_F(TrevalisAPIClientTest, ConfrimPromocodeRestoresTheFormerStatusWhenItFails) {
    auto order = std::make_shared<Order>();
    order->OrderId = 12;
    order->OrderStatus = Order::StatusCode::VOUCHER;

    Reply("/promocode/CompleteOrder/12", 500, "oops");
    // Keeping the call in a variable lets the test look at the order between making the call and
    // running it to its end.
    const auto call = api_.ConfrimPromocode("t", order);
    EXPECT_EQ(order->OrderStatus, Order::StatusCode::VOUCHER_COMPLETED);  // changed at once
    EXPECT_NE(Run(call).error, nullptr);
    EXPECT_EQ(order->OrderStatus, Order::StatusCode::VOUCHER);
    // Only() demands that there was a single request so far, so this check has to come before the
    // next Run. The body was written with the new status, VOUCHER_COMPLETED, whose number is 15.
    EXPECT_TRUE(Only().body.contains("\"OrderStatus\":15"));

    Reply("/promocode/CompleteOrder/12", 200, "null");
    Run(api_.ConfrimPromocode("t", order));
    EXPECT_EQ(order->OrderStatus, Order::StatusCode::VOUCHER);  // no order came back

    // It takes an order in the answer to count as success. A 200 with "null" brought the old
    // status back; with an order the new one stays.
    Reply("/promocode/CompleteOrder/12", 200, R"({"OrderId": 12, "OrderStatus": 15})");
    const auto confirmed = Run(api_.ConfrimPromocode("t", order));
    ASSERT_EQ(confirmed.values.size(), 1u);
    EXPECT_EQ(confirmed.values[0]->OrderId, 12);
    EXPECT_EQ(order->OrderStatus, Order::StatusCode::VOUCHER_COMPLETED);
}

TEST_F(TrevalisAPIClientTest, AddCardGivesTheLocationOrNothing) {
    QStringList errors;
    Debug::SetErrorSink([&](const QString& line) { errors.append(line); });
    Reply("/payment/AddCard", 500, "");
    const auto missing = Run(api_.AddCard("t"));
    // To the caller the failed request is no error: one value arrives, an empty optional, and the
    // reason goes to the log.
    ASSERT_EQ(missing.values.size(), 1u);
    EXPECT_FALSE(missing.values[0].has_value());
    EXPECT_TRUE(errors.join('\n').contains("TrevalisAPI AddCard: Response did not have location header"));

    {
        // Both maps change under one lock, so the server cannot see one without the other. Reply
        // cannot be called inside this block, as it locks the same mutex, which a thread must not
        // lock twice.
        const std::lock_guard lock(mutex_);
        locations_["/payment/AddCard"] = "https://gateway.invalid/form?id=1";
        replies_["/payment/AddCard"] = {201, ""};
    }
    const auto found = Run(api_.AddCard("t"));
    EXPECT_EQ(found.values.at(0), QUrl("https://gateway.invalid/form?id=1"));
    // The sink refers to the local list and has to be gone before the test ends.
    Debug::SetErrorSink(nullptr);
}

TEST_F(TrevalisAPIClientTest, RepliesAndBodiesTravelAsTheModelsSay) {
    Reply("/myflights", 200, "null");
    const auto none = Run(api_.GetMyFlights("t"));
    EXPECT_TRUE(none.completed);
    EXPECT_TRUE(none.values.empty());  // an absent list is no list, never an empty one

    Reply("/airports/qev/departures/utc", 200, R"([null, {"tag": "d1", "gate": "12", "checkin_min": null}])");
    const auto departures = Run(api_.GetDepartures());
    ASSERT_EQ(departures.values.size(), 1u);
    // Null entries are dropped, so two elements give one flight. A null in a single field such as
    // checkin_min does not spoil the rest of the entry.
    ASSERT_EQ(departures.values[0].size(), 1u);
    EXPECT_EQ(departures.values[0][0]->Gate, "12");

    // The halls come wrapped in an object, and the caller gets the list inside it.
    Reply("/parking/halls", 200, R"({"Halls": [{"Name": "P1"}]})");
    EXPECT_EQ(Run(api_.GetParkingHalls()).values.at(0).at(0)->Name, "P1");

    Reply("/account/Login", 200, R"({"access_token": "a", "expires_in": 60})");
    LoginUserRequest login;
    login.Email = QStringLiteral("a@b.fi");
    login.MobileDevice.DevicePlatform = PushNotificationPlatform::Android;
    const auto reply = Run(api_.LoginUser(login));
    EXPECT_EQ(reply.values.at(0)->accessToken, "a");
    const auto body = json::FromJson<QJsonValue>(server_->Requests().back().body).toObject();
    EXPECT_EQ(body["Email"].toString(), "a@b.fi");
    // isNull is true only for a key that is present with the value null; a missing key would be
    // undefined. So a password that was not set is sent as null, not left out.
    EXPECT_TRUE(body["Password"].isNull());
    // The platform travels as lower-case text, not as the number of the enum.
    EXPECT_EQ(body["MobileDevice"].toObject()["DevicePlatform"].toString(), "android");

    Reply("/account/Get", 200, R"({"UserId": "not a number"})");
    // The status is 200, but the text does not fit the model's UserId. A body that cannot be read
    // is thus reported with the same exception type as a refused request.
    EXPECT_NE(Run(api_.GetUserAccount("t")).ErrorAs<HttpResponseException>(), std::nullopt);
}

TEST_F(TrevalisAPIClientTest, DeveloperCheckTimesFiveReadsAndLogsTheOnesWithoutResult) {
    QStringList errors;
    Debug::SetErrorSink([&](const QString& line) { errors.append(line); });
    // Two ways to end up without a result: "null" completes without a value, and the 500 below is
    // an error. Both count as failed.
    Reply("/services", 200, "null");
    Reply("/news/crisisnews", 500, "");
    // No access data provider is set on this client, so the five reads have to do without one.
    const auto shared = std::make_shared<TrevalisAPI>(http_shared_, server_->Url("/"), [] { return QString(); });
    TrevalisAPITest check(shared, clock_);
    check.Start();
    // The reads may still be under way when Start returns, so the test waits for the count.
    EXPECT_TRUE(test::WaitFor([&] { return check.Finished() == 5; }));
    EXPECT_EQ(check.Failed(), 2);
    // Nothing in this test moves clock_, and the logged duration is 0 sec.
    EXPECT_EQ(errors.filter("TrevalisAPITest: GetServices request failed. Request duration: 0 sec.").size(), 1);
    EXPECT_EQ(errors.filter("TrevalisAPITest: GetNews request failed").size(), 1);
    // Five reads make five requests, so the failed ones are not repeated.
    EXPECT_EQ(server_->RequestCount(), 5u);
    Debug::SetErrorSink(nullptr);
}

TEST_F(TrevalisAPIClientTest, SessionBackendGivesStatusesAndNoListForANullReply) {
    // Declared before the backend that is constructed from it, and so destroyed after it.
    const TrevalisAPI api(http_shared_, server_->Url("/"), [] { return QString(); });
    TrevalisUserDataBackend backend(api);
    Reply("/myflightsAnonymous/0f8fad5b-d9cb-469f-a165-70867728950e", 200, "null");
    const QUuid device = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    const auto none = Run(backend.GetMyFlightsAnonymous(device));
    EXPECT_TRUE(none.completed);
    EXPECT_TRUE(none.values.empty());

    Reply("/myflights", 200, R"([{"tag": "t", "is_departure": true}])");
    const auto flights = Run(backend.GetMyFlights("t"));
    ASSERT_EQ(flights.values.size(), 1u);
    EXPECT_EQ(flights.values[0]->at(0)->Tag, "t");

    Reply("/account/UpdateAnonymousUser", 409, "");
    // A 409 arrives as an ordinary value, so the caller has to judge the status and cannot rely on
    // an error.
    EXPECT_EQ(Run(backend.UpdateAnonymousUser({})).values.at(0), 409);
}

}  // namespace
}  // namespace varnholm
