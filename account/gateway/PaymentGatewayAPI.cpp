#include "account/gateway/PaymentGatewayAPI.h"

#include "platform/json/Json.h"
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

/// A reply is signed over the request's method, its own "sph-" headers and its body, without the address.
QString ExpectedReplySignature(const SphSignature& signer, const QString& method, const net::HttpResponse& reply) {
    SphSignature::Entries entries;
    for (const auto& [name, value] : reply.headers.Entries()) {
        const bool seen = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!seen) {
            entries.emplace_back(name, value);  // the first value of each name counts
        }
    }
    return signer.Create(method, std::nullopt, entries, reply.body);
}

}  // namespace

PaymentGatewayAPI::PaymentGatewayAPI(std::shared_ptr<HTTPUtils> http, PaymentGatewaySettings settings, Clock& clock)
    : http_(std::move(http)),
      settings_(std::move(settings)),
      clock_(clock),
      signer_(settings_.API_URL, settings_.ACCOUNT_KEY, settings_.ACCOUNT_SECRET) {}

QString PaymentGatewayAPI::GetAPIEndpointURL(const QString& endpoint) const {
    return settings_.API_URL + QLatin1Char('/') + endpoint;
}

SphSignature::Entries PaymentGatewayAPI::GetMandatoryRequestHeaders(const QByteArray& body) const {
    SphSignature::Entries entries = {
        {"sph-account", settings_.SPH_ACCOUNT},
        {"sph-merchant", settings_.SPH_MERCHANT},
        {"sph-timestamp", GetUTCTimestamp()},
        {"sph-request-id", GetSPHRequestId()},
    };
    if (!body.isEmpty()) {
        entries.emplace_back("Content-Type", "application/json; charset=utf-8");
        entries.emplace_back("Content-Length", QString::number(body.size()));
    }
    return entries;
}

