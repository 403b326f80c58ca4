/*
 * Fills a card row's text elements and toggle from a stored card and empties them again for reuse.
 * Init copies the card into the row, so CardInfo answers from that copy until ResetObject drops
 * it, while the text getters read back whatever the elements show.
 */
#include "account/cards/PaymentCardView.h"

#include "platform/text/Format.h"
#include "ui/controls/ControlTexts.h"

namespace varnholm {

void PaymentCardView::Init(const PaymentCard& cardInfo, widgets::ToggleGroup* toggleGroup) {
    // The toggle is switched off before it joins the group, so a reused row does not bring an old
    // selection in.
    _toggle->SetIsOn(false);
    _toggle->SetGroup(toggleGroup);
    _cardInfo = cardInfo;
    SetCardName(cardInfo.CardName.isEmpty() ? ControlTexts::Translate(QStringLiteral("MyCards.DefaultCardName"))
                                            : cardInfo.CardName);
    SetCardNumber(cardInfo.Pan);
    // The two-digit year of a four-digit year; a short year shows what there is.
    SetExpiryDate(text::Format(QStringLiteral("{0}/{1}"), cardInfo.ExpireMonth, cardInfo.ExpireYear.mid(2, 2)));
}

void PaymentCardView::SetToggle(bool on) {
    _toggle->SetIsOn(on);
}

void PaymentCardView::ResetObject() {
    if (_toggle->Group()) {
        _toggle->SetGroup(nullptr);
    }
    SetCardNumber(QString());
    SetExpiryDate(QString());
    _cardInfo.reset();
}

QString PaymentCardView::CardName() const {
    return _cardNameText->Text();
}
void PaymentCardView::SetCardName(const QString& name) {
    _cardNameText->SetText(name);
}
QString PaymentCardView::CardNumber() const {
    return _cardNumberText->Text();
}
void PaymentCardView::SetCardNumber(const QString& number) {
    _cardNumberText->SetText(number);
}
QString PaymentCardView::ExpiryDate() const {
    return _expiryDateText->Text();
}
void PaymentCardView::SetExpiryDate(const QString& expiry) {
    _expiryDateText->SetText(expiry);
}

}  // namespace varnholm
