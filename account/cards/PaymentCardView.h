#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"
#include "services/backend/PaymentCardModels.h"

#include <QPointer>

#include <optional>

namespace varnholm {

/// The older card row with a toggle, one of a group of which at most one is on; it can be reused
/// for another card once reset.
class PaymentCardView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Toggle* toggle MEMBER _toggle REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* cardNameText MEMBER _cardNameText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* cardNumberText MEMBER _cardNumberText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* expiryDateText MEMBER _expiryDateText REQUIRED)

public:
    /// Shows `cardInfo` with the toggle off, in `toggleGroup` (which may be null).
    void Init(const PaymentCard& cardInfo, widgets::ToggleGroup* toggleGroup);
    void SetToggle(bool on);
    /// Leaves the group, empties the number and expiry and forgets the card.
    void ResetObject();

    QString CardName() const;
    void SetCardName(const QString& name);
    QString CardNumber() const;
    void SetCardNumber(const QString& number);
    QString ExpiryDate() const;
    void SetExpiryDate(const QString& expiry);
    const std::optional<PaymentCard>& CardInfo() const { return _cardInfo; }
    rx::Observable<bool> OnToggleValueChanged() const { return _toggle->ValueChanged(); }

private:
    widgets::Toggle* _toggle = nullptr;
    widgets::TextElement* _cardNameText = nullptr;
    widgets::TextElement* _cardNumberText = nullptr;
    widgets::TextElement* _expiryDateText = nullptr;
    std::optional<PaymentCard> _cardInfo;
};

}  // namespace varnholm
