/*
 * Sends raw backend requests and builds the headers and escaped values that operations need. The
 * public methods forward to a shared Core, which holds the HTTP client, base address, language
 * callback and access data source. Core::Send joins the address and picks the HTTPUtils call for
 * the method. An authenticated request hands Core::RepeatAfterUnauthorized a send function, which
 * runs with the caller's token and, after a 401, once more with a fresh one.
 */
#include "services/backend/TrevalisAPI.h"

#include "services/backend/TrevalisAPIRequests.h"

namespace varnholm {

TrevalisAPI::TrevalisAPI(std::shared_ptr<HTTPUtils> http, QString serverUrl, std::function<QString()> languageCode)
    : core_(std::make_shared<Core>()) {
    core_->http = std::move(http);
    core_->serverUrl = std::move(serverUrl);
    core_->languageCode = std::move(languageCode);
}

// Until a provider is set, a 401 on an authenticated call ends in an error, as there is nothing to
// ask for a new token.
void TrevalisAPI::SetAccessDataProvider(std::weak_ptr<IUserAccessDataSource> provider) {
    core_->accessData = std::move(provider);
}

QString TrevalisAPI::SERVER_URL() const {
    return core_->serverUrl;
}

QString TrevalisAPI::GetAPIEndpointURL(const QString& endpoint) const {
    return core_->Url(endpoint);
}

HTTPUtils::Headers TrevalisAPI::GetStandardHeaders() const {
    return core_->StandardHeaders();
}

HTTPUtils::Headers TrevalisAPI::GetAuthenticationHeaders(const QString& userAccessToken) const {
    return core_->AuthenticationHeaders(userAccessToken);
}

HTTPUtils::Headers TrevalisAPI::Core::StandardHeaders() const {
    // Asked anew for each set of headers, so a language change shows in the next one built; a
    // missing callback or an empty code falls back to "en".
    const QString language = languageCode ? languageCode() : QString();
    auto headers = std::make_shared<net::HttpHeaders>();
    headers->Set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    headers->Set(QStringLiteral("Accept-Language"), language.isEmpty() ? QStringLiteral("en") : language);
    return headers;
}

HTTPUtils::Headers TrevalisAPI::Core::AuthenticationHeaders(const QString& userAccessToken) const {
    // StandardHeaders makes a new object on each call, so adding the token here changes no other
    // request's headers.
    HTTPUtils::Headers headers = StandardHeaders();
    headers->Set(QStringLiteral("Authorization"),
                 text::Format(QStringLiteral("{0} {1}"), QString::fromLatin1(USER_TOKEN_TYPE), userAccessToken));
    return headers;
}

rx::Observable<net::HttpResponse> TrevalisAPI::Core::Send(net::HttpMethod method, const QString& endpoint,
                                                          HTTPUtils::Body body, HTTPUtils::Headers headers) const {
    const QString url = Url(endpoint);
    constexpr auto level = HTTPUtils::RequestSecurityLevel::SSL_VALIDATION;
    switch (method) {
    case net::HttpMethod::Get: return http->GETRequestAsObservable(url, std::move(headers), level);
    case net::HttpMethod::Post: return http->POSTRequestAsObservable(url, std::move(body), std::move(headers), level);
    case net::HttpMethod::Put: return http->PUTRequestAsObservable(url, std::move(body), std::move(headers), level);
    case net::HttpMethod::Delete: return http->DELETERequestAsObservable(url, std::move(headers), level);
    }
    // Reached only by a method outside the four cases; the subscriber then gets a default
    // response, not an error.
    Debug::LogErrorFormat(QStringLiteral("TrevalisAPI GetRequestObservable: Unsupported request type: {0}"),
                          {QString::fromLatin1(net::MethodName(method))});
    return rx::Return<net::HttpResponse>(net::HttpResponse{});
}

TrevalisAPI::Raw TrevalisAPI::GetRequestObservable(net::HttpMethod method, const QString& endpoint,
                                                   HTTPUtils::Body body, HTTPUtils::Headers headers) const {
    return core_->Send(method, endpoint, std::move(body), std::move(headers));
}

TrevalisAPI::Raw TrevalisAPI::AuthenticatedRequest(net::HttpMethod method, const QString& userAccessToken,
                                                   const QString& endpoint, HTTPUtils::Body body) const {
    // The lambda holds the core instead of `this`, so the observable still works once the client
    // is gone.
    const std::shared_ptr<const Core> core = core_;
    auto send = [core, method, endpoint, body](const QString& token) {
        return core->Send(method, endpoint, body, core->AuthenticationHeaders(token));
    };
    // A raw 401 can arrive as an ordinary reply, so the status code is checked as well as the
    // error path.
    return Core::RepeatAfterUnauthorized<net::HttpResponse>(
        core, endpoint, userAccessToken, std::move(send),
        [](const net::HttpResponse& response) { return response.statusCode == 401; });
}

std::optional<QString> TrevalisAPI::PathSegment(const QString& id) {
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..")) {
        return std::nullopt;
    }
    // A slash is encoded too: "a/b" becomes "a%2Fb" and remains one segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// For example, "a b+c" is first encoded to "a b%2Bc" and then becomes "a+b%2Bc".
QString TrevalisAPI::FormValue(const QString& value) {
    // Unreserved characters stay; a blank is a plus sign, so a real plus sign must be escaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArray(" ")))
        .replace(QLatin1Char(' '), QLatin1Char('+'));
}

}  // namespace varnholm
