#pragma once

#include "account/common/AccountContext.h"
#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace varnholm {

/// What a form screen's submission logs for each outcome of its backend call.
struct ProfileFormLog {
    /// Information, when the backend took the change.
    QString succeeded;
    /// Error; {0} is the reply's status.
    QString refused;
    /// Error, when the call ended without a reply.
    QString unanswered;
};

/// One raw account call made with fresh access data, as the view-based form screens send it.
class ProfileFormSubmission {
public:
    using Call = std::function<rx::Observable<net::HttpResponse>(IAccountBackend& backend, const QString& accessToken)>;

    /// One flag, true exactly when a reply with the status 200 arrived; other replies and a missing
    /// one give false and are logged. Failing access data and transport errors pass on as errors,
    /// for the form to log and report.
    static rx::Observable<bool> Send(std::shared_ptr<AccountContext> context, Call call, ProfileFormLog log);

    /// A false that arrives later, never during the call, as the forms want their answer.
    static rx::Observable<bool> Refuse();

    /// The text a form field gave under `id`; a missing field, or one that holds no text, gives none.
    static QString TextOf(const QVariantMap& formData, const QString& id);
};

}  // namespace varnholm
