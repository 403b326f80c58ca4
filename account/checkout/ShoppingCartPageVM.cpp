/*
 * Builds the checkout sheet out of view models and decides what its buttons do. The constructor
 * makes the fixed parts, then BuildContent fills the scrolling cart and UpdatePaymentCards
 * supplies the card, read from the environment or given by the caller. ShowCards sets
 * selectedCard_ and hasCards_, and these decide whether the footer adds a card or pays. Paying
 * goes to payment_, which answers through the ShowOverlay and Paid hooks; the click handlers ask
 * it whether it is locked before they act. Taking an item out rebuilds the scroll content but
 * reuses the card panel.
 */
#include "account/checkout/ShoppingCartPageVM.h"

#include "account/cards/MyCardsPresenterVM.h"
#include "account/cart/ShoppingCart.h"
#include "account/checkout/CheckoutTexts.h"
#include "account/checkout/PaymentService.h"
#include "account/common/TermsCheckbox.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/models/ModelContext.h"
#include "services/models/Order.h"
#include "services/models/ParkingOrder.h"
#include "shell/navigation/ViewManager.h"
#include "ui/controls/ControlTexts.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/TupleVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/TextValues.h"

#include <algorithm>

namespace varnholm {

namespace {

// The flag right sets both the text's alignment and the label's place in its row. Width and height
// follow the preferred size through the two fit modes.
std::shared_ptr<LabelControlViewModel> Label(const QString& text, double size, const QString& font, bool right,
                                             ColorName color = ColorName::BackgroundDark) {
    auto label = std::make_shared<LabelControlViewModel>();
    label->Text().SetValue(text);
    label->FontSize().SetValue(size);
    label->FontFamilyPath().SetValue(font);
    label->ColorName.SetValue(color);
    label->TextAlignment().SetValue(right ? TextAlignmentOptions::MidlineRight : TextAlignmentOptions::MidlineLeft);
    label->HorizontalAlignment().SetValue(right ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    label->HorizontalFitMode().SetValue(FitMode::PreferredSize);
    label->VerticalFitMode().SetValue(FitMode::PreferredSize);
    return label;
}

/// A left and a right label on one line.
std::shared_ptr<TupleVM> Row(const std::shared_ptr<LabelControlViewModel>& left,
                             const std::shared_ptr<LabelControlViewModel>& right) {
    auto row = std::make_shared<TupleVM>(left, right);
    row->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    return row;
}

std::shared_ptr<StackLayoutViewModel> Column(std::vector<ViewModelPtr> children, RectOffset padding, float spacing) {
    auto column = std::make_shared<StackLayoutViewModel>(std::move(children));
    column->Padding.SetValue(padding);
    column->Spacing.SetValue(spacing);
    column->ForceControlChildHeight.SetValue(true);
    return column;
}

QString Price(Cents cents, bool withCents) {
    return ModelContext::Current().Formats().GetPriceString(cents, withCents);
}

bool IsWellFormedAbsolute(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && !url.host().isEmpty();
}

}  // namespace

// Fills in the application-wide instances. The view manager is dereferenced unchecked, so it must
// exist before a sheet is made this way.
ShoppingCartPageVM::ShoppingCartPageVM(const QString& titleKey, const QString& termsAndConditionsUrl,
                                       const std::shared_ptr<PaymentCardControlVM>& preselectedCard)
    : ShoppingCartPageVM(PaymentEnvironment::Current(), ShoppingCart::Instance(), ViewManager::Instance()->GetClock(),
                         titleKey, termsAndConditionsUrl, preselectedCard) {}

// payment_ is initialised from environment_ and cart_, and members initialise in declaration
// order, so both must be declared ahead of it. An environment without a backend factory gives the
// service an empty PaymentBackend.
ShoppingCartPageVM::ShoppingCartPageVM(PaymentEnvironment environment, std::shared_ptr<ShoppingCart> cart, Clock& clock,
                                       const QString& titleKey, const QString& termsAndConditionsUrl,
                                       const std::shared_ptr<PaymentCardControlVM>& preselectedCard)
    : environment_(std::move(environment)),
      cart_(std::move(cart)),
      payment_(clock,
               std::make_shared<PaymentService>(environment_.paymentBackend ? environment_.paymentBackend()
                                                                            : PaymentBackend{}),
               cart_,
               CheckoutPayment::Hooks{
                   .overlay = [this](CheckoutPayment::Overlay overlay,
                                     PaymentErrorCode code) { ShowOverlay(overlay, code); },
                   .paid = [this](const PaymentResult& result, ShoppingCartType type) { Paid(result, type); },
               }) {
    // Whatever closes the sheet, nothing of it runs any more once closing has begun.
    ClosedWithResult().Subscribe(subscriptions_, [this](const PopupResult&) { payment_.BeginClosing(); });

    // 1. Title bar: the close button and the title.
    auto close = std::make_shared<IconButtonControlViewModel>(QString(), QStringLiteral("Images/Icons/close-white"),
                                                              Command(&ShoppingCartPageVM::CloseClicked));
    close->BackgroundColor.SetValue(ColorName::MainText);
    close->VerticalAlignment().SetValue(VerticalAlignment::Center);
    auto title = Label(ControlTexts::Translate(titleKey), 16, Fonts::SemiBold, false, ColorName::MainText);
    title->TextAlignment().SetValue(TextAlignmentOptions::Midline);
    title->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    title->VerticalAlignment().SetValue(VerticalAlignment::Center);
    // The qualified name is needed because the member TitleBarVM hides the type of the same name.
    TitleBarVM = std::make_shared<varnholm::TitleBarVM>(close, title, nullptr);

    // 2. The payment overlay.
    ProgressOverlayVM = std::make_shared<FullScreenProgressVM>();
    ProgressOverlayVM->IsVisible.SetValue(false);
    ProgressOverlayVM->State.SetValue(FullScreenProgressState::Progress);
    ProgressOverlayVM->ProgressTextKey.SetValue(QStringLiteral("Payment.Progress.Description"));
    ProgressOverlayVM->SuccessHeaderTextKey.SetValue(QStringLiteral("Payment.Success.Title"));
    ProgressOverlayVM->SuccessMessageTextKey.SetValue(QStringLiteral("Payment.Success.Description"));
    SetFailureText(PaymentErrorCode::PaymentFailed, *ProgressOverlayVM);

    // 3. The terms of use, hidden until there is a card to pay with.
    auto terms =
        std::make_shared<CheckboxControlViewModel>(QStringLiteral("Generic.TermsOfUse.Prefix"), false,
                                                   kTermsCheckboxWidth, ColorName::TextDark, ColorName::TextDark);
    terms->LinkTextKey.SetValue(QStringLiteral("Generic.TermsOfUse.Suffix"));
    if (IsWellFormedAbsolute(termsAndConditionsUrl)) {
        terms->LinkUrl = QUrl(termsAndConditionsUrl);
    }
    terms->OnLinkClicked = [open = environment_.openUrl](const QUrl& url) {
        if (open && url.isValid()) {
            open(url);
        }
    };
    terms->IsVisible().SetValue(false);
    // Set before the IsChecked listener below is attached, because ResetTermsLook, which that
    // listener runs, dereferences this value.
    TermsOfUse.SetValue(terms);

    // 4. The pay button: disabled until the terms are accepted; a tap on it then points at them.
    Footer = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("Generic.Button.Next"), Command(&ShoppingCartPageVM::FooterClicked)));
    Footer->IsEnabled.SetValue(false);
    // Marks the checkbox text and border as an error; ResetTermsLook takes this back at the next
    // change of the tick. The weak pointer keeps the footer from prolonging the checkbox's life.
    Footer->OnDisabledClickAction = [checkbox = std::weak_ptr(terms)] {
        if (const auto box = checkbox.lock()) {
            box->TextKey.SetValue(QStringLiteral("Generic.TermsOfUse.ErrorPrefix"));
            box->BorderColor.SetValue(ColorName::StatusCancelled);
            box->TextColor.SetValue(ColorName::StatusCancelled);
        }
    };
    terms->IsChecked.Subscribe(subscriptions_, [this](bool checked) {
        ResetTermsLook();
        // Without a card the footer is the add-card button and stays enabled whatever the checkbox
        // says.
        if (hasCards_) {
            Footer->IsEnabled.SetValue(checked);
        }
    });

