#pragma once

#include "platform/rx/Observable.h"
#include "services/models/QRCode.h"

#include <memory>

namespace varnholm {

/// The QR code of a paid parking order, asked of the backend: at most three attempts half a second
/// apart, each failure logged. The value always holds a picture.
rx::Observable<std::shared_ptr<QRCode>> FetchParkingQrCode(int orderId);

}  // namespace varnholm
