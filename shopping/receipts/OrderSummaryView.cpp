/*
 * Shows the three totals of a receipt. Amounts in cents are turned into price strings first and
 * then go through the text overload, so both ways in end at the same three text elements.
 */
#include "shopping/receipts/OrderSummaryView.h"

#include "shell/localisation/FormatManager.h"

namespace varnholm::shopping {

void OrderSummaryView::UpdateInformation(Cents totalWithoutVat, Cents vat, Cents totalInclVat) {
    const auto formats = FormatManager::Instance();
    // Without a format manager the lines go blank.
    const auto price = [&formats](Cents cents) { return formats ? formats->GetPriceString(cents, true) : QString(); };
    UpdateInformation(price(totalWithoutVat), price(vat), price(totalInclVat));
}

void OrderSummaryView::UpdateInformation(const QString& totalWithoutVat, const QString& vat,
                                         const QString& totalInclVat) {
    totalWithoutVatValue_->SetText(totalWithoutVat);
    vatValue_->SetText(vat);
    totalInclVatValue_->SetText(totalInclVat);
}

}  // namespace varnholm::shopping
