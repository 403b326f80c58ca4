/*
 * Checks an address against a short list of schemes, records it if accepted, and passes it to the
 * desktop only when openForReal_ is set.
 */
#include "platform/device/desktop/DesktopAddressOpener.h"

#include <QDebug>
#include <QDesktopServices>

namespace varnholm::device {

bool DesktopAddressOpener::Open(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    // A web address needs a host, while tel and mailto carry their target in the path.
    const bool web = (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
    const bool dialler = scheme == u"tel" && !address.path().isEmpty();
    const bool mail = scheme == u"mailto" && !address.path().isEmpty();
    if (!address.isValid() || !(web || dialler || mail)) {
        qWarning().noquote() << "AddressOpener: refused to open an address of scheme" << scheme;
        return false;
    }
    opened_.push_back(address);
    // When only recording, an accepted address counts as opened.
    return !openForReal_ || QDesktopServices::openUrl(address);
}

}  // namespace varnholm::device
