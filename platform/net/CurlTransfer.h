#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/TlsHandshake.h"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <optional>

namespace varnholm::net {

/// One libcurl easy handle with everything it points at. Lives on the network thread from the
/// moment it is added to the multi handle until its result is read.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Easy() const { return easy_; }

    /// The result once libcurl reports the transfer done with `code`.
    HttpResult Finish(CURLcode code);

private:
    void ApplyMethodAndBody();
    void ApplyHeaders();
    void OnHeaderLine(const QByteArray& line);

    static size_t WriteBody(char* data, size_t size, size_t count, void* self);
    static size_t WriteHeader(char* data, size_t size, size_t count, void* self);
    static int BeforeRequest(void* self, char*, char*, int, int);

    HttpRequest request_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    QByteArray url_;
    QByteArray sentBody_;
    std::optional<TlsHandshake> handshake_;
    HttpResponse response_;
    bool connected_ = false;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
};

}  // namespace varnholm::net
