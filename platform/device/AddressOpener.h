#pragma once

#include <QUrl>

namespace varnholm::device {

/// Hands an address to the device: a web page opens in the browser, a "tel:" address in the
/// dialler, a "mailto:" address in the mail app.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// False when the address was refused or nothing could open it.
    virtual bool Open(const QUrl& address) = 0;
};

}  // namespace varnholm::device
