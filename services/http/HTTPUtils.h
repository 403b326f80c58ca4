#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/ServerCertificateVerifier.h"
#include "platform/rx/Defer.h"
#include "platform/rx/Finally.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SubscribeOnWorker.h"
#include "services/http/ReplyReader.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// The one way the app sends HTTP requests to its backend and other JSON endpoints. Every request
/// operation returns a cold observable: each subscription sends one request, and disposing it
/// stops delivery while the request runs to its end. Values and errors reach subscribers on the
/// main thread, never inside Subscribe. Construct, subscribe and destroy it on the main thread.
class HTTPUtils {
public:
    enum class RequestSecurityLevel : std::int32_t {
        /// Our own certificate verifier decides on the server's chain inside the handshake.
        SSL_VALIDATION = 0,
        /// The platform's standard certificate and host checks.
        NO_SSL_VALIDATION = 1,
    };

    /// A finished request with its reply, whatever the status.
    struct HTTPRequestAndResponse {
        std::shared_ptr<const net::HttpRequest> request;
        net::HttpResponse response;
    };

    /// Headers in their order; read when the request is sent, so later changes still go out.
    using Headers = std::shared_ptr<net::HttpHeaders>;
    /// Makes the JSON text of a body each time a request is sent; empty for none. A body that
    /// cannot be made is logged and the request goes out without one.
    using Body = std::function<QByteArray()>;

    HTTPUtils(std::shared_ptr<net::HttpClient> client, std::shared_ptr<net::ServerCertificateVerifier> verifier);
    ~HTTPUtils();
    HTTPUtils(const HTTPUtils&) = delete;
    HTTPUtils& operator=(const HTTPUtils&) = delete;

    rx::Observable<net::HttpResponse> GETRequestAsObservable(const QString& url, Headers headers,
                                                             RequestSecurityLevel level) const;
    rx::Observable<net::HttpResponse> GETRequestAsObservable(const QString& url, RequestSecurityLevel level) const;
    rx::Observable<net::HttpResponse> POSTRequestAsObservable(const QString& url, Body body, Headers headers,
                                                              RequestSecurityLevel level) const;
    rx::Observable<net::HttpResponse> PUTRequestAsObservable(const QString& url, Body body, Headers headers,
                                                             RequestSecurityLevel level) const;
    rx::Observable<net::HttpResponse> DELETERequestAsObservable(const QString& url, Headers headers,
                                                                RequestSecurityLevel level) const;

    /// Typed forms: a successful reply (200 to 299, or 304) with data, read by `reader`; every
    /// other outcome is an HttpResponseException or HttpRequestException.
    template <class T>
    rx::Observable<T> GETRequestAsObservable(const QString& url, Headers headers, RequestSecurityLevel level,
                                             ReplyReader<T> reader) const {
        return OnMainThread(
            HTTPRequestAsObservable<T>(url, net::HttpMethod::Get, std::move(headers), level, {}, std::move(reader)));
    }
    template <class T>
    rx::Observable<T> GETRequestAsObservable(const QString& url, RequestSecurityLevel level,
                                             ReplyReader<T> reader) const {
        return GETRequestAsObservable<T>(url, nullptr, level, std::move(reader));
    }
    template <class T>
    rx::Observable<T> POSTRequestAsObservable(const QString& url, Body body, Headers headers,
                                              RequestSecurityLevel level, ReplyReader<T> reader) const {
        return OnMainThread(HTTPRequestAsObservable<T>(url, net::HttpMethod::Post, std::move(headers), level,
                                                       std::move(body), std::move(reader)));
    }
    template <class T>
    rx::Observable<T> PUTRequestAsObservable(const QString& url, Body body, Headers headers, RequestSecurityLevel level,
                                             ReplyReader<T> reader) const {
        return OnMainThread(HTTPRequestAsObservable<T>(url, net::HttpMethod::Put, std::move(headers), level,
                                                       std::move(body), std::move(reader)));
    }
    template <class T>
    rx::Observable<T> DELETERequestAsObservable(const QString& url, Headers headers, RequestSecurityLevel level,
                                                ReplyReader<T> reader) const {
        return OnMainThread(
            HTTPRequestAsObservable<T>(url, net::HttpMethod::Delete, std::move(headers), level, {}, std::move(reader)));
    }

