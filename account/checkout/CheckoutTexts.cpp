/*
 * Maps cart kinds and payment refusals to fixed analytics names and translation keys, and shortens
 * item titles.
 */
#include "account/checkout/CheckoutTexts.h"

#include "platform/text/TextLength.h"

namespace varnholm::CheckoutTexts {

// These strings are reported values rather than shown texts, so they are not translated.
QString ShoppingAnalyticsName(ShoppingCartType type) {
    switch (type) {
    case ShoppingCartType::ClicknCollect: return QStringLiteral("clickncollect");
    case ShoppingCartType::PreOrder: return QStringLiteral("To Go");
    case ShoppingCartType::Lounge: return QStringLiteral("lounge");
    case ShoppingCartType::Parking: return QStringLiteral("parking");
    case ShoppingCartType::Unknown: break;
    }
    // Reached for Unknown and for a value outside the enum.
    return QStringLiteral("unknown");
}

QString ItemTitle(const QString& header) {
    return text::CutWithEllipsis(header, 16);
}

// Returns keys, which the caller still has to translate. With no default label, a code outside the
// two cases falls through to the empty result, and the caller must handle it.
std::optional<std::pair<QString, QString>> FailureKeys(PaymentErrorCode code) {
    switch (code) {
    case PaymentErrorCode::LoungeFull:
        return std::pair{QStringLiteral("LoungeOrder.AvailabilityFail.Title"),
                         QStringLiteral("LoungeOrder.AvailabilityFail.Description")};
    case PaymentErrorCode::PaymentFailed:
        return std::pair{QStringLiteral("Payment.Fail.Title"), QStringLiteral("Payment.Fail.Description")};
    }
    return std::nullopt;
}

}  // namespace varnholm::CheckoutTexts
