#include "platform/net/CurlTransfer.h"

#include <QRegularExpression>

namespace varnholm::net {

const char* MethodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    }
    return "GET";
}

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)), easy_(curl_easy_init()) {
    url_ = request_.url.toEncoded();
    response_.url = request_.url;
    curl_easy_setopt(easy_, CURLOPT_URL, url_.constData());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, long(request_.connectTimeout.count()));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, long(request_.totalTimeout.count()));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::WriteBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::WriteHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlTransfer::BeforeRequest);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
    ApplyMethodAndBody();
    ApplyHeaders();
    if (request_.verifier && request_.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        handshake_.emplace(request_.verifier, request_.url);
        handshake_->Apply(easy_);
    }
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

void CurlTransfer::ApplyMethodAndBody() {
    const bool sendsBody = request_.method == HttpMethod::Post || request_.method == HttpMethod::Put;
    if (!sendsBody) {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        if (request_.method == HttpMethod::Delete) {
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "DELETE");
        }
        return;
    }
    if (!request_.formFields.empty()) {
        QList<QByteArray> pairs;
        for (const auto& [name, value] : request_.formFields) {
            pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
        }
        sentBody_ = pairs.join('&');
        if (!request_.headers.Contains(QStringLiteral("Content-Type"))) {
            request_.headers.Set(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
        }
    } else {
        sentBody_ = request_.body.value_or(QByteArray());
    }
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(sentBody_.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, sentBody_.constData());
    if (request_.method == HttpMethod::Put) {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
    }
}

void CurlTransfer::ApplyHeaders() {
    for (const auto& [name, value] : request_.headers.Entries()) {
        // "Name;" is libcurl's way to send a header with an empty value.
        const QByteArray line = value.isEmpty() ? name.toUtf8() + ';' : name.toUtf8() + ": " + value.toUtf8();
        headerList_ = curl_slist_append(headerList_, line.constData());
    }
    // libcurl would otherwise label a raw body as a form and hold large ones for a 100-continue.
    if (!request_.headers.Contains(QStringLiteral("Content-Type"))) {
        headerList_ = curl_slist_append(headerList_, "Content-Type:");
    }
    if (!request_.headers.Contains(QStringLiteral("Expect"))) {
        headerList_ = curl_slist_append(headerList_, "Expect:");
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

size_t CurlTransfer::WriteBody(char* data, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->response_.body.append(data, qsizetype(size * count));
    return size * count;
}

size_t CurlTransfer::WriteHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->OnHeaderLine(QByteArray(data, qsizetype(size * count)));
    return size * count;
}

int CurlTransfer::BeforeRequest(void* self, char*, char*, int, int) {
    static_cast<CurlTransfer*>(self)->connected_ = true;
    return CURL_PREREQFUNC_OK;
}

void CurlTransfer::OnHeaderLine(const QByteArray& line) {
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/[0-9.]+\\s+(\\d{3})\\s*(.*)$"));
    const QString text = QString::fromLatin1(line).trimmed();
    const QRegularExpressionMatch status = statusLine.match(text);
    if (status.hasMatch()) {
        // A new status line (after a 100 Continue, say) starts the reply afresh.
        response_.headers = HttpHeaders();
        response_.statusCode = status.captured(1).toInt();
        response_.statusMessage = status.captured(2).trimmed();
        return;
    }
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        response_.headers.Add(text.left(colon).trimmed(), text.mid(colon + 1).trimmed());
    }
}

HttpResult CurlTransfer::Finish(CURLcode code) {
    HttpResult result;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.statusCode = int(status);
        result.outcome = HttpOutcome::Finished;
        result.response = std::move(response_);
        return result;
    }
    result.errorMessage =
        errorBuffer_[0] != '\0' ? QString::fromUtf8(errorBuffer_.data()) : QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_OPERATION_TIMEDOUT) {
        result.outcome = connected_ ? HttpOutcome::TimedOut : HttpOutcome::ConnectTimedOut;
    } else {
        result.outcome = HttpOutcome::Failed;
    }
    return result;
}

}  // namespace varnholm::net
