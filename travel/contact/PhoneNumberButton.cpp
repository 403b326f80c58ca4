#include "travel/contact/PhoneNumberButton.h"

#include "platform/widgets/Button.h"
#include "travel/common/TravelContext.h"

#include <QUrl>

namespace varnholm {

void PhoneNumberButton::OnStarted() {
    auto* button = GetComponent<widgets::Button>();
    if (!button) {
        return;
    }
    clicks_ = button->Clicked().Subscribe([](const rx::Unit&) {
        if (const auto context = RunningTravelContext(); context && context->openExternal) {
            // "tel:" and the number alone: after "tel://" the number would be read as a host name, and
            // the spaces that make it readable on screen have no place in the address.
            QString number = context->settings.contactPhoneNumber;
            number.remove(QLatin1Char(' '));
            context->openExternal(QUrl(QStringLiteral("tel:") + number));
        }
    });
}

}  // namespace varnholm
