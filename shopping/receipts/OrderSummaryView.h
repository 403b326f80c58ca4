#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"
#include "services/models/Cents.h"

namespace varnholm::shopping {

/// The totals block of a receipt: without VAT, the VAT and the total with VAT.
class OrderSummaryView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* totalWithoutVatValue MEMBER totalWithoutVatValue_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* vatValue MEMBER vatValue_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* totalInclVatValue MEMBER totalInclVatValue_ REQUIRED)

public:
    /// Three prices in cents, each written with cents.
    void UpdateInformation(Cents totalWithoutVat, Cents vat, Cents totalInclVat);
    void UpdateInformation(const QString& totalWithoutVat, const QString& vat, const QString& totalInclVat);
    /// Three zero prices.
    void Reset() { UpdateInformation(0, 0, 0); }

private:
    widgets::TextElement* totalWithoutVatValue_ = nullptr;
    widgets::TextElement* vatValue_ = nullptr;
    widgets::TextElement* totalInclVatValue_ = nullptr;
};

}  // namespace varnholm::shopping
