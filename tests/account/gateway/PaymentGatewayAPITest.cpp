#include "account/gateway/PaymentGatewayAPI.h"

#include "tests/services/http/HttpTestBed.h"

#include <QMessageAuthenticationCode>
#include <QUrlQuery>

#include <mutex>

namespace varnholm {
namespace {

constexpr char kSecret[] = "gatewaysec";
constexpr char kKey[] = "testkey";

/// The gateway's own arithmetic, written apart from the client's.
QString Sign(const QString& text) {
    return QStringLiteral("SPH1 %1 %2")
        .arg(QString::fromLatin1(kKey),
             QString::fromLatin1(
                 QMessageAuthenticationCode::hash(text.toUtf8(), kSecret, QCryptographicHash::Sha256).toHex()));
}

class PaymentGatewayAPITest : public HttpTestBed {
protected:
    PaymentGatewayAPITest() : server_(&AddServer(test::TestHttpServer::Http())) {
        server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            // Check the request's signature over its "sph-" fields, sorted, in lower case.
            const QUrlQuery form(QString::fromStdString(request.body));
            std::map<QString, QString> sph;
            for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded)) {
                if (key.startsWith(QStringLiteral("sph-"), Qt::CaseInsensitive)) {
                    sph[key.toLower()] = value;
                }
                fields_[key] = value;
            }
            QStringList lines;
            for (const auto& [key, value] : sph) {
                lines << key + ':' + value;
            }
            const QString path = QString::fromStdString(request.path).mid(QStringLiteral("/gw").size());
            requestSigned_ = form.queryItemValue(QStringLiteral("signature"), QUrl::FullyDecoded) ==
                             Sign("POST\n" + path + "\n" + lines.join('\n') + "\n");
            response.status = 201;
            response.set_header("sph-request-id", fields_["sph-request-id"].toStdString());
            if (!location_.empty()) {
                response.set_header("location", location_);
            }
            const QString replySph = "sph-request-id:" + fields_["sph-request-id"];
            response.set_header(
                "signature",
                (breakReplySignature_ ? Sign("tampered") : Sign("POST\n" + replySph + "\n")).toStdString());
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
    EXPECT_EQ(outcome.values[0], server_->Url(QStringLiteral("/gw/form/view/add_card/abc123")));
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(requestSigned_);
    EXPECT_EQ(fields_["sph-account"], QStringLiteral("test"));
    EXPECT_EQ(fields_["sph-merchant"], QStringLiteral("13466"));
    EXPECT_EQ(fields_["language"], QStringLiteral("FI"));
    EXPECT_EQ(fields_["sph-request-id"].size(), 36);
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
    EXPECT_EQ(fields_["sph-amount"], QStringLiteral("990"));
    EXPECT_EQ(fields_["sph-order"], QStringLiteral("Fake&Id=1"));  // travels whole, it adds no field
    EXPECT_FALSE(fields_.count("Id"));
}

TEST_F(PaymentGatewayAPITest, AForgedReplyOrAForeignLocationGivesExactlyOneEmptyResult) {
    struct Case {
        const char* name;
        bool breakSignature;
        std::string location;
    };
    for (const Case& c : std::vector<Case>{{"forged reply", true, "/form/view/add_card/abc"},
                                           {"location without a leading slash", false, "@evil.example/form"},
                                           {"no location", false, ""}}) {
        SCOPED_TRACE(c.name);
        {
            const std::lock_guard lock(mutex_);
            breakReplySignature_ = c.breakSignature;
            location_ = c.location;
        }
        const PaymentGatewayAPI api = Api();
        const auto outcome = Run(api.FormAddCard("https://shop.example/ok", "https://shop.example/fail",
                                                 "https://shop.example/cancel", "FI"));
        ASSERT_EQ(outcome.values.size(), 1u);
        EXPECT_FALSE(outcome.values[0]);
        EXPECT_TRUE(outcome.completed);
    }
}

}  // namespace
}  // namespace varnholm
