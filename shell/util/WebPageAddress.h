#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace varnholm {

/// The address of a web page to open in the browser, when `text` is one: a well-formed absolute
/// http or https address with a host. Addresses that arrive in replies or in downloaded texts go
/// through this before they are opened, so that a damaged one is refused where it was read.
std::optional<QUrl> WebPageAddress(const QString& text);

}  // namespace varnholm
