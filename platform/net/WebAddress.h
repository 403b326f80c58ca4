#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace varnholm::net {

/// `text` as an address to fetch or to open, when it is one: a well-formed absolute http or https
/// address with a host, blanks around it ignored. Addresses read from replies, downloaded texts and
/// the settings file pass this where they are read, so that a damaged one is refused there.
std::optional<QUrl> WebAddress(const QString& text);

}  // namespace varnholm::net
