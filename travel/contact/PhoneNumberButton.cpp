#include "travel/contact/PhoneNumberButton.h"

#include "travel/common/TravelContext.h"

#include <QUrl>

namespace varnholm {

void PhoneNumberButton::OnTapped() {
    const auto context = RunningTravelContext();
    if (!context || !context->openExternal) {
        return;
    }
    // "tel:" and the number alone: after "tel://" the number would be read as a host name, and the
    // spaces that make it readable on screen have no place in the address.
    QString number = context->settings.contactPhoneNumber;
    number.remove(QLatin1Char(' '));
    context->openExternal(QUrl(QStringLiteral("tel:") + number));
}

}  // namespace varnholm
