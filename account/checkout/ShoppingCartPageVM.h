#pragma once

#include "account/cards/PaymentCardControlVM.h"
#include "account/cards/PaymentEnvironment.h"
#include "account/checkout/CheckoutPayment.h"
#include "account/checkout/ShoppingCartItemVM.h"
#include "platform/rx/Disposable.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/ScrollViewControlViewModel.h"
#include "ui/controls/TitleBarVM.h"
#include "ui/popups/PopupControlViewModel.h"
#include "ui/progress/FullScreenProgressVM.h"
#include "ui/progress/ProgressControlVM.h"

#include <optional>

namespace varnholm {

class ShoppingCart;

/// The checkout sheet: the cart's items and sums, the card to pay with, the terms to accept and the
/// pay button, with the payment's progress, success and failure shown over it. From the tap on Pay
/// until the failure is hidden again, and for good once the sheet begins to close, its commands do
/// nothing, so one tap makes at most one order. Main thread only.
class ShoppingCartPageVM : public ResultPopupControlViewModel<PopupResult> {
public:
    static constexpr int TitleCharacters = 16;

    /// The running app's cart and services; `preselectedCard` is the card picked on the saved-cards
    /// screen when checkout opens again after it, else null.
    ShoppingCartPageVM(const QString& titleKey, const QString& termsAndConditionsUrl,
                       const std::shared_ptr<PaymentCardControlVM>& preselectedCard);
    ShoppingCartPageVM(PaymentEnvironment environment, std::shared_ptr<ShoppingCart> cart, Clock& clock,
                       const QString& titleKey, const QString& termsAndConditionsUrl,
                       const std::shared_ptr<PaymentCardControlVM>& preselectedCard);
    ~ShoppingCartPageVM() override;

    std::shared_ptr<varnholm::TitleBarVM> TitleBarVM;
    std::shared_ptr<FullScreenProgressVM> ProgressOverlayVM;
    rx::ReactiveProperty<std::shared_ptr<ScrollViewControlViewModel>> ScrollContentVM;
    rx::ReactiveProperty<std::shared_ptr<CheckboxControlViewModel>> TermsOfUse;
    std::shared_ptr<ButtonControlViewModel> Footer;

    std::optional<QString> AnalyticsName() const { return QStringLiteral("Shopping Cart"); }
    /// "Items" and the cart's unit count.
    QString ItemsString() const;
    /// The title row and detail rows of one item's card.
    static std::vector<ViewModelPtr> BuildShoppingCartProductUI(const IShoppingCartProduct& item);
    static QString ShoppingAnalyticsName(ShoppingCartType type);
    /// The overlay's failure texts for a refusal; an unknown code leaves them as they are.
    static void SetFailureText(PaymentErrorCode code, FullScreenProgressVM& overlay);

    void CloseClicked();
    void FooterClicked();
    void ChangeCardClicked();
    void CardsRetryClick();
    void ShoppingCartItemDeleteClicked(const std::shared_ptr<ShoppingCartItemVM>& item);

    /// Back while paying does nothing; otherwise it closes the sheet.
    bool AllowDismiss() const override { return !payment_.IsLocked(); }
    /// The card the sheet would pay with; none until cards are shown, or when there is none.
    const std::optional<PaymentCard>& SelectedCard() const { return selectedCard_; }
    /// The card-loading control, shown while the cards are read.
    const std::shared_ptr<ProgressControlVM>& CardLoading() const { return cardLoading_; }

private:
    std::shared_ptr<ScrollViewControlViewModel> BuildContent();
    std::shared_ptr<StackLayoutViewModel> BuildItems();
    void UpdatePaymentCards(const std::shared_ptr<PaymentCardControlVM>& preselectedCard);
    void ReadCards();
    void ShowCards(const std::optional<PaymentEnvironment::Cards>& cards);
    void ResetTermsLook();
    void ShowOverlay(CheckoutPayment::Overlay overlay, PaymentErrorCode code);
    void Paid(const PaymentResult& result, ShoppingCartType type);
    void OpenSavedCards(std::optional<int> previouslySelectedCardId);
    void CloseWith(PopupResult result);
    /// A command for a control: it reaches this sheet only while the sheet lives, as controls may outlive it.
    std::function<void()> Command(void (ShoppingCartPageVM::*command)());

    PaymentEnvironment environment_;
    std::shared_ptr<ShoppingCart> cart_;
    std::optional<PaymentEnvironment::Cards> cards_;
    std::shared_ptr<ProgressControlVM> cardLoading_;
    std::shared_ptr<StackLayoutViewModel> cardLoadingWrapper_;
    std::shared_ptr<StackLayoutViewModel> paymentCardPanel_;
    std::optional<PaymentCard> selectedCard_;
    bool hasCards_ = false;
    CheckoutPayment payment_;
    rx::SerialDisposable cardsRead_;
    rx::CompositeDisposable subscriptions_;
    std::shared_ptr<ShoppingCartPageVM*> self_ = std::make_shared<ShoppingCartPageVM*>(this);
};

}  // namespace varnholm
