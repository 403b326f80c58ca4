/*
 * Builds the voucher page from an order and runs the activation of the voucher. The order sits in
 * a reactive property whose subscription calls Init, so storing a new order is all it takes to
 * rebuild the page and the footer button. The button leads to UseVoucher, whose popup writes the
 * passenger's names straight into the order; Confirm then sends that same order. A successful
 * reply goes back into the property and closes the circle. Confirmation and popup subscriptions
 * are members, so the destructor can end them.
 */
#include "shopping/voucher/ReceiptPresenterVM.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/voucher/ReceiptPresenter.h"

#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"
#include "ui/controls/CardVM.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TextValues.h"

namespace varnholm::shopping {

namespace {

// Callers pass either a text key or a finished text and leave the other as nullopt; the opening
// hours are the one finished text here.
std::shared_ptr<LabelControlViewModel> Label(std::optional<QString> key, std::optional<QString> text, float size,
                                             float lineSpacing, const QString& font) {
    LabelStyle style;
    style.TextKey = std::move(key);
    style.Text = std::move(text);
    style.FontSize = size;
    style.LineSpacing = lineSpacing;
    style.FontFamilyPath = font;
    style.ColorName = ColorName::BackgroundDark;
    style.TextAlignment = TextAlignmentOptions::MidlineLeft;
    style.VerticalFitMode = FitMode::PreferredSize;  // as tall as its lines, so the page stacks them apart
    return std::make_shared<LabelControlViewModel>(style);
}

/// A label as wide as its one line of text, for the two sides of a row.
std::shared_ptr<LabelControlViewModel> ShortLabel(std::shared_ptr<LabelControlViewModel> label, bool right) {
    // Changes the label it was given and returns the same one, so the call can be nested inside
    // the construction of a row.
    label->HorizontalFitMode().SetValue(FitMode::PreferredSize);
    label->HorizontalAlignment().SetValue(right ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    return label;
}

/// A card label: its text as given, in the named colour.
std::shared_ptr<LabelControlViewModel> CardLabel(const QString& text, bool right, float size, float lineSpacing,
                                                 const QString& font, ColorName color = ColorName::BackgroundDark) {
    VoucherLabelStyle style;
    style.Text = text;
    style.FontSize = size;
    style.LineSpacing = lineSpacing;
    style.FontFamilyPath = font;
    style.ColorName = color;
    style.HorizontalAlignment = right ? HorizontalAlignment::Right : HorizontalAlignment::Left;
    style.TextAlignment = right ? TextAlignmentOptions::MidlineRight : TextAlignmentOptions::MidlineLeft;
    return std::make_shared<LabelControlViewModel>(style);
}

/// The clock beside the note on when to activate; the note wraps in the width the clock leaves.
std::shared_ptr<StackLayoutViewModel> ActivationRow() {
    auto clock = std::make_shared<ImageControlViewModel>(QStringLiteral("shopping/clock"), ImageType::Simple);
    // Minimum and preferred width are both 60, so a long note can't squeeze the clock. In a row
    // 327 wide, the clock takes 60 and the spacing 10, which leaves 257 for the note.
    clock->MinimumWidth.SetValue(60);
    clock->PreferredWidth.SetValue(60);
    clock->PreferredHeight.SetValue(60);
    clock->PreserveAspectRatio.SetValue(true);
    clock->VerticalAlignment().SetValue(VerticalAlignment::Top);
    clock->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    auto note = Label(QStringLiteral("PremiumLaneVoucher.ActivationDescription"), std::nullopt, 16, 22, Fonts::Medium);
    auto row = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{clock, note},
                                                      StackLayoutOrientation::Horizontal);
    row->ForceControlChildWidth.SetValue(true);
    // With forced expansion off, spare width is not shared out between the two children, which
    // would move the note away from the clock.
    row->ForceExpandChildWidth.SetValue(ForceExpandBehavior::Disabled);
    row->ForceExpandChildHeight.SetValue(ForceExpandBehavior::Disabled);
    row->Spacing.SetValue(10);
    return row;
}

// Does nothing while there is no view manager or no home presenter type is set.
void GoHome() {
    if (const auto navigation = ViewManager::Instance(); navigation && navigation->HomePresenterType()) {
        navigation->ReturnToPresenter(navigation->HomePresenterType());
    }
}

}  // namespace

ReceiptPresenterVM::ReceiptPresenterVM(std::shared_ptr<Order> order)
    : FormPresenterBaseVM(QStringLiteral("PremiumLaneVoucher")) {
    auto options = std::make_shared<WhiteTitleBarStyle>();
    options->TitleKey = QStringLiteral("StoreReceiptDetails.Voucher");
    options->CloseButtonColor = ColorName::BrightBlue;
    options->CloseButtonAction = GoHome;
    // The navigation button is hidden, so the title bar's way out is the close button, which goes
    // home.
    options->HideNavigationButton = true;
    TitleBarOptions.SetValue(options);
    // The order is stored before the subscription starts, so the first Init already sees it.
    // Subscribing first would run Init with a null order as well.
    order_.SetValue(std::move(order));
    orderBindings_ = order_.AsObservable().Subscribe([this](const std::shared_ptr<Order>& shown) { Init(shown); });
}

ReceiptPresenterVM::~ReceiptPresenterVM() {
    // The callbacks of these subscriptions use this object or its popup fields, so they end before
    // the members are destroyed. The order subscription goes first, so no Init can start during
    // teardown.
    Dispose();
    confirmation_.Dispose();
    popupFields_.Dispose();
}

void ReceiptPresenterVM::Init(const std::shared_ptr<Order>& order) {
    const auto backToVoucher = [] {
        if (const auto navigation = ViewManager::Instance()) {
            navigation->ReturnToPresenter<ReceiptPresenter>();
        }
    };
    // Both outcomes get the same callback, back to this voucher's screen. They are set before the
    // null check, so they exist even when there is no order to show.
    SuccessCallback = backToVoucher;
    FailCallback = backToVoucher;
    // A null order leaves the page and the footer button as they were; it does not clear them.
    if (!order) {
        return;
    }
    std::vector<ViewModelPtr> page{
        Label(QStringLiteral("PremiumLaneVoucher.Title"), std::nullopt, 23, 32, Fonts::SemiBold),
        Label(QStringLiteral("PremiumLaneVoucher.Description"), std::nullopt, 16, 21, Fonts::Medium),
        std::make_shared<TupleVM>(
            ShortLabel(Label(QStringLiteral("Voucher.OpeningHoursLabel"), std::nullopt, 16, 22, Fonts::Regular), false),
            ShortLabel(Label(std::nullopt, QStringLiteral("04:00-21:00"), 16, 22, Fonts::Medium), true)),
    };
    // An order without a premium lane still gets a page, with title, description, opening hours
    // and activation note but no card; its activate button is hidden further down.
    if (const std::shared_ptr<PremiumLaneOrder>& lane = order->PremiumLaneOrder) {
        // Linked to its order before VoucherVM asks the lane for its header and total price.
        lane->ParentOrder = order;
        const VoucherVM voucher(order);
        std::vector<ViewModelPtr> rows;
        // A vector of TupleVM pointers does not convert to a vector of ViewModelPtr, so the rows
        // are moved over one at a time.
        for (const auto& row : CreateVoucherView(voucher)) {
            rows.push_back(row);
        }
        auto card = std::make_shared<StackLayoutViewModel>(std::move(rows));
        // No side padding: the rows line up with the page's own texts.
        card->Padding.SetValue(RectOffset{0, 0, 8, 8});
        card->Spacing.SetValue(12);
        card->ForceControlChildHeight.SetValue(true);
        // The rows sit straight on the page: the kit's card, sized by its content inside a page that
        // is sized by its children, would grow without end, and a card of fixed height squeezes its
        // two-label rows together.
        page.push_back(card);
    }
    page.push_back(ActivationRow());
    auto stack = std::make_shared<StackLayoutViewModel>(std::move(page));
    stack->ForceControlChildHeight.SetValue(true);
    stack->Padding.SetValue(RectOffset{24, 24, 24, 0});
    stack->Spacing.SetValue(30);
    StackLayoutVM.SetValue(stack);

    auto button = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("PremiumLaneVoucher.Activate"), [this] { UseVoucher(); }));
    // Only a voucher that can still be activated, and has a lane to activate, offers the button.
    button->IsVisible().SetValue(order->PremiumLaneOrder != nullptr && order->VoucherValid());
    // Published only after its visibility is set, so the screen never binds to a button in the
    // wrong state.
    FooterButtonVM.SetValue(button);
}

