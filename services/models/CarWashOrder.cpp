/*
 * Supplies the texts a car-wash order shows and tells whether its pickup is still ahead.
 * Translations, price format and clock are taken from the current ModelContext at each call,
 * except for the receipt row, which is kept once built.
 */
#include "services/models/CarWashOrder.h"

#include "services/models/ModelContext.h"
#include "shell/util/Debug.h"

namespace varnholm {

QString CarWashTypeExtensions::ToTranslatedString(CarWashType type) {
    const ModelContext& context = ModelContext::Current();
    switch (type) {
    case CarWashType::Interior: return context.Text(QStringLiteral("Addons.CarWash.WashType.Interior"));
    case CarWashType::Exterior: return context.Text(QStringLiteral("Addons.CarWash.WashType.Exterior"));
    case CarWashType::Combined: return context.Text(QStringLiteral("Addons.CarWash.WashType.ExteriorAndInterior"));
    }
    // Reached when the number matches no enumerator, for instance after a cast from an integer.
    Debug::LogErrorFormat(QStringLiteral("Wash type out of range: {0}"), {QString::number(int(type))});
    return QString(QLatin1String(""));
}

QString CarWashOrder::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(totalPrice_);
}

bool CarWashOrder::IsCurrent() const {
    // At the pickup moment itself the order is no longer current.
    return ModelContext::Current().ServerUtcNow() < PickupDate;
}

QString CarWashOrder::ShoppingHeader() const {
    return ModelContext::Current().Text(QStringLiteral("Addons.SelectionPage.CarWash"));
}

const std::vector<ReceiptDetailRow>& CarWashOrder::ReceiptDetails() const {
    // The row is never rebuilt, so WashType and the language must be settled before the first
    // call.
    if (!receiptDetails_) {
        receiptDetails_ =
            std::vector<ReceiptDetailRow>{{CarWashTypeExtensions::ToTranslatedString(WashType), std::nullopt}};
    }
    return *receiptDetails_;
}

}  // namespace varnholm