QString PaymentGatewayAPI::GetUTCTimestamp() const {
    return clock_.UtcNow().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString PaymentGatewayAPI::GetSPHRequestId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString PaymentGatewayAPI::CreateSignature(const QString& method, const std::optional<QString>& address,
                                           const SphSignature::Entries& entries, const QByteArray& body) const {
    return signer_.Create(method, address, entries, body);
}

QString PaymentGatewayAPI::GetRequestSignature(const net::HttpRequest& request,
                                               const SphSignature::Entries& entries) const {
    return CreateSignature(QString::fromLatin1(net::MethodName(request.method)),
                           request.url.toString(QUrl::FullyEncoded), entries, request.body.value_or(QByteArray()));
}

QString PaymentGatewayAPI::GetResponseSignature(const QString& method, const net::HttpResponse& reply) const {
    return ExpectedReplySignature(signer_, method, reply);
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
    const QString expected = ExpectedReplySignature(signer, method, reply);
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
    net::HttpRequest outgoing;
    outgoing.method = net::HttpMethod::Post;
    outgoing.url = QUrl(address);
    entries.emplace_back("signature", GetRequestSignature(outgoing, entries));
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

rx::Observable<std::optional<QByteArray>> PaymentGatewayAPI::GetPaymentAPIRequestAsObservable(
    const QString& endpoint, const QString& method, const QByteArray& data) const {
    using Body = std::optional<QByteArray>;
    const QString address = GetAPIEndpointURL(endpoint);
    const SphSignature::Entries entries = GetMandatoryRequestHeaders(data);
    auto headers = std::make_shared<net::HttpHeaders>();
    for (const auto& [name, value] : entries) {
        headers->Set(name, value);
    }
    net::HttpRequest outgoing;
    outgoing.method = method == QLatin1String("GET") ? net::HttpMethod::Get : net::HttpMethod::Post;
    outgoing.url = QUrl(address);
    if (!data.isEmpty()) {
        outgoing.body = data;
    }
    headers->Set(QStringLiteral("signature"), GetRequestSignature(outgoing, entries));
    const SphSignature signer = signer_;
    const auto read = [signer, address, method](const net::HttpResponse& reply) -> Body {
        const bool successful = (reply.statusCode >= 200 && reply.statusCode <= 299) || reply.statusCode == 304;
        if (!successful) {
            Debug::LogErrorFormat(
                QStringLiteral(
                    "PaymentGatewayAPI: Request to Payment API URI: {0} failed. Status code: {1}. Message: {2}."),
                {address, QString::number(reply.statusCode), reply.statusMessage});
            return std::nullopt;
        }
        if (!SignatureIsValid(signer, method, address, reply)) {
            return std::nullopt;
        }
        return reply.body;
    };
    const rx::Observable<net::HttpResponse> request =
        method == QLatin1String("GET")
            ? http_->GETRequestAsObservable(address, headers, HTTPUtils::RequestSecurityLevel::NO_SSL_VALIDATION)
            : http_->POSTRequestAsObservable(
                  address, [data] { return data; }, headers, HTTPUtils::RequestSecurityLevel::NO_SSL_VALIDATION);
    return request | rx::Map(read) | rx::Catch([address](rx::Error error) {
               Debug::LogErrorFormat(QStringLiteral("PaymentGatewayAPI: Request to Payment API URI: {0} failed."),
                                     {address});
               Debug::LogException(error);
               return rx::Return(Body());
           });
}

template <class T>
PaymentGatewayAPI::Reply<T> PaymentGatewayAPI::PaymentRequest(const QString& endpoint, const QString& method,
                                                              const QByteArray& data) const {
    return GetPaymentAPIRequestAsObservable(endpoint, method, data) |
           rx::Map([](const std::optional<QByteArray>& body) -> std::optional<T> {
               if (!body) {
                   return std::nullopt;
               }
               std::string error;
               std::optional<T> reply = json::TryFromJson<T>(*body, &error);
               if (!reply) {
                   Debug::LogErrorFormat(
                       QStringLiteral("PaymentGatewayAPI: Failed to deserialize server response, {0}"),
                       {QString::fromStdString(error)});
               }
               return reply;
           });
}

namespace {

/// "transaction/{id}/{action}" with the identifier percent-encoded, so that it stays one path segment.
QString TransactionPath(const QString& transactionId, const char* action = nullptr) {
    QString path = QStringLiteral("transaction/") + SphSignature::Encode(transactionId);
    if (action) {
        path += QLatin1Char('/') + QLatin1String(action);
    }
    return path;
}

}  // namespace

PaymentGatewayAPI::Reply<SPHInitTransactionResponse> PaymentGatewayAPI::InitTransactionHandle() const {
    return PaymentRequest<SPHInitTransactionResponse>(QStringLiteral("transaction"), QStringLiteral("POST"));
}

PaymentGatewayAPI::Reply<SPHTransactionResponse> PaymentGatewayAPI::DebitTransaction(
    const QString& transactionId, const SPHTransactionRequest& request) const {
    return PaymentRequest<SPHTransactionResponse>(TransactionPath(transactionId, "debit"), QStringLiteral("POST"),
                                                  json::ToJson(request));
}

PaymentGatewayAPI::Reply<SPHTransactionResponse> PaymentGatewayAPI::CreditTransaction(
    const QString& transactionId, const SPHTransactionRequest& request) const {
    return PaymentRequest<SPHTransactionResponse>(TransactionPath(transactionId, "credit"), QStringLiteral("POST"),
                                                  json::ToJson(request));
}

PaymentGatewayAPI::Reply<SPHTransactionResponse> PaymentGatewayAPI::RevertTransaction(
    const QString& transactionId, const SPHRevertTransactionRequest& request) const {
    return PaymentRequest<SPHTransactionResponse>(TransactionPath(transactionId, "revert"), QStringLiteral("POST"),
                                                  json::ToJson(request));
}

PaymentGatewayAPI::Reply<SPHCommitTransactionResponse> PaymentGatewayAPI::CommitTransaction(
    const QString& transactionId, const SPHCommitTransactionRequest& request) const {
    return PaymentRequest<SPHCommitTransactionResponse>(TransactionPath(transactionId, "commit"),
                                                        QStringLiteral("POST"), json::ToJson(request));
}

PaymentGatewayAPI::Reply<SPHTransactionStatusResponse> PaymentGatewayAPI::TransactionStatus(
    const QString& transactionId) const {
    return PaymentRequest<SPHTransactionStatusResponse>(TransactionPath(transactionId), QStringLiteral("POST"));
}

PaymentGatewayAPI::Reply<SPHOrderSearchResponse> PaymentGatewayAPI::SearchOrders(const QString& order) const {
    return PaymentRequest<SPHOrderSearchResponse>(QStringLiteral("transactions/?order=") + SphSignature::Encode(order),
                                                  QStringLiteral("GET"));
}

PaymentGatewayAPI::Reply<SPHTokenizationResponse> PaymentGatewayAPI::Tokenization(const QString& tokenizationId) const {
    return PaymentRequest<SPHTokenizationResponse>(
        QStringLiteral("tokenization/") + SphSignature::Encode(tokenizationId), QStringLiteral("GET"));
}

PaymentGatewayAPI::Reply<SPHReportResponse> PaymentGatewayAPI::FetchReport(const QString& date) const {
    return PaymentRequest<SPHReportResponse>(QStringLiteral("report/batch/") + SphSignature::Encode(date),
                                             QStringLiteral("GET"));
}

}  // namespace varnholm
