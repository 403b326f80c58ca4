/*
 * Runs the gateway client against a local HTTP server that recomputes the signature of an incoming
 * request and signs its own reply, so both directions of the protocol are tested. Two fixtures
 * hold the two forms of the exchange: the first reads "sph-" entries from a form body, the second
 * from HTTP headers. A test sets the reply it wants, builds a client with Api(), passes a call to
 * Run and then compares the collected values with what the handler recorded. Handler and test
 * share the recorded fields under a mutex, which the test must not hold while Run is waiting for a
 * reply.
 */
#include "account/gateway/PaymentGatewayAPI.h"

#include "tests/services/http/HttpTestBed.h"

#include <QMessageAuthenticationCode>
#include <QUrlQuery>

#include <mutex>

namespace varnholm {
namespace {

// Client and server side use the same key and secret; Api() hands them to the client and Sign()
// uses them here, so a change to either constant reaches both.
constexpr char kSecret[] = "gatewaysec";
constexpr char kKey[] = "testkey";

/// The gateway's own arithmetic, written apart from the client's.
QString Sign(const QString& text) {
    // The two-argument form of arg() fills both places in one pass, so a percent sign in the first
    // value could not be taken for a place marker. The result is the scheme name, the key and the
    // HMAC in lower-case hex, separated by single spaces.
    return QStringLiteral("SPH1 %1 %2")
        .arg(QString::fromLatin1(kKey),
             QString::fromLatin1(
                 QMessageAuthenticationCode::hash(text.toUtf8(), kSecret, QCryptographicHash::Sha256).toHex()));
}

// Plays the gateway's form interface: the signed entries arrive as form fields, and the answer is
// a location header instead of a body.
class PaymentGatewayAPITest : public HttpTestBed {
protected:
    PaymentGatewayAPITest() : server_(&AddServer(test::TestHttpServer::Http())) {
        // The handler is registered in the constructor body, after the members it uses have been
        // built. It writes fields_ and requestSigned_ for the test and reads location_ and
        // breakReplySignature_ from it, hence the lock for its whole length.
        server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            // Check the request's signature over its "sph-" fields, sorted, in lower case.
            const QUrlQuery form(QString::fromStdString(request.body));
            // The map does the sorting. Names are put in lower case before they become keys, so
            // the order is that of the lower-case names, whatever case the client sent.
            std::map<QString, QString> sph;
            // The body is split into pairs before the values are decoded, so an encoded "%26"
            // inside a value comes out as "&" without starting a new field.
            for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded)) {
                if (key.startsWith(QStringLiteral("sph-"), Qt::CaseInsensitive)) {
                    sph[key.toLower()] = value;
                }
                // Names are kept here in the case they were sent, unlike in sph, so the tests must
                // look them up with the exact spelling. Entries also stay from one request to the
                // next within a test.
                fields_[key] = value;
            }
            QStringList lines;
            for (const auto& [key, value] : sph) {
                lines << key + ':' + value;
            }
            // The signature covers the path below the base address, so the "/gw" prefix is cut
            // off: "/gw/a/b" is signed as "/a/b".
            const QString path = QString::fromStdString(request.path).mid(QStringLiteral("/gw").size());
            // The "signature" field lacks the "sph-" prefix and so is not part of the text it
            // signs. Nothing follows the last line break, because a form request is signed as one
            // with an empty body.
            requestSigned_ = form.queryItemValue(QStringLiteral("signature"), QUrl::FullyDecoded) ==
                             Sign("POST\n" + path + "\n" + lines.join('\n') + "\n");
            response.status = 201;
            response.set_header("sph-request-id", fields_["sph-request-id"].toStdString());
            // An empty location_ leaves the header out altogether, which is a different case from
            // sending it with an empty value.
            if (!location_.empty()) {
                response.set_header("location", location_);
            }
            // The reply is signed over the method and its one "sph-" header, without a path line.
            // The request identifier is echoed, so the signed text differs from request to
            // request.
            const QString replySph = "sph-request-id:" + fields_["sph-request-id"];
            response.set_header(
                "signature",
                (breakReplySignature_ ? Sign("tampered") : Sign("POST\n" + replySph + "\n")).toStdString());
        });
    }

    PaymentGatewayAPI Api() {
        // The deleter does nothing because http_ stays the owner of the object; the shared pointer
        // only satisfies the constructor's type. A client made here must therefore not outlive the
        // fixture.
        return PaymentGatewayAPI(std::shared_ptr<HTTPUtils>(http_.get(), [](HTTPUtils*) {}),
                                 {server_->Url(QStringLiteral("/gw")), QStringLiteral("test"), QStringLiteral("13466"),
                                  QString::fromLatin1(kKey), QString::fromLatin1(kSecret)},
                                 clock_);
    }

    // Refers to the server that AddServer returned by reference; the fixture does not delete it.
    test::TestHttpServer* server_;
    std::mutex mutex_;
    std::map<QString, QString> fields_;
    bool requestSigned_ = false;
    bool breakReplySignature_ = false;
    std::string location_ = "/form/view/add_card/abc123";
};