// Gives three rows, or four when the voucher model asks for the status row: product and price,
// holder's name, validity, status. It reads nothing but the model passed in, hence static.
std::vector<std::shared_ptr<TupleVM>> ReceiptPresenterVM::CreateVoucherView(const VoucherVM& voucherVm) {
    std::vector<std::shared_ptr<TupleVM>> rows;
    rows.push_back(
        std::make_shared<TupleVM>(CardLabel(voucherVm.ProductName.value_or(QString()), false, 20, 23, Fonts::Regular),
                                  CardLabel(voucherVm.Price.value_or(QString()), true, 20, 23, Fonts::Medium)));
    // A row takes two labels, so the name is paired with an empty one on the right.
    rows.push_back(std::make_shared<TupleVM>(CardLabel(voucherVm.FullName.toUpper(), false, 14, 12, Fonts::Default),
                                             CardLabel(QString(), true, 14, 12, Fonts::Default)));
    // Upper case is applied after translation; applied to the key, it would break the lookup.
    rows.push_back(std::make_shared<TupleVM>(
        CardLabel(voucherVm.ValidityLabelLocalized().toUpper(), false, 14, 12, Fonts::Default),
        CardLabel(voucherVm.ValidityValue, true, 14, 12, Fonts::Default, voucherVm.ValidityValueColor)));
    if (voucherVm.ShouldShowStatusRow) {
        rows.push_back(std::make_shared<TupleVM>(
            CardLabel(voucherVm.StatusLabelLocalized().toUpper(), false, 14, 12, Fonts::Default),
            CardLabel(voucherVm.StatusValue, true, 14, 12, Fonts::Default, voucherVm.StatusValueColor)));
    }
    return rows;
}