    // 5. The card-loading control in its wrapper.
    cardLoading_ = std::make_shared<ProgressControlVM>();
    cardLoading_->LoadingTextKey.SetValue(QStringLiteral("ShoppingCart.Cards.Loading"));
    cardLoading_->ErrorHeaderTextKey.SetValue(QStringLiteral("Error.Cards.FailHeader"));
    cardLoading_->ErrorMessageTextKey.SetValue(QStringLiteral("Error.Cards.FailMessage"));
    cardLoading_->RetryClickAction.SetValueAndForceNotify(Command(&ShoppingCartPageVM::CardsRetryClick));
    cardLoading_->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    // Made once and kept in a member: BuildContent puts this same wrapper into new content and
    // ShowCards takes it out again.
    cardLoadingWrapper_ = Column({cardLoading_}, RectOffset{.top = 10, .bottom = 10}, 0);
    cardLoadingWrapper_->ChildAlignment.SetValue(Anchor::UpperCenter);

    auto emptyPanelChild = Column({}, RectOffset{.top = 32, .bottom = 32}, 0);
    emptyPanelChild->IsVisible().SetValue(false);
    paymentCardPanel_ = Column({emptyPanelChild}, {}, 0);

    // 6. The sheet, then the cards.
    ScrollContentVM.SetValue(BuildContent());
    // Comes after BuildContent, which sets the loading state to Idle and would wipe out Loading in
    // the other order. ShowCards also needs the content in place to take the wrapper out.
    UpdatePaymentCards(preselectedCard);
}