TEST_F(PaymentGatewayAPITest, AddCardSendsSignedFieldsAndGetsTheFormAddress) {
    const PaymentGatewayAPI api = Api();
    const auto outcome = Run(
        api.FormAddCard("https://shop.example/ok", "https://shop.example/fail", "https://shop.example/cancel", "FI"));
    ASSERT_EQ(outcome.values.size(), 1u);
    // The location is appended to the base address and so keeps "/gw". Resolving it as an ordinary
    // relative URL would replace the whole path and lose that part.
    EXPECT_EQ(outcome.values[0], server_->Url(QStringLiteral("/gw/form/view/add_card/abc123")));
    // Taken only after Run has returned. Held earlier, it would block the handler while Run waits
    // for the handler's reply.
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(requestSigned_);
    EXPECT_EQ(fields_["sph-account"], QStringLiteral("test"));
    EXPECT_EQ(fields_["sph-merchant"], QStringLiteral("13466"));
    EXPECT_EQ(fields_["language"], QStringLiteral("FI"));
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters; with braces it would be
    // 38.
    EXPECT_EQ(fields_["sph-request-id"].size(), 36);
    // Uses count() because operator[] would insert the missing name and return an empty string.
    EXPECT_FALSE(fields_.count("Content-Type"));  // no body, so no content entries
}

TEST_F(PaymentGatewayAPITest, PayWithCardSendsTheAmountAsWholeDigits) {
    const PaymentGatewayAPI api = Api();
    const auto outcome =
        Run(api.FormPayWithCard("https://shop.example/ok", "https://shop.example/fail", "https://shop.example/cancel",
                                "FI", 990, "EUR", "Fake&Id=1", "Test card payment"));
    ASSERT_EQ(outcome.values.size(), 1u);
    EXPECT_TRUE(outcome.values[0]);
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(requestSigned_);
    // The integer 990 goes out as the text "990", with no decimal point or grouping.
    EXPECT_EQ(fields_["sph-amount"], QStringLiteral("990"));
    EXPECT_EQ(fields_["sph-order"], QStringLiteral("Fake&Id=1"));  // travels whole, it adds no field
    // With the "&" left unencoded, the order would split into "Fake" and a separate field "Id"
    // with the value "1".
    EXPECT_FALSE(fields_.count("Id"));
}

TEST_F(PaymentGatewayAPITest, AForgedReplyOrAForeignLocationGivesExactlyOneEmptyResult) {
    struct Case {
        const char* name;
        bool breakSignature;
        std::string location;
    };
    // Each case breaks one thing only: the first keeps a well-formed location under a signature
    // for other text, the other two keep a valid signature and spoil the location. An empty result
    // can thus be traced to one check.
    for (const Case& c : std::vector<Case>{{"forged reply", true, "/form/view/add_card/abc"},
                                           {"location without a leading slash", false, "@evil.example/form"},
                                           {"no location", false, ""}}) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends the lock before Run, since the handler needs the same mutex to
            // answer.
            const std::lock_guard lock(mutex_);
            breakReplySignature_ = c.breakSignature;
            location_ = c.location;
        }
        const PaymentGatewayAPI api = Api();
        const auto outcome = Run(api.FormAddCard("https://shop.example/ok", "https://shop.example/fail",
                                                 "https://shop.example/cancel", "FI"));
        // A rejected reply arrives as one value that is empty, followed by completion, so a
        // subscriber gets an answer and can stop waiting. The size is asserted first because the
        // next line reads element 0.
        ASSERT_EQ(outcome.values.size(), 1u);
        EXPECT_FALSE(outcome.values[0]);
        EXPECT_TRUE(outcome.completed);
    }
}

