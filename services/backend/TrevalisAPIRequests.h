/*
 * Carries the typed requests and the rule for repeating a call after a 401. Get and GetList build
 * an endpoint's GET and pass it to Core::Send, which gives HTTPUtils the reader for the reply;
 * lists then run through PresentOnly. AuthenticatedRequest wraps Core::Send in a function of the
 * token and leaves the rest to RepeatAfterUnauthorized. Request lambdas share the Core, not the
 * client, so they can outlive it.
 */
#pragma once

// The request templates of TrevalisAPI. Included only by its .cpp files.

#include "platform/rx/Return.h"
#include "platform/rx/Throw.h"
#include "platform/text/Format.h"
#include "services/backend/JsonReply.h"
#include "services/backend/TrevalisAPI.h"
#include "services/http/HttpResponseException.h"
#include "services/session/UserAccessData.h"
#include "shell/util/Debug.h"

#include <stdexcept>

namespace varnholm {

namespace detail {

/// A reply that is not there (a null list) completes without a value.
template <class T>
rx::Observable<T> PresentOnly(rx::Observable<std::optional<T>> source) {
    return rx::Observable<T>::Create([source](rx::Emitter<T> emitter) {
        return source.Subscribe(
            [emitter](const std::optional<T>& value) {
                // Only a missing value is dropped. An empty list is a present value and is passed
                // on.
                if (value) {
                    emitter.OnNext(*value);
                }
            },
            [emitter](rx::Error error) { emitter.OnError(error); }, [emitter] { emitter.OnCompleted(); });
    });
}

// An exception_ptr cannot be inspected directly, so it is rethrown to find its type. The error
// must not be null, as rethrowing a null pointer is undefined.
inline bool IsUnauthorized(const rx::Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpResponseException& failure) {
        return failure.StatusCode == 401;
    } catch (...) {
        // Other failures, such as a lost connection, do not count as a 401 and go to the
        // subscriber unchanged.
        return false;
    }
}

/// The failure of a call whose id cannot be put into a path.
template <class T>
rx::Observable<T> InvalidPathId(const QString& id) {
    return rx::Throw<T>(std::invalid_argument(
        QStringLiteral("TrevalisAPI: \"%1\" cannot name a resource in a path").arg(id).toStdString()));
}

}  // namespace detail

// Shared between the client and the requests it has made. As they all see the same object, a
// provider set after a call was created is still found when that call meets a 401.
struct TrevalisAPI::Core {
    std::shared_ptr<HTTPUtils> http;
    QString serverUrl;
    std::function<QString()> languageCode;
    // Locked only when a 401 arrives, so the client does not keep the source alive.
    std::weak_ptr<IUserAccessDataSource> accessData;

    // A plain join: `serverUrl` brings the slash, so endpoints start without one.
    QString Url(const QString& endpoint) const { return serverUrl + endpoint; }
    HTTPUtils::Headers StandardHeaders() const;
    HTTPUtils::Headers AuthenticationHeaders(const QString& userAccessToken) const;
    rx::Observable<net::HttpResponse> Send(net::HttpMethod method, const QString& endpoint, HTTPUtils::Body body,
                                           HTTPUtils::Headers headers) const;

    template <class R>
    rx::Observable<R> Send(net::HttpMethod method, const QString& endpoint, HTTPUtils::Body body,
                           HTTPUtils::Headers headers, ReplyReader<R> reader) const {
        const QString url = Url(endpoint);
        constexpr auto level = HTTPUtils::RequestSecurityLevel::SSL_VALIDATION;
        switch (method) {
        case net::HttpMethod::Get:
            return http->GETRequestAsObservable<R>(url, std::move(headers), level, std::move(reader));
        case net::HttpMethod::Post:
            return http->POSTRequestAsObservable<R>(url, std::move(body), std::move(headers), level, std::move(reader));
        default:
            Debug::LogErrorFormat(QStringLiteral("TrevalisAPI GetRequestObservable: Unsupported request type: {0}"),
                                  {QString::fromLatin1(net::MethodName(method))});
            // For the pointer and optional types used by this client, R{} is null or empty: a
            // model subscriber gets a null pointer, and PresentOnly drops the empty list.
            return rx::Return<R>(R{});
        }
    }