ShoppingCartPageVM::~ShoppingCartPageVM() = default;

QString ShoppingCartPageVM::ItemsString() const {
    const int count = cart_ ? cart_->ProductCount.Value() : 0;
    return ControlTexts::Translate(QStringLiteral("ShoppingCart.Header.NumItemsLabel")) + QLatin1Char(' ') +
           QString::number(count);
}

// The first row pairs the title with the price, the rest follow ReceiptDetails. A missing header
// or value becomes an empty label, so the other half of the row keeps its side.
std::vector<ViewModelPtr> ShoppingCartPageVM::BuildShoppingCartProductUI(const IShoppingCartProduct& item) {
    std::vector<ViewModelPtr> rows;
    rows.push_back(Row(Label(CheckoutTexts::ItemTitle(item.ShoppingHeader()), 20, Fonts::Medium, false),
                       Label(Price(item.TotalPrice(), false), 20, Fonts::SemiBold, true)));
    for (const ReceiptDetailRow& detail : item.ReceiptDetails()) {
        rows.push_back(Row(Label(detail.Header.value_or(QString()), 14, Fonts::Regular, false),
                           Label(detail.Value.value_or(QString()), 14, Fonts::Medium, true)));
    }
    return rows;
}

QString ShoppingCartPageVM::ShoppingAnalyticsName(ShoppingCartType type) {
    return CheckoutTexts::ShoppingAnalyticsName(type);
}

// Changes nothing for a code without keys, so the overlay keeps the texts it had.
void ShoppingCartPageVM::SetFailureText(PaymentErrorCode code, FullScreenProgressVM& overlay) {
    if (const auto keys = CheckoutTexts::FailureKeys(code)) {
        overlay.FailureHeaderTextKey.SetValue(keys->first);
        overlay.FailureMessageTextKey.SetValue(keys->second);
    }
}

// Makes one card per cart item in the cart's present order; items are dereferenced unchecked, so
// the cart must hold no null here. In a cart of wash, parking and lounge, the wash stays as first
// and the parking by type, and just the lounge line gets a delete button.
std::shared_ptr<StackLayoutViewModel> ShoppingCartPageVM::BuildItems() {
    std::vector<ViewModelPtr> cards;
    const auto& products = cart_->Products();
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::shared_ptr<IShoppingCartProduct>& item = products[i];
        // The first item and the parking reservation stay: the rest of the order hangs on them.
        const bool removable = i != 0 && !dynamic_cast<const ParkingOrder*>(item.get());
        auto card = std::make_shared<ShoppingCartItemVM>(
            BuildShoppingCartProductUI(*item), removable, item,
            [weak = std::weak_ptr(self_)](const std::shared_ptr<ShoppingCartItemVM>& line) {
                if (const auto self = weak.lock()) {
                    (*self)->ShoppingCartItemDeleteClicked(line);
                }
            });
        cards.push_back(std::move(card));
    }
    return Column(std::move(cards), RectOffset{.top = 16}, 12);
}

