#include "account/gateway/PaymentGatewayAPI.h"

#include "platform/rx/Catch.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "platform/text/Format.h"
#include "platform/time/Clock.h"
#include "services/http/HTTPUtils.h"
#include "shell/util/Debug.h"

#include <QUrlQuery>
#include <QUuid>

namespace varnholm {

namespace {

SphSignature::Entries PayFields(const QString& successUrl, const QString& failureUrl, const QString& cancelUrl,
                                const QString& language, int amount, const QString& currency, const QString& orderId,
                                const QString& description) {
    return {{"sph-success-url", successUrl},
            {"sph-failure-url", failureUrl},
            {"sph-cancel-url", cancelUrl},
            {"language", language},
            {"sph-amount", QString::number(amount)},
            {"sph-currency", currency},
            {"sph-order", orderId},
            {"description", description}};
}

QByteArray FormEncoded(const SphSignature::Entries& entries) {
    QUrlQuery query;
    for (const auto& [key, value] : entries) {
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    return query.query(QUrl::FullyEncoded).toUtf8();
}

}  // namespace

PaymentGatewayAPI::PaymentGatewayAPI(std::shared_ptr<HTTPUtils> http, PaymentGatewaySettings settings, Clock& clock)
    : http_(std::move(http)),
      settings_(std::move(settings)),
      clock_(clock),
      signer_(settings_.apiUrl, settings_.keyId, settings_.secret) {}

QString PaymentGatewayAPI::GetAPIEndpointURL(const QString& endpoint) const {
    return settings_.apiUrl + QLatin1Char('/') + endpoint;
}

SphSignature::Entries PaymentGatewayAPI::GetMandatoryRequestHeaders(const QByteArray& body) const {
    SphSignature::Entries entries = {
        {"sph-account", settings_.account},
        {"sph-merchant", settings_.merchant},
        {"sph-timestamp", clock_.UtcNow().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))},
        {"sph-request-id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
    };
    if (!body.isEmpty()) {
        entries.emplace_back("Content-Type", "application/json; charset=utf-8");
        entries.emplace_back("Content-Length", QString::number(body.size()));
    }
    return entries;
}

bool PaymentGatewayAPI::ResponseSignatureIsValid(const QString& method, const QString& address,
                                                 const net::HttpResponse& reply) const {
    return SignatureIsValid(signer_, method, address, reply);
}

bool PaymentGatewayAPI::SignatureIsValid(const SphSignature& signer, const QString& method, const QString& address,
                                         const net::HttpResponse& reply) {
    if (!reply.headers.Contains(QStringLiteral("signature"))) {
        Debug::LogWarningFormat(
            QStringLiteral("PaymentGatewayAPI: Response missing signature header for request to API URI: {0}"),
            {address});
        return false;
    }
    SphSignature::Entries entries;
    for (const auto& [name, value] : reply.headers.Entries()) {
        const bool seen = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!seen) {
            entries.emplace_back(name, value);  // the first value of each name counts
        }
    }
    const QString expected = signer.Create(method, std::nullopt, entries, reply.body);
    const QString got = reply.headers.Value(QStringLiteral("signature"));
    if (got != expected) {
        Debug::LogWarningFormat(QStringLiteral("PaymentGatewayAPI: Response signature mismatch for request to API "
                                               "URI: {0}. Got: {1}. Expected: {2}."),
                                {address, got, expected});
        return false;
    }
    return true;
}

PaymentGatewayAPI::FormAddress PaymentGatewayAPI::ReadFormReply(const SphSignature& signer, const QString& address,
                                                                const net::HttpResponse& reply) {
    if (!SignatureIsValid(signer, QStringLiteral("POST"), address, reply)) {
        return std::nullopt;
    }
    if (!reply.headers.Contains(QStringLiteral("location"))) {
        Debug::LogErrorFormat(QStringLiteral("PaymentGatewayAPI: Request to Form API URI: {0} failed. Status code: "
                                             "{1}. Message: {2}. Data: {3}"),
                              {address, QString::number(reply.statusCode), reply.statusMessage, reply.Text()});
        for (const auto& [name, value] : reply.headers.Entries()) {
            Debug::LogErrorFormat(QStringLiteral("{0}: {1}"), {name, reply.headers.Values(name).join(';')});
        }
        return std::nullopt;
    }
    const QString location = reply.headers.Value(QStringLiteral("location"));
    const FormAddress form = signer.FormAddress(location);
    if (!form) {
        Debug::LogErrorFormat(QStringLiteral("PaymentGatewayAPI: Request to Form API URI: {0} failed. The returned "
                                             "form URL is not a valid URL: {1}"),
                              {address, signer.ApiUrl() + location});
    }
    return form;
}

rx::Observable<PaymentGatewayAPI::FormAddress> PaymentGatewayAPI::GetFormAPIRequestAsObservable(
    const QString& endpoint, const SphSignature::Entries& fields) const {
    const QString address = GetAPIEndpointURL(endpoint);
    SphSignature::Entries entries = GetMandatoryRequestHeaders({});
    entries.insert(entries.end(), fields.begin(), fields.end());
    entries.emplace_back("signature", signer_.Create(QStringLiteral("POST"), address, entries, {}));
    const QByteArray body = FormEncoded(entries);
    auto headers = std::make_shared<net::HttpHeaders>();
    headers->Set(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    // The reply is read with a copy of the signer: the request may outlive this client.
    const SphSignature signer = signer_;
    return http_->POSTRequestAsObservable(
               address, [body] { return body; }, headers, HTTPUtils::RequestSecurityLevel::NO_SSL_VALIDATION) |
           rx::Map(
               [signer, address](const net::HttpResponse& reply) { return ReadFormReply(signer, address, reply); }) |
           rx::Catch([address](rx::Error error) {
               Debug::LogErrorFormat(QStringLiteral("PaymentGatewayAPI: Request to Form API URI: {0} failed."),
                                     {address});
               Debug::LogException(error);
               return rx::Return(FormAddress());
           });
}

rx::Observable<PaymentGatewayAPI::FormAddress> PaymentGatewayAPI::FormAddCard(const QString& successUrl,
                                                                              const QString& failureUrl,
                                                                              const QString& cancelUrl,
                                                                              const QString& language) const {
    return GetFormAPIRequestAsObservable(QStringLiteral("form/view/add_card"), {{"sph-success-url", successUrl},
                                                                                {"sph-failure-url", failureUrl},
                                                                                {"sph-cancel-url", cancelUrl},
                                                                                {"language", language}});
}

rx::Observable<PaymentGatewayAPI::FormAddress> PaymentGatewayAPI::FormPayWithCard(
    const QString& successUrl, const QString& failureUrl, const QString& cancelUrl, const QString& language, int amount,
    const QString& currency, const QString& orderId, const QString& description) const {
    return GetFormAPIRequestAsObservable(
        QStringLiteral("form/view/pay_with_card"),
        PayFields(successUrl, failureUrl, cancelUrl, language, amount, currency, orderId, description));
}

rx::Observable<PaymentGatewayAPI::FormAddress> PaymentGatewayAPI::FormAddAndPayWithCard(
    const QString& successUrl, const QString& failureUrl, const QString& cancelUrl, const QString& language, int amount,
    const QString& currency, const QString& orderId, const QString& description) const {
    return GetFormAPIRequestAsObservable(
        QStringLiteral("form/view/add_and_pay_with_card"),
        PayFields(successUrl, failureUrl, cancelUrl, language, amount, currency, orderId, description));
}

}  // namespace varnholm