    /// The raw response, delivered as the client reports it (already on the main thread, but
    /// without the extra hop through the main thread's queue).
    rx::Observable<net::HttpResponse> HTTPRequestAsObservable(const QString& url, net::HttpMethod method,
                                                              Headers headers, RequestSecurityLevel level,
                                                              Body body) const;
    template <class T>
    rx::Observable<T> HTTPRequestAsObservable(const QString& url, net::HttpMethod method, Headers headers,
                                              RequestSecurityLevel level, Body body, ReplyReader<T> reader) const {
        const auto pairs = HTTPRequestAsObservableInternal(url, method, std::move(headers), level, std::move(body));
        if (reader.readOnWorker) {
            return pairs | rx::FlatMap([reader, reading = readsInFlight_,
                                        readers = readers_](const HTTPRequestAndResponse& pair) {
                       return rx::Defer([read = ReadAsObservable(pair, reader), reading, readers] {
                           ++*reading;
                           return read | rx::SubscribeOnWorker(readers.get()) | rx::Finally([reading] { --*reading; });
                       });
                   });
        }
        return rx::Observable<T>::Create([pairs, reader = std::move(reader)](rx::Emitter<T> emitter) {
            return pairs.Subscribe(
                [emitter, reader](const HTTPRequestAndResponse& pair) {
                    std::optional<T> value;
                    try {
                        value.emplace(ReadReply(pair, reader));
                    } catch (...) {
                        emitter.OnError(std::current_exception());
                        return;
                    }
                    emitter.OnNext(*value);
                },
                [emitter](rx::Error error) { emitter.OnError(error); }, [emitter] { emitter.OnCompleted(); });
        });
    }

    /// Replies still being read on a worker thread; their values have not reached the main thread.
    int ReadsInFlight() const { return readsInFlight_->load(); }

    /// True when a status is below 400; for pages that the web view has loaded.
    static bool IsSuccessfulStatus(int statusCode);

    /// The error that a transfer which ended without a usable reply becomes.
    static std::exception_ptr ErrorForResult(const net::HttpResult& result, const QUrl& uri);

    /// Reads a finished pair into T as the typed forms do; throws their exceptions.
    template <class T>
    static T ReadReply(const HTTPRequestAndResponse& pair, const ReplyReader<T>& reader) {
        std::optional<T> value;
        ReadTypedReply(
            pair, [&](const QString& text) { value.emplace(reader.ReadPlainText(text)); },
            [&](const QByteArray& json) { value.emplace(reader.fromJson(json)); });
        return std::move(*value);
    }

private:
    struct Core;

    /// Reads one reply when subscribed: its value and end, or the error.
    template <class T>
    static rx::Observable<T> ReadAsObservable(HTTPRequestAndResponse pair, ReplyReader<T> reader) {
        return rx::Observable<T>::Create([pair = std::move(pair), reader = std::move(reader)](rx::Emitter<T> emitter) {
            std::optional<T> value;
            try {
                value.emplace(ReadReply(pair, reader));
            } catch (...) {
                emitter.OnError(std::current_exception());
                return rx::Disposable();
            }
            emitter.OnNext(*value);
            emitter.OnCompleted();
            return rx::Disposable();
        });
    }

    rx::Observable<HTTPRequestAndResponse> HTTPRequestAsObservableInternal(const QString& url, net::HttpMethod method,
                                                                           Headers headers, RequestSecurityLevel level,
                                                                           Body body) const;
    static void ReadTypedReply(const HTTPRequestAndResponse& pair, const std::function<void(const QString&)>& plainText,
                               const std::function<void(const QByteArray&)>& json);

    /// Passes every value, error and completion through the main thread's event queue.
    template <class T>
    rx::Observable<T> OnMainThread(rx::Observable<T> source) const {
        return rx::Observable<T>::Create([source, context = QPointer<QObject>(context_)](rx::Emitter<T> emitter) {
            const auto post = [context](std::function<void()> work) {
                if (context) {
                    QMetaObject::invokeMethod(context.data(), std::move(work), Qt::QueuedConnection);
                }
            };
            return source.Subscribe(
                [emitter, post](const T& value) { post([emitter, value] { emitter.OnNext(value); }); },
                [emitter, post](rx::Error error) { post([emitter, error] { emitter.OnError(error); }); },
                [emitter, post] { post([emitter] { emitter.OnCompleted(); }); });
        });
    }

    std::shared_ptr<Core> core_;
    std::shared_ptr<std::atomic<int>> readsInFlight_ = std::make_shared<std::atomic<int>>(0);
    /// One thread reads the large replies, in their order; with one, their memory is reused
    /// from read to read rather than spread over the arenas of many threads.
    std::shared_ptr<QThreadPool> readers_;
    QObject* context_ = nullptr;
};

}  // namespace varnholm