// Builds the whole scrolling part anew, from the constructor and after a delete. It sorts first
// because BuildItems decides by position which card can be removed. The labels hold plain texts,
// so count and sums change by rebuilding, not by themselves.
std::shared_ptr<ScrollViewControlViewModel> ShoppingCartPageVM::BuildContent() {
    cart_->Sort();
    const auto sumLabel = [](const char* key, const QString& value, double size, const QString& font) {
        return Row(Label(ControlTexts::Translate(QString::fromLatin1(key)), size, font, false),
                   Label(value, size, font, true));
    };
    auto header =
        Row(Label(ControlTexts::Translate(QStringLiteral("ShoppingCart.Header.Title")), 14, Fonts::Regular, false),
            Label(ItemsString(), 14, Fonts::Medium, true));
    auto sums =
        Column({sumLabel("ShoppingCart.Header.SubtotalLabel", cart_->TotalPriceWithoutVATString(), 16, Fonts::Regular),
                sumLabel("OrderSummaryView.VATLabel", cart_->TotalVATString(), 16, Fonts::Regular)},
               RectOffset{.top = 23}, 18);
    auto line = std::make_shared<ImageControlViewModel>(std::nullopt, ImageType::Simple);
    line->IsSimpleColor.SetValue(true);
    line->ImageColor.SetValue(ColorName::DarkBlueText);
    line->PreferredHeight.SetValue(2);
    line->MinimumHeight.SetValue(2);
    line->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    auto divider = Column({line}, RectOffset{.top = 20, .bottom = 25}, 0);
    divider->ForceControlChildWidth.SetValue(true);
    auto total = sumLabel("ShoppingCart.Header.TotalLabel", cart_->TotalPriceString(), 16, Fonts::SemiBold);
    auto vatNote = Label(ControlTexts::Translate(QStringLiteral("ShoppingCart.Header.InclVAT")), 12, Fonts::Regular,
                         false, ColorName::DarkBlueText);
    vatNote->Margins.SetValue(QVector4D(0, 12, 0, 0));

    // The loading wrapper is part of every new content, idle, until cards are shown again.
    cardLoading_->LoadingState.SetValue(ProgressLoadingState::Idle);
    // The wrapper and the card panel are the same objects each time, so a chosen card's row
    // survives a rebuild.
    auto content = Column({header, BuildItems(), cardLoadingWrapper_, paymentCardPanel_, sums, divider, total, vatNote},
                          RectOffset{.left = 16, .right = 16, .top = 21, .bottom = 16}, 0);
    content->ForceControlChildWidth.SetValue(true);
    return std::make_shared<ScrollViewControlViewModel>(content, false, true);
}

void ShoppingCartPageVM::UpdatePaymentCards(const std::shared_ptr<PaymentCardControlVM>& preselectedCard) {
    if (preselectedCard) {
        ShowCards(PaymentEnvironment::Cards{std::make_shared<PaymentCard>(preselectedCard->ToPaymentCard())});
        return;
    }
    ReadCards();
}

// Used for the first read and for a retry. Without a card source it goes straight to the no-card
// state.
void ShoppingCartPageVM::ReadCards() {
    if (!environment_.cards) {
        ShowCards(std::nullopt);
        return;
    }
    cardLoading_->LoadingState.SetValue(ProgressLoadingState::Loading);
    // Terms stay hidden while cards load and after a failed read, because ShowCards is what brings
    // them back. A failure changes just the loading state, from which CardsRetryClick can start
    // again.
    TermsOfUse.Value()->IsVisible().SetValue(false);
    cardsRead_.Set(environment_.cards().Subscribe(
        [this](const PaymentEnvironment::Cards& cards) { ShowCards(cards); },
        [this](rx::Error) { cardLoading_->LoadingState.SetValue(ProgressLoadingState::Error); }));
}