// Opens the popup that asks for the passenger's names. Without an order, a premium lane or an
// overlay manager the tap has no effect.
void ReceiptPresenterVM::UseVoucher() {
    const std::shared_ptr<Order> order = order_.Value();
    const auto overlay = OverlayManager::Instance();
    if (!order || !order->PremiumLaneOrder || !overlay) {
        return;
    }
    // A reference, not a copy: the passenger added below must end up in the order that Confirm
    // sends.
    auto& passengers = order->PremiumLaneOrder->PremiumLanePassengers;
    if (passengers.empty()) {
        // The names need a passenger to go to: the holder becomes the first one.
        passengers.emplace_back(true, order->FirstNames, order->LastName, order->Username);
    }
    // Both fields start with the holder's names from the order, not with those of the first
    // passenger. As the subscriptions below write the current text at once, the holder's names
    // replace whatever that passenger had.
    auto firstName = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("Parking.PremiumLane.FirstNamePlaceholder"), order->FirstNames, false, false);
    auto lastName = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("Parking.PremiumLane.LastNamePlaceholder"), order->LastName, false, false);
    // The field callbacks hold the order weakly so they don't keep it alive. Clear ends the
    // subscriptions of an earlier popup but leaves the container usable, which Dispose would not.
    const std::weak_ptr<Order> weak = order;
    // The names go to the first passenger at once and after every change.
    popupFields_.Clear();
    // The lane and the passenger list are checked again on each change, since they may differ by
    // then from what they were when the popup opened; front() on an empty list is undefined.
    firstName->Text.AsObservable().Subscribe(popupFields_, [weak](const QString& text) {
        if (const auto shown = weak.lock();
            shown && shown->PremiumLaneOrder && !shown->PremiumLaneOrder->PremiumLanePassengers.empty()) {
            shown->PremiumLaneOrder->PremiumLanePassengers.front().FirstNames = text;
        }
    });
    lastName->Text.AsObservable().Subscribe(popupFields_, [weak](const QString& text) {
        if (const auto shown = weak.lock();
            shown && shown->PremiumLaneOrder && !shown->PremiumLaneOrder->PremiumLanePassengers.empty()) {
            shown->PremiumLaneOrder->PremiumLanePassengers.front().LastName = text;
        }
    });
    LabelStyle instructionsStyle;
    instructionsStyle.TextKey = QStringLiteral("PremiumLaneVoucher.PassengerNameInstructions");
    instructionsStyle.FontSize = 14;
    instructionsStyle.LineSpacing = 18;
    instructionsStyle.FontFamilyPath = Fonts::Regular;
    instructionsStyle.ColorName = ColorName::BackgroundDark;
    instructionsStyle.TextAlignment = TextAlignmentOptions::MidlineLeft;

    auto content = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{firstName, lastName, std::make_shared<LabelControlViewModel>(instructionsStyle)});
    content->ChildAlignment.SetValue(Anchor::UpperRight);
    content->Spacing.SetValue(25);
    content->Padding.SetValue(RectOffset{15, 15, 35, 15});
    content->ForceControlChildHeight.SetValue(true);
    auto popup = std::make_shared<PopupVM>(content);
    // The buttons need the popup and the popup needs its content, so the button row is added last,
    // once both exist.
    content->Children.Add(BuildButtons(popup));
    (void)overlay->Show<PopupResult>(popup);
}