    /// Sends with the caller's token; after a 401 (an error, or a raw reply `isUnauthorizedReply`
    /// picks) asks for access data again and sends once more with its token.
    template <class R>
    static rx::Observable<R> RepeatAfterUnauthorized(std::shared_ptr<const Core> core, const QString& endpoint,
                                                     const QString& userAccessToken,
                                                     std::function<rx::Observable<R>(const QString& token)> send,
                                                     std::function<bool(const R&)> isUnauthorizedReply);
};

// Runs in up to three stages: the first send, the request for access data, and the second send.
// Each stage starts from a callback of the one before, and the subscriber sees only the outcome of
// the last stage reached.
template <class R>
rx::Observable<R> TrevalisAPI::Core::RepeatAfterUnauthorized(std::shared_ptr<const Core> core, const QString& endpoint,
                                                             const QString& userAccessToken,
                                                             std::function<rx::Observable<R>(const QString&)> send,
                                                             std::function<bool(const R&)> isUnauthorizedReply) {
    // Copies the arguments into the observable, the core included. Each subscription starts again
    // with the caller's token and has its own Call, so one subscription's repeat does not use up
    // another's.
    return rx::Observable<R>::Create([=](rx::Emitter<R> emitter) {
        // The state of one subscription, with one slot per stage so that a dispose can stop
        // whichever is running.
        struct Call {
            rx::SerialDisposable first;
            rx::SerialDisposable accessData;
            rx::SerialDisposable repeat;
            bool repeated = false;
            // Tells a source that ended without giving anything from one whose data has already
            // led to a repeat or an error.
            bool gotAccessData = false;
        };
        const auto call = std::make_shared<Call>();
        // The callbacks hold the Call weakly: it owns the subscriptions that own the callbacks,
        // and strong pointers would form a cycle that is never freed.
        const std::weak_ptr<Call> weakCall = call;
        const auto fail = [emitter](const char* message) {
            emitter.OnError(std::make_exception_ptr(std::runtime_error(message)));
        };

        // The repeat is not watched for a 401 again: its outcome is the call's outcome.
        const auto sendAgain = [=](const std::shared_ptr<UserAccessData>& data) {
            const auto alive = weakCall.lock();
            if (!alive) {
                return;
            }
            // Set before the null check, so that the source's completion adds no OnCompleted after
            // the error below or ahead of the repeat's reply.
            alive->gotAccessData = true;
            if (!data) {
                fail("TrevalisAPI AuthenticatedRequest: No access data to repeat the request with");
                return;
            }
            alive->repeat.Set(send(data->accessToken)
                                  .Subscribe([emitter](const R& value) { emitter.OnNext(value); },
                                             [emitter](rx::Error error) { emitter.OnError(error); },
                                             [emitter] { emitter.OnCompleted(); }));
        };
        const auto repeatOnce = [=] {
            const auto alive = weakCall.lock();
            if (!alive || alive->repeated) {
                return;
            }
            // Set before access data is asked for. After a raw 401 reply the first request still
            // completes, and that completion must find the flag set, or the subscriber would see
            // the end before the repeat's reply.
            alive->repeated = true;
            // Names the endpoint only: never a token.
            Debug::LogWarningFormat(QStringLiteral("TrevalisAPI AuthenticatedRequest: Authentication failed for "
                                                   "endpoint: {0}, attempting to refresh access token"),
                                    {endpoint});
            const auto provider = core->accessData.lock();
            if (!provider) {
                fail("TrevalisAPI AuthenticatedRequest: No access data to repeat the request with");
                return;
            }
            alive->accessData.Set(provider->GetUserAccessData().Subscribe(
                sendAgain, [emitter](rx::Error error) { emitter.OnError(error); },
                [emitter, weakCall] {
                    // A source that completes without a value completes the call too, with neither
                    // a reply nor an error.
                    const auto ended = weakCall.lock();
                    if (ended && !ended->gotAccessData) {
                        emitter.OnCompleted();
                    }
                }));
        };

        call->first.Set(send(userAccessToken)
                            .Subscribe(
                                [=](const R& value) {
                                    // Typed calls pass no predicate, and calling an empty
                                    // std::function would throw, so it is tested first. A raw 401
                                    // reply is held back from the subscriber.
                                    if (isUnauthorizedReply && isUnauthorizedReply(value)) {
                                        repeatOnce();
                                    } else {
                                        emitter.OnNext(value);
                                    }
                                },
                                [=](rx::Error error) {
                                    if (detail::IsUnauthorized(error)) {
                                        repeatOnce();
                                    } else {
                                        emitter.OnError(error);
                                    }
                                },
                                [=] {
                                    const auto alive = weakCall.lock();
                                    if (alive && !alive->repeated) {
                                        emitter.OnCompleted();
                                    }
                                }));
        // This disposable holds the strong reference that keeps the Call alive after the lambda
        // returns; dropping it early would make the weak locks fail and the callbacks stop.
        return rx::Disposable([call] {
            call->first.Dispose();
            call->accessData.Dispose();
            call->repeat.Dispose();
        });
    });
}