// Ends the loading and sets the footer, terms and panel to fit the cards. No value, an empty list
// and a list of null entries all lead to the add-card state.
void ShoppingCartPageVM::ShowCards(const std::optional<PaymentEnvironment::Cards>& cards) {
    cardLoading_->LoadingState.SetValue(ProgressLoadingState::Idle);
    if (const auto& content = ScrollContentVM.Value()) {
        // Looks in the current content, as a delete may have replaced the column since the read
        // began.
        if (auto column = std::dynamic_pointer_cast<StackLayoutViewModel>(content->Content.Value())) {
            column->Children.Remove(ViewModelPtr(cardLoadingWrapper_));
        }
    }
    paymentCardPanel_->IsVisible().SetValue(true);
    paymentCardPanel_->Children.Reset();
    cards_ = cards;

    std::vector<std::shared_ptr<PaymentCard>> present;
    if (cards) {
        // Null entries are dropped here, which lets the search below dereference its cards.
        std::copy_if(cards->begin(), cards->end(), std::back_inserter(present), [](const auto& card) { return card; });
    }
    hasCards_ = !present.empty();
    if (!hasCards_) {
        selectedCard_.reset();
        Footer->TextKey().SetValue(QStringLiteral("ShoppingCart.FooterButton.AddPaymentCard"));
        Footer->IsEnabled.SetValue(true);
        TermsOfUse.Value()->IsVisible().SetValue(false);
        return;
    }
    const auto chosen = std::find_if(present.begin(), present.end(), [](const auto& card) { return card->IsDefault; });
    // The first card marked default wins, else the first of the list: with A, B and C where B and
    // C are default, B is taken. The card is copied, so it does not depend on the list afterwards.
    selectedCard_ = **(chosen != present.end() ? chosen : present.begin());
    TermsOfUse.Value()->IsVisible().SetValue(true);
    // The tick may date from before this call, so the footer takes its state at once instead of
    // waiting for the next change.
    Footer->IsEnabled.SetValue(TermsOfUse.Value()->IsChecked.Value());
    Footer->TextKey().SetValue(QStringLiteral("ShoppingCart.FooterButton.Checkout"));
    paymentCardPanel_->Padding.SetValue(RectOffset{.top = 23});
    paymentCardPanel_->Spacing.SetValue(18);
    auto row = std::make_shared<PaymentCardControlVM>(*selectedCard_, false);
    row->RowClicked = Command(&ShoppingCartPageVM::ChangeCardClicked);
    paymentCardPanel_->Children.Add(
        Label(ControlTexts::Translate(QStringLiteral("ShoppingCart.Cards.HeaderText")), 14, Fonts::Regular, false));
    paymentCardPanel_->Children.Add(row);
}

void ShoppingCartPageVM::ResetTermsLook() {
    const auto& checkbox = TermsOfUse.Value();
    checkbox->TextKey.SetValue(QStringLiteral("Generic.TermsOfUse.Prefix"));
    checkbox->BorderColor.SetValue(ColorName::TextDark);
    checkbox->TextColor.SetValue(ColorName::TextDark);
}

// Progress makes the overlay visible; Success and Failure just switch its state and so count on
// Progress having come before.
void ShoppingCartPageVM::ShowOverlay(CheckoutPayment::Overlay overlay, PaymentErrorCode code) {
    switch (overlay) {
    case CheckoutPayment::Overlay::Progress:
        // State goes first, so the overlay does not appear with a leftover outcome.
        ProgressOverlayVM->State.SetValue(FullScreenProgressState::Progress);
        ProgressOverlayVM->IsVisible.SetValue(true);
        break;
    case CheckoutPayment::Overlay::Success: ProgressOverlayVM->State.SetValue(FullScreenProgressState::Success); break;
    case CheckoutPayment::Overlay::Failure:
        SetFailureText(code, *ProgressOverlayVM);
        ProgressOverlayVM->State.SetValue(FullScreenProgressState::Failure);
        break;
    case CheckoutPayment::Overlay::Hidden:
        ProgressOverlayVM->IsVisible.SetValue(false);
        ProgressOverlayVM->State.SetValue(FullScreenProgressState::Progress);
        break;
    }
}

