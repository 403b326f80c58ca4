#include "services/http/HTTPUtils.h"

#include "services/http/HttpLog.h"
#include "services/http/HttpRequestException.h"
#include "services/http/HttpResponseException.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace varnholm {

using Type = HttpRequestException::ExceptionType;

struct HTTPUtils::Core {
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<net::ServerCertificateVerifier> verifier;
    // Touched only on the main thread, where requests are subscribed.
    QHash<QString, QUrl> UriMap;

    QUrl GetURIFromCache(const QString& url) {
        const auto found = UriMap.constFind(url);
        if (found != UriMap.constEnd()) {
            return *found;
        }
        const QUrl uri(url);
        UriMap.insert(url, uri);
        return uri;
    }

    void AddSecurityLevelToHTTPRequest(net::HttpRequest& request, RequestSecurityLevel level) const {
        switch (level) {
        case RequestSecurityLevel::SSL_VALIDATION: request.verifier = verifier; return;
        case RequestSecurityLevel::NO_SSL_VALIDATION: request.verifier = nullptr; return;
        }
        throw std::invalid_argument(
            QStringLiteral("Request security level %1 not implemented").arg(std::int32_t(level)).toStdString());
    }

    static void AddRawDataToHTTPRequest(net::HttpRequest& request, const Body& body) {
        if (!body || (request.method != net::HttpMethod::Post && request.method != net::HttpMethod::Put)) {
            return;
        }
        try {
            request.body = body();
        } catch (const std::exception& e) {
            HttpLog::Error(QStringLiteral("HTTPUtils AddRawDataToHttpRequest: Failed to serialize request data, %1")
                               .arg(QString::fromUtf8(e.what())));
        }
    }
};

HTTPUtils::HTTPUtils(std::shared_ptr<net::HttpClient> client, std::shared_ptr<net::ServerCertificateVerifier> verifier)
    : core_(std::make_shared<Core>()), readers_(std::make_shared<QThreadPool>()), context_(new QObject()) {
    readers_->setMaxThreadCount(1);
    core_->client = std::move(client);
    core_->verifier = std::move(verifier);
}

HTTPUtils::~HTTPUtils() {
    delete context_;
}

rx::Observable<HTTPUtils::HTTPRequestAndResponse> HTTPUtils::HTTPRequestAsObservableInternal(
    const QString& url, net::HttpMethod method, Headers headers, RequestSecurityLevel level, Body body) const {
    return rx::Observable<HTTPRequestAndResponse>::Create([weakCore = std::weak_ptr(core_), url, method, headers, level,
                                                           body](rx::Emitter<HTTPRequestAndResponse> emitter) {
        const std::shared_ptr<Core> core = weakCore.lock();
        if (!core) {
            emitter.OnError(std::make_exception_ptr(HttpRequestException(
                QStringLiteral("HTTPUtils HTTPRequestAsObservable: Request to %1 finished with unexpected error.")
                    .arg(url),
                Type::UNEXPECTED_ERROR)));
            return rx::Disposable();
        }
        auto request = std::make_shared<net::HttpRequest>();
        request->url = core->GetURIFromCache(url);
        request->method = method;
        if (headers) {
            request->headers = *headers;
        }
        try {
            core->AddSecurityLevelToHTTPRequest(*request, level);
        } catch (...) {
            emitter.OnError(std::current_exception());
            return rx::Disposable();
        }
        Core::AddRawDataToHTTPRequest(*request, body);
        net::HttpTransfer transfer = core->client->Send(*request, [emitter, request](const net::HttpResult& result) {
            if (result.outcome != net::HttpOutcome::Finished) {
                emitter.OnError(ErrorForResult(result, request->url));
                return;
            }
            emitter.OnNext(HTTPRequestAndResponse{request, result.response});
            emitter.OnCompleted();
        });
        return rx::Disposable([transfer]() mutable { transfer.StopDelivery(); });
    });
}

rx::Observable<net::HttpResponse> HTTPUtils::HTTPRequestAsObservable(const QString& url, net::HttpMethod method,
                                                                     Headers headers, RequestSecurityLevel level,
                                                                     Body body) const {
    const auto pairs = HTTPRequestAsObservableInternal(url, method, std::move(headers), level, std::move(body));
    return rx::Observable<net::HttpResponse>::Create([pairs](rx::Emitter<net::HttpResponse> emitter) {
        return pairs.Subscribe([emitter](const HTTPRequestAndResponse& pair) { emitter.OnNext(pair.response); },
                               [emitter](rx::Error error) { emitter.OnError(error); },
                               [emitter] { emitter.OnCompleted(); });
    });
}

rx::Observable<net::HttpResponse> HTTPUtils::GETRequestAsObservable(const QString& url, Headers headers,
                                                                    RequestSecurityLevel level) const {
    return OnMainThread(HTTPRequestAsObservable(url, net::HttpMethod::Get, std::move(headers), level, {}));
}

rx::Observable<net::HttpResponse> HTTPUtils::GETRequestAsObservable(const QString& url,
                                                                    RequestSecurityLevel level) const {
    return GETRequestAsObservable(url, nullptr, level);
}

rx::Observable<net::HttpResponse> HTTPUtils::POSTRequestAsObservable(const QString& url, Body body, Headers headers,
                                                                     RequestSecurityLevel level) const {
    return OnMainThread(
        HTTPRequestAsObservable(url, net::HttpMethod::Post, std::move(headers), level, std::move(body)));
}