template <class R>
rx::Observable<R> TrevalisAPI::GetRequestObservable(net::HttpMethod method, const QString& endpoint,
                                                    HTTPUtils::Body body, HTTPUtils::Headers headers,
                                                    ReplyReader<R> reader) const {
    return core_->Send<R>(method, endpoint, std::move(body), std::move(headers), std::move(reader));
}

template <class R>
rx::Observable<R> TrevalisAPI::AuthenticatedRequest(net::HttpMethod method, const QString& userAccessToken,
                                                    const QString& endpoint, HTTPUtils::Body body,
                                                    ReplyReader<R> reader) const {
    const std::shared_ptr<const Core> core = core_;
    // Copies the body and reader instead of moving them, since the function may run twice. The
    // headers are built inside, so the second run carries the new token.
    auto send = [core, method, endpoint, body, reader](const QString& token) {
        return core->Send<R>(method, endpoint, body, core->AuthenticationHeaders(token), reader);
    };
    // No predicate is given, so for typed calls only an HttpResponseException with status 401
    // leads to a repeat.
    return Core::RepeatAfterUnauthorized<R>(core, endpoint, userAccessToken, std::move(send), {});
}

// The headers are built when this is called, not on subscription, so they keep the language of
// that moment. A null reply is passed on as a null pointer.
template <class T>
TrevalisAPI::Model<T> TrevalisAPI::Get(const QString& endpoint) const {
    return core_->Send<std::shared_ptr<T>>(net::HttpMethod::Get, endpoint, {}, core_->StandardHeaders(),
                                           JsonReply<std::shared_ptr<T>>());
}

// Reads into an optional to keep the two cases apart: "null" completes without a value, while "[]"
// delivers an empty vector.
template <class T>
TrevalisAPI::List<T> TrevalisAPI::GetList(const QString& endpoint, HTTPUtils::Headers headers,
                                          bool readOnWorker) const {
    using Items = std::vector<std::shared_ptr<T>>;
    auto reader = JsonReply<std::optional<Items>>();
    reader.readOnWorker = readOnWorker;
    return detail::PresentOnly(
        core_->Send<std::optional<Items>>(net::HttpMethod::Get, endpoint, {}, std::move(headers), std::move(reader)));
}

template <class T>
TrevalisAPI::List<T> TrevalisAPI::GetList(const QString& endpoint, bool readOnWorker) const {
    return GetList<T>(endpoint, core_->StandardHeaders(), readOnWorker);
}

}  // namespace varnholm
