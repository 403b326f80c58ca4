#pragma once

#include "account/gateway/SphSignature.h"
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
    QString apiUrl;  // without a trailing "/"
    QString account;
    QString merchant;
    QString keyId;
    QString secret;
};

/// The outside payment gateway's Form API: each call answers with the address of a hosted form.
/// Requests and replies are signed; a reply that is unsigned, wrongly signed or points elsewhere
/// counts as failed. Every call emits exactly one value, none on failure. Main thread only.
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

    QString GetAPIEndpointURL(const QString& endpoint) const;
    /// "sph-account", "sph-merchant", "sph-timestamp", "sph-request-id" and, with a body, its type and length.
    SphSignature::Entries GetMandatoryRequestHeaders(const QByteArray& body) const;
    /// Whether a reply carries the signature expected for a request of `method`.
    bool ResponseSignatureIsValid(const QString& method, const QString& address, const net::HttpResponse& reply) const;
    const SphSignature& Signer() const { return signer_; }

private:
    rx::Observable<FormAddress> GetFormAPIRequestAsObservable(const QString& endpoint,
                                                              const SphSignature::Entries& fields) const;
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
