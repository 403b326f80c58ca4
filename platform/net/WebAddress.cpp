#include "platform/net/WebAddress.h"

namespace varnholm::net {

std::optional<QUrl> WebAddress(const QString& text) {
    // Strict: a tolerant parse would mend a damaged address into some other one.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace varnholm::net
