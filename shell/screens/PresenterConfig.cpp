/*
 * Derives a template's name from its screen type's class name.
 */
#include "shell/screens/PresenterConfig.h"

namespace varnholm {

QString PresenterConfig::TemplateName() const {
    const varnholm::PresenterType type = PresenterType();
    if (!type) {
        return {};
    }
    const QString name = QString::fromLatin1(type->className());
    // Without a colon, -1 + 1 keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

}  // namespace varnholm
