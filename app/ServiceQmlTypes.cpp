#include "app/ServiceQmlTypes.h"

#include "services/push/NotificationView.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterServiceQmlTypes() {
    static const bool registered = [] {
        qmlRegisterType<NotificationView>("Varnholm.Services", 1, 0, "NotificationView");
        return true;
    }();
    (void)registered;
}

}  // namespace varnholm
