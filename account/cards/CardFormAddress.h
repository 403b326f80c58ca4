#pragma once

#include <QUrl>

#include <optional>

namespace varnholm {

/// Whether the backend named a card form that may be opened inside the app: a valid web address,
/// never a file or another scheme.
inline bool IsCardFormAddress(const std::optional<QUrl>& form) {
    return form && form->isValid() &&
           (form->scheme() == QLatin1String("https") || form->scheme() == QLatin1String("http"));
}

}  // namespace varnholm
