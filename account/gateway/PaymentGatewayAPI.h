#pragma once

#include "account/gateway/SphRequests.h"
#include "account/gateway/SphResponses.h"
#include "account/gateway/SphSignature.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"

#include <QString>

#include <memory>
#include <optional>

namespace varnholm {

class Clock;
class HTTPUtils;

/// The gateway account; every value comes from the settings file, none is built in.
struct PaymentGatewaySettings {
    /// The gateway's base address, without a trailing "/".
    QString API_URL;
    /// Sent as "sph-account".
    QString SPH_ACCOUNT;
    /// Sent as "sph-merchant".
    QString SPH_MERCHANT;
    /// The key identifier, the second word of every signature.
    QString ACCOUNT_KEY;
    /// The signing secret; it is never sent or logged.
    QString ACCOUNT_SECRET;
};

/// The outside payment gateway: its Form API answers with the address of a hosted form, its
/// payment API with transactions, tokens, order searches and settlement reports. Requests and
/// replies are signed; a reply that is unsigned, wrongly signed or points elsewhere counts as
/// failed. Every call emits exactly one value, none on failure. Main thread only.
class PaymentGatewayAPI {
public:
    using FormAddress = std::optional<QString>;

    PaymentGatewayAPI(std::shared_ptr<HTTPUtils> http, PaymentGatewaySettings settings, Clock& clock);

    rx::Observable<FormAddress> FormAddCard(const QString& successUrl, const QString& failureUrl,
                                            const QString& cancelUrl, const QString& language) const;
    rx::Observable<FormAddress> FormPayWithCard(const QString& successUrl, const QString& failureUrl,
                                                const QString& cancelUrl, const QString& language, int amount,
                                                const QString& currency, const QString& orderId,
                                                const QString& description) const;
    rx::Observable<FormAddress> FormAddAndPayWithCard(const QString& successUrl, const QString& failureUrl,
                                                      const QString& cancelUrl, const QString& language, int amount,
                                                      const QString& currency, const QString& orderId,
                                                      const QString& description) const;

    template <class T>
    using Reply = rx::Observable<std::optional<T>>;

    Reply<SPHInitTransactionResponse> InitTransactionHandle() const;
    Reply<SPHTransactionResponse> DebitTransaction(const QString& transactionId,
                                                   const SPHTransactionRequest& request) const;
    Reply<SPHTransactionResponse> CreditTransaction(const QString& transactionId,
                                                    const SPHTransactionRequest& request) const;
    Reply<SPHTransactionResponse> RevertTransaction(const QString& transactionId,
                                                    const SPHRevertTransactionRequest& request) const;
    Reply<SPHCommitTransactionResponse> CommitTransaction(const QString& transactionId,
                                                          const SPHCommitTransactionRequest& request) const;
    Reply<SPHTransactionStatusResponse> TransactionStatus(const QString& transactionId) const;
    Reply<SPHOrderSearchResponse> SearchOrders(const QString& order) const;
    Reply<SPHTokenizationResponse> Tokenization(const QString& tokenizationId) const;
    Reply<SPHReportResponse> FetchReport(const QString& date) const;

    QString GetAPIEndpointURL(const QString& endpoint) const;
    /// The device's UTC time as the gateway wants it: "yyyy-MM-ddTHH:mm:ssZ".
    QString GetUTCTimestamp() const;
    /// A new request identifier: a GUID in its 36-character form.
    static QString GetSPHRequestId();
    /// The signature of a request of `method` to `address` (none leaves the address line out).
    QString CreateSignature(const QString& method, const std::optional<QString>& address,
                            const SphSignature::Entries& entries, const QByteArray& body) const;
    /// The signature of a request as it goes out: over its method, its address and its body.
    QString GetRequestSignature(const net::HttpRequest& request, const SphSignature::Entries& entries) const;
    static QString GetSPHHeaderString(const SphSignature::Entries& entries) {
        return SphSignature::HeaderString(entries);
    }
    /// The signature a reply to a request of `method` must carry.
    QString GetResponseSignature(const QString& method, const net::HttpResponse& reply) const;
    /// "sph-account", "sph-merchant", "sph-timestamp", "sph-request-id" and, with a body, its type and length.
    SphSignature::Entries GetMandatoryRequestHeaders(const QByteArray& body) const;
    /// Whether a reply carries the signature expected for a request of `method`.
    bool ResponseSignatureIsValid(const QString& method, const QString& address, const net::HttpResponse& reply) const;
    const SphSignature& Signer() const { return signer_; }

private:
    rx::Observable<FormAddress> GetFormAPIRequestAsObservable(const QString& endpoint,
                                                              const SphSignature::Entries& fields) const;
    /// The verified body of a successful signed reply; none on any failure, which is logged.
    rx::Observable<std::optional<QByteArray>> GetPaymentAPIRequestAsObservable(const QString& endpoint,
                                                                               const QString& method,
                                                                               const QByteArray& data) const;
    template <class T>
    Reply<T> PaymentRequest(const QString& endpoint, const QString& method, const QByteArray& data = {}) const;
    static bool SignatureIsValid(const SphSignature& signer, const QString& method, const QString& address,
                                 const net::HttpResponse& reply);
    static FormAddress ReadFormReply(const SphSignature& signer, const QString& address,
                                     const net::HttpResponse& reply);

    std::shared_ptr<HTTPUtils> http_;
    PaymentGatewaySettings settings_;
    Clock& clock_;
    SphSignature signer_;
};

}  // namespace varnholm