std::shared_ptr<StackLayoutViewModel> ReceiptPresenterVM::BuildButtons(const std::shared_ptr<PopupVM>& popupVm) {
    // The popup owns its content and so these buttons; a strong pointer in their callbacks would
    // form a cycle that keeps the popup alive for good.
    const std::weak_ptr<PopupVM> popup = popupVm;
    auto cancel = std::make_shared<ButtonControlViewModel>(
        HollowBlueButtonStyle(QStringLiteral("ApplicationManager.UpdateRequiredDialog.Cancel"), [popup] {
            if (const auto open = popup.lock()) {
                open->Cancel();
            }
        }));
    // Confirm runs on this model, so its callback also checks alive_. Cancel touches only the
    // popup and needs no such check.
    auto confirm = std::make_shared<ButtonControlViewModel>(
        HollowBlueButtonStyle(QStringLiteral("ApplicationManager.UpdateRequiredDialog.Confirm"),
                              [this, popup, alive = std::weak_ptr(alive_)] {
                                  if (const auto open = popup.lock(); open && alive.lock()) {
                                      Confirm(open);
                                  }
                              }));
    auto row = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{cancel, confirm},
                                                      StackLayoutOrientation::Horizontal);
    row->ChildAlignment.SetValue(Anchor::UpperRight);
    row->Spacing.SetValue(16);
    row->ForceControlChildWidth.SetValue(true);
    row->MinimumSize.SetValue(Size2D{0, 34});
    return row;
}

// Sends the order, whose first passenger already carries the typed names, so nothing is collected
// from the popup here. Each path after NotifySubmitStarted ends in exactly one of
// NotifySubmitFailed or NotifySubmitSucceeded; a new path must keep to that, or the submit stays
// open.
void ReceiptPresenterVM::Confirm(const std::shared_ptr<PopupVM>& popupVm) {
    popupVm->Accept();
    NotifySubmitStarted();
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    const std::shared_ptr<Order> order = order_.Value();
    if (!environment.confirmPromocode || !order) {
        Debug::LogError(QStringLiteral("Confirm Promocode : failed"));
        NotifySubmitFailed();
        return;
    }
    // Copied out so that dropCached holds just the number, not the order or this model.
    const int orderId = order->OrderId;
    // Whatever the answer, the cached copy is out of date: the receipts list fetches it again.
    const auto dropCached = [orderId] {
        // The repository is looked up when the answer arrives, not when the request starts; with
        // no provider or a null repository, the step is skipped.
        const auto& orders = ShoppingEnvironment::Current().orders;
        if (ModelRepository<Order, int>* repository = orders ? orders() : nullptr) {
            repository->RemoveFromCache(orderId);
        }
    };
    // Set disposes a confirmation still under way, so only the latest one reports back. The
    // callbacks may use this directly because the destructor disposes confirmation_.
    confirmation_.Set(environment.confirmPromocode(order).Subscribe(
        [this, dropCached](const std::shared_ptr<Order>& reply) {
            dropCached();
            // A null reply counts as a failure even though the request itself raised no error; the
            // shown order stays in place.
            if (!reply) {
                Debug::LogError(QStringLiteral("Confirm Promocode : failed"));
                NotifySubmitFailed();
                return;
            }
            // Sets off Init through the constructor's subscription, so page and button show the
            // new state before success is announced.
            order_.SetValue(reply);
            NotifySubmitSucceeded();
        },
        [this, dropCached](const rx::Error& error) {
            dropCached();
            // The error is an exception pointer, and rethrowing it is the way to reach its
            // message. The catch-all covers types that don't derive from std::exception.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogErrorFormat(QStringLiteral("Confirm Promocode: exception {0}"),
                                      {QString::fromUtf8(e.what())});
            } catch (...) {
                Debug::LogError(QStringLiteral("Confirm Promocode: exception"));
            }
            NotifySubmitFailed();
        }));
}

}  // namespace varnholm::shopping
