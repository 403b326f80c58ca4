#pragma once

#include "platform/device/AddressOpener.h"

#include <vector>

namespace varnholm::device {

/// Opens web, phone and mail addresses with the desktop's own programs, or, for tests, only keeps
/// them. Other schemes (files, programs, app schemes) are refused: an address from a server must
/// not start anything else on the machine.
class DesktopAddressOpener final : public AddressOpener {
public:
    explicit DesktopAddressOpener(bool openForReal) : openForReal_(openForReal) {}

    bool Open(const QUrl& address) override;

    /// Every address accepted so far, in order.
    const std::vector<QUrl>& Opened() const { return opened_; }

private:
    bool openForReal_;
    std::vector<QUrl> opened_;
};

}  // namespace varnholm::device
