/*
 * Translates icon names to picture names through one fixed table, with the name itself as the
 * fallback.
 */
#include "account/common/AccountIcons.h"

#include <map>

namespace varnholm {

QString AccountIcon(const QString& name) {
    // Built on the first call and then only read. Keys match whole and by case, so
    // "Images/Icons/icon_info" without "@2x" is not found.
    static const std::map<QString, QString> pictures{
        {QStringLiteral("Images/Icons/email"), QStringLiteral("account/icons/email")},
        {QStringLiteral("Images/Icons/icon_eye"), QStringLiteral("account/icons/eye")},
        {QStringLiteral("Images/Icons/person"), QStringLiteral("account/icons/person")},
        {QStringLiteral("Images/Icons/phone"), QStringLiteral("account/icons/phone")},
        {QStringLiteral("Images/Icons/icon_info@2x"), QStringLiteral("account/icons/info")},
        {QStringLiteral("Images/Icons/car"), QStringLiteral("account/icons/car")},
        {QStringLiteral("Images/Icons/lock"), QStringLiteral("account/icons/lock")},
        {QStringLiteral("Images/Icons/voucher"), QStringLiteral("account/icons/voucher")},
    };
    const auto found = pictures.find(name);
    // "Images/Icons/car" gives "account/icons/car", while an unlisted name comes back as it was
    // passed.
    return found == pictures.end() ? name : found->second;
}

}  // namespace varnholm