/// The gateway's payment interface: it checks each request's signature over the method, the path,
/// the sorted "sph-" headers and the body, and signs its JSON replies the same way, without the path.
class PaymentGatewayPaymentApiTest : public HttpTestBed {
protected:
    PaymentGatewayPaymentApiTest() : server_(&AddServer(test::TestHttpServer::Http())) {
        server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            std::map<QString, QString> sph;
            for (const auto& [name, value] : request.headers) {
                const QString key = QString::fromStdString(name).toLower();
                if (key.startsWith(QStringLiteral("sph-"))) {
                    // emplace keeps the first value when a header name occurs twice; the form
                    // handler's assignment keeps the last.
                    sph.emplace(key, QString::fromStdString(value));
                }
            }
            QStringList lines;
            for (const auto& [key, value] : sph) {
                lines << key + ':' + value;
            }
            // target is the request line's address as sent, query included and still
            // percent-encoded, whereas path is already decoded. Only target shows whether the
            // client encoded an identifier, and it is this encoded text that gets signed.
            target_ = QString::fromStdString(request.target);
            const QString path = target_.mid(QStringLiteral("/gw").size());
            body_ = QString::fromStdString(request.body);
            contentLength_ = QString::fromStdString(request.get_header_value("Content-Length"));
            // The body is trimmed before it is signed, so white space around the JSON does not
            // alter the signature. An empty body leaves the text ending with the line break after
            // the headers.
            requestSigned_ = QString::fromStdString(request.get_header_value("signature")) ==
                             Sign(QString::fromStdString(request.method) + "\n" + path + "\n" + lines.join('\n') +
                                  "\n" + body_.trimmed());
            response.status = status_;
            const std::string reply = replyBody_;
            response.set_header("sph-request-id", request.get_header_value("sph-request-id"));
            const QString replySph =
                "sph-request-id:" + QString::fromStdString(request.get_header_value("sph-request-id"));
            // Sign and send use the same reply text, so a changed replyBody_ stays validly signed.
            // The tests can then vary status and content without tripping the signature check.
            response.set_header("signature", Sign(QString::fromStdString(request.method) + "\n" + replySph + "\n" +
                                                  QString::fromStdString(reply).trimmed())
                                                 .toStdString());
            response.set_content(reply, "application/json");
        });
    }

    PaymentGatewayAPI Api() {
        return PaymentGatewayAPI(std::shared_ptr<HTTPUtils>(http_.get(), [](HTTPUtils*) {}),
                                 {server_->Url(QStringLiteral("/gw")), QStringLiteral("test"), QStringLiteral("13466"),
                                  QString::fromLatin1(kKey), QString::fromLatin1(kSecret)},
                                 clock_);
    }

    test::TestHttpServer* server_;
    std::mutex mutex_;
    QString target_;
    QString body_;
    QString contentLength_;
    bool requestSigned_ = false;
    int status_ = 200;
    // A default reply with result code "0"; tests that need other content replace it under the
    // lock before their call.
    std::string replyBody_ = R"({"result":{"code":"0","message":"OK"},"id":"tx-1"})";
};

TEST_F(PaymentGatewayPaymentApiTest, ACommitSignsItsBodyAndReadsTheSignedReply) {
    {
        const std::lock_guard lock(mutex_);
        replyBody_ = R"({"result":{"code":"0"},"cardToken":"tok-9","card":{"partialPan":"1111","type":"Visa"}})";
    }
    const PaymentGatewayAPI api = Api();
    // The identifier holds a slash and a question mark on purpose: unencoded, they would add a
    // path segment and start a query.
    const auto outcome = Run(api.CommitTransaction("tx/1?x=2", SPHCommitTransactionRequest(990, "EUR")));
    ASSERT_EQ(outcome.values.size(), 1u);
    ASSERT_TRUE(outcome.values[0]);
    EXPECT_EQ(outcome.values[0]->cardToken, QStringLiteral("tok-9"));
    EXPECT_EQ(outcome.values[0]->card.partialPan, QStringLiteral("1111"));
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(requestSigned_);
    // The identifier stays one path segment: it cannot reach another endpoint or add a query.
    EXPECT_EQ(target_, QStringLiteral("/gw/transaction/tx%2F1%3Fx%3D2/commit"));
    // The amount is a JSON string, not a number, and the match also requires that no space follows
    // the colon.
    EXPECT_TRUE(body_.contains(QStringLiteral("\"amount\":\"990\"")));
    // Content-Length counts bytes, so the text is turned back into UTF-8 first; characters and
    // bytes differ once the body holds anything beyond ASCII.
    EXPECT_EQ(contentLength_, QString::number(body_.toUtf8().size()));
}

TEST_F(PaymentGatewayPaymentApiTest, AnOrderSearchEncodesTheOrderAndSignsAnEmptyBody) {
    {
        const std::lock_guard lock(mutex_);
        replyBody_ = R"({"result":{"code":"0"},"transactions":[{"id":"a","status":{"state":"ok"}}]})";
    }
    const PaymentGatewayAPI api = Api();
    const auto outcome = Run(api.SearchOrders("A&B=1"));
    ASSERT_EQ(outcome.values.size(), 1u);
    ASSERT_TRUE(outcome.values[0]);
    ASSERT_EQ(outcome.values[0]->transactions.size(), 1u);
    EXPECT_EQ(outcome.values[0]->transactions[0].status.state, QStringLiteral("ok"));
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(requestSigned_);
    // The whole target after "/gw" takes part in the signature, so requestSigned_ also proves that
    // the client signed the query in its encoded form.
    EXPECT_EQ(target_, QStringLiteral("/gw/transactions/?order=A%26B%3D1"));
    EXPECT_TRUE(body_.isEmpty());
}

TEST_F(PaymentGatewayPaymentApiTest, FailuresGiveExactlyOneEmptyResult) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // Both replies carry a valid signature, so the failure comes from what they say: the first has
    // an error status and a result code other than "0", the second has status 200 but cannot be
    // parsed.
    for (const Case& c :
         std::vector<Case>{{"refused", 403, R"({"result":{"code":"403"}})"}, {"unreadable", 200, "not json"}}) {
        SCOPED_TRACE(c.name);
        {
            const std::lock_guard lock(mutex_);
            status_ = c.status;
            replyBody_ = c.body;
        }
        const PaymentGatewayAPI api = Api();
        const auto outcome = Run(api.TransactionStatus("tx-1"));
        ASSERT_EQ(outcome.values.size(), 1u);
        EXPECT_FALSE(outcome.values[0]);
        EXPECT_TRUE(outcome.completed);
    }
}

}  // namespace
}  // namespace varnholm