rx::Observable<net::HttpResponse> HTTPUtils::PUTRequestAsObservable(const QString& url, Body body, Headers headers,
                                                                    RequestSecurityLevel level) const {
    return OnMainThread(HTTPRequestAsObservable(url, net::HttpMethod::Put, std::move(headers), level, std::move(body)));
}

rx::Observable<net::HttpResponse> HTTPUtils::DELETERequestAsObservable(const QString& url, Headers headers,
                                                                       RequestSecurityLevel level) const {
    return OnMainThread(HTTPRequestAsObservable(url, net::HttpMethod::Delete, std::move(headers), level, {}));
}

bool HTTPUtils::IsSuccessfulStatus(int statusCode) {
    return statusCode < 400;
}

std::exception_ptr HTTPUtils::ErrorForResult(const net::HttpResult& result, const QUrl& uri) {
    const QString address = uri.toString();
    switch (result.outcome) {
    case net::HttpOutcome::Finished:
        return std::make_exception_ptr(std::logic_error("HTTPUtils ErrorForResult: the request finished"));
    case net::HttpOutcome::Failed:
        if (!result.errorMessage.isEmpty()) {
            return std::make_exception_ptr(HttpRequestException(
                QStringLiteral("HTTPUtils HTTPRequestAsObservable: Request to %3 finished with unexpected error.\n "
                               "Error message: %1\n Stack trace: %2")
                    .arg(result.errorMessage, QString(), address),
                Type::UNEXPECTED_ERROR));
        }
        return std::make_exception_ptr(HttpRequestException(
            QStringLiteral("HTTPUtils HTTPRequestAsObservable: Request to %1 finished with unexpected error.")
                .arg(address),
            Type::UNEXPECTED_ERROR));
    case net::HttpOutcome::Aborted:
        return std::make_exception_ptr(HttpRequestException(
            QStringLiteral("HTTPUtils HTTPRequestAsObservable: Request to %1 aborted by user.").arg(address),
            Type::ABORTED_BY_USER));
    case net::HttpOutcome::ConnectTimedOut:
        return std::make_exception_ptr(HttpRequestException(
            QStringLiteral("HTTPUtils HTTPRequestAsObservable: Time out while connecting to %1.").arg(address),
            Type::TIMEOUT_CONNECTING_TO_SERVER));
    case net::HttpOutcome::TimedOut:
        return std::make_exception_ptr(HttpRequestException(
            QStringLiteral("HTTPUtils HTTPRequestAsObservable: The request to %1 timed out while being processed.")
                .arg(address),
            Type::REQUEST_TIMED_OUT));
    }
    HttpLog::Error(
        QStringLiteral("HTTPUtils HTTPRequestAsObservable: Request to %1 has an unhandled state").arg(address));
    return std::make_exception_ptr(HttpRequestException(
        QStringLiteral("HTTPUtils HTTPRequestAsObservable: Unhandled state for request to %1").arg(address),
        Type::NONE));
}

void HTTPUtils::ReadTypedReply(const HTTPRequestAndResponse& pair, const std::function<void(const QString&)>& plainText,
                               const std::function<void(const QByteArray&)>& json) {
    const net::HttpResponse& response = pair.response;
    const QUrl& uri = pair.request->url;
    const int status = response.statusCode;
    const bool hasBody = !response.body.isEmpty();
    const std::optional<QString> bodyText = hasBody ? std::optional(response.Text()) : std::nullopt;
    if (!((status >= 200 && status <= 299) || status == 304)) {
        const QString bodyPart = hasBody ? QStringLiteral("\nError response body: ") + *bodyText : QString();
        throw HttpResponseException(
            QStringLiteral("HTTPUtils HTTPRequestAsObservable: Response status code (%1) for URI %2 reported an error: "
                           "%3.%4")
                .arg(QString::number(status), uri.toString(), response.statusMessage, bodyPart),
            status, uri, bodyText);
    }
    if (!hasBody) {
        throw HttpResponseException(
            QStringLiteral("HTTPUtils HTTPRequestAsObservable: Response data from %1 was null - %2")
                .arg(uri.toString(), response.statusMessage),
            status, uri, std::nullopt);
    }
    for (const QString& contentType : response.headers.Values(QStringLiteral("content-type"))) {
        if (contentType.contains(QLatin1String("text/plain"))) {
            plainText(*bodyText);
            return;
        }
    }
    try {
        json(bodyText->trimmed().isEmpty() ? QByteArray("null") : response.body);
    } catch (const nlohmann::json::exception& e) {
        throw HttpResponseException(QStringLiteral("HTTPUtils HTTPRequestAsObservable: JSON deserialization failed for "
                                                   "request from %1\n Message: %2")
                                        .arg(uri.toString(), QString::fromUtf8(e.what())),
                                    status, uri, bodyText);
    } catch (const JsonReadError& e) {
        throw HttpResponseException(QStringLiteral("HTTPUtils HTTPRequestAsObservable: JSON deserialization failed for "
                                                   "request from %1\n Message: %2")
                                        .arg(uri.toString(), QString::fromUtf8(e.what())),
                                    status, uri, bodyText);
    }
}

}  // namespace varnholm
