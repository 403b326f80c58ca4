/*
 * Wraps a raw backend call into the single true or false that a form waits for. Send chains the
 * access data and the call, then maps the reply, or its absence, to a flag and a log line; Refuse
 * supplies the negative answer when there is nothing to send.
 */
#include "account/profile/ProfileFormSubmission.h"

#include "platform/rx/FlatMap.h"
#include "platform/rx/ObserveOnMain.h"
#include "platform/rx/Return.h"
#include "platform/text/Format.h"
#include "shell/util/Debug.h"

namespace varnholm {

rx::Observable<bool> ProfileFormSubmission::Send(std::shared_ptr<AccountContext> context, Call call,
                                                 ProfileFormLog log) {
    const rx::Observable<net::HttpResponse> reply =
        context->session.GetUserAccessData() |
        rx::FlatMap([context, call = std::move(call)](const std::shared_ptr<UserAccessData>& access) {
            // Null access data does not stop the call: it goes out with an empty token, and the
            // backend's reply decides.
            return call(context->backend, access ? access->accessToken : QString());
        });
    return rx::Observable<bool>::Create([reply, log = std::move(log)](rx::Emitter<bool> out) {
        // Made anew for each subscription, so one subscriber's reply does not silence another's.
        const auto answered = std::make_shared<bool>(false);
        return reply.Subscribe(
            [out, log, answered](const net::HttpResponse& response) {
                // The first reply settles the answer; later ones are dropped.
                if (*answered) {
                    return;
                }
                *answered = true;
                // Exactly 200 counts: a 204 is logged as refused and gives false.
                const bool accepted = response.statusCode == 200;
                if (accepted) {
                    Debug::Log(log.succeeded);
                } else {
                    Debug::LogErrorFormat(log.refused, {QString::number(response.statusCode)});
                }
                out.OnNext(accepted);
                out.OnCompleted();
            },
            [out](rx::Error error) { out.OnError(error); },
            [out, log, answered] {
                if (*answered) {
                    return;
                }
                Debug::LogError(log.unanswered);
                out.OnNext(false);
                out.OnCompleted();
            });
    });
}

rx::Observable<bool> ProfileFormSubmission::Refuse() {
    return rx::Return(false) | rx::ObserveOnMain();
}

QString ProfileFormSubmission::TextOf(const QVariantMap& formData, const QString& id) {
    const auto found = formData.constFind(id);
    // Values are not converted: a field holding the number 5 gives an empty string, not "5".
    if (found == formData.constEnd() || found->typeId() != QMetaType::QString) {
        return QString();
    }
    return found->toString();
}

}  // namespace varnholm