// Leaves the shop after a paid order: home first for parking and lounge, then the receipt if there
// is one, and last the sheet closes with Ok. Missing hooks are skipped without stopping the rest.
void ShoppingCartPageVM::Paid(const PaymentResult& result, ShoppingCartType type) {
    const CheckoutReceipt receipt = ReceiptFor(type, result.Order.get());
    const bool opensReceipt = type == ShoppingCartType::Parking || type == ShoppingCartType::Lounge;
    // A paid order whose receipt cannot be shown still ends on the home screen, never back in the shop.
    if (opensReceipt && environment_.showHomeAsRoot) {
        environment_.showHomeAsRoot();
    }
    if (receipt == CheckoutReceipt::Parking && environment_.openParkingReceipt) {
        environment_.openParkingReceipt(result.Order);
    } else if (receipt == CheckoutReceipt::Store && environment_.openStoreReceipt) {
        // Takes the first receipt unchecked: Store from ReceiptFor must mean that the order is set
        // and has at least one.
        environment_.openStoreReceipt(result.Order->Receipts().front());
    }
    CloseWith(PopupResult::Ok);
}

// Wraps a member function for use as a click action. self_ holds the sheet's own pointer, hence
// the double dereference; the weak reference makes a click that comes after self_ is gone do
// nothing.
std::function<void()> ShoppingCartPageVM::Command(void (ShoppingCartPageVM::*command)()) {
    return [weak = std::weak_ptr(self_), command] {
        if (const auto self = weak.lock()) {
            ((*self)->*command)();
        }
    };
}

// Tells payment_ before the sheet starts to close; the ClosedWithResult listener in the
// constructor covers closings that do not pass through here.
void ShoppingCartPageVM::CloseWith(PopupResult result) {
    payment_.BeginClosing();
    Close(result);
}

// Closes this sheet before the card list is presented. The id is that of the card chosen so far,
// and nullopt means there was none.
void ShoppingCartPageVM::OpenSavedCards(std::optional<int> previouslySelectedCardId) {
    CloseWith(PopupResult::Ok);
    if (const auto navigation = ViewManager::Instance()) {
        navigation->AddContentPresenter(std::make_shared<MyCardsPresenterVM>(
            MyCardsPresenterVM::MyCardsMode::SelectCard, previouslySelectedCardId));
    }
}

void ShoppingCartPageVM::CloseClicked() {
    if (!payment_.IsLocked()) {
        CloseWith(PopupResult::Cancel);
    }
}

// Serves both looks of the footer: with no card chosen it opens the saved cards, otherwise it
// reports the checkout and pays. The report comes after the card check, so adding a card is not
// counted as a checkout.
void ShoppingCartPageVM::FooterClicked() {
    if (payment_.IsLocked()) {
        return;
    }
    if (!selectedCard_) {
        OpenSavedCards(std::nullopt);
        return;
    }
    if (environment_.analytics) {
        environment_.analytics->ShoppingCartCheckoutClicked(cart_->ProductCount.Value(), int(cart_->TotalPrice.Value()),
                                                            int(cart_->Type()));
    }
    payment_.Pay(selectedCard_->TokenId);
}

void ShoppingCartPageVM::ChangeCardClicked() {
    if (payment_.IsLocked()) {
        return;
    }
    OpenSavedCards(selectedCard_ ? std::optional<int>(selectedCard_->TokenId) : std::nullopt);
}

void ShoppingCartPageVM::CardsRetryClick() {
    if (!payment_.IsLocked()) {
        ReadCards();
    }
}

// The lock check comes first, so a locked payment leaves the cart as it is. After the removal the
// rebuild renews the item cards, the count and the sums from the cart.
void ShoppingCartPageVM::ShoppingCartItemDeleteClicked(const std::shared_ptr<ShoppingCartItemVM>& item) {
    if (payment_.IsLocked() || !item) {
        return;
    }
    cart_->RemoveShoppingProduct(item->Product.Value());
    ScrollContentVM.SetValue(BuildContent());
}

}  // namespace varnholm
