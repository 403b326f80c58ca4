/*
 * Parses the trimmed text strictly and accepts only http or https with a host, so a relative
 * "page.html" gives none.
 */
#include "shell/util/WebPageAddress.h"

namespace varnholm {

std::optional<QUrl> WebPageAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace varnholm
