/*
 * Builds the promo-code form and redeems the code typed into it. Submitting announces the start,
 * fetches access data, sends the code and then reports success or failure through the base class's
 * notifications. A redeemed order is stored, built into the success callback and dropped from the
 * cached receipts before success is announced. The success callback opens the order's voucher or,
 * when there is none to open, returns to the account menu; the failure callback returns to this
 * form.
 */
#include "account/profile/AddPromocodePresenterVM.h"

#include "account/menu/MyAccountPresenter.h"
#include "account/profile/AddPromocodePresenter.h"
#include "platform/rx/FlatMap.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

void ReturnTo(PresenterType type) {
    if (const auto manager = ViewManager::Instance()) {
        manager->ReturnToPresenter(type);
    }
}

std::shared_ptr<LabelControlViewModel> Description() {
    LabelStyle style;
    style.TextKey = QStringLiteral("MyAccount.AddPromocode.Description");
    style.VerticalFitMode = FitMode::PreferredSize;
    style.TextAlignment = TextAlignmentOptions::MidlineLeft;
    style.LineSpacing = 22;
    style.FontSize = 16;
    style.FontFamilyPath = Fonts::Medium;
    style.ColorName = ColorName::DarkBlueText;
    return std::make_shared<LabelControlViewModel>(style);
}

}  // namespace

// The base class is initialised before context_, so context->texts is read before the pointer is
// moved from. The context must not be null.
AddPromocodePresenterVM::AddPromocodePresenterVM(std::shared_ptr<AccountContext> context)
    : FormPresenterBaseVM(QStringLiteral("MyAccount.AddPromocode"), context->texts), context_(std::move(context)) {
    auto titleBar = std::make_shared<WhiteTitleBarStyle>();
    titleBar->TitleKey = QStringLiteral("MyAccount.AddPromocode.Promocode");
    TitleBarOptions.SetValue(titleBar);

    // The code counts as valid when something other than white space is left after trimming: three
    // blanks fail, while a code with blanks around it passes.
    _promocodeVM = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("MyAccount.AddPromocode.Promocode"),
        [](const QString& text) { return !text.trimmed().isEmpty(); }, QString(), false, false);
    _promocodeVM->Icon.SetValue(QStringLiteral("Images/Icons/voucher"));

    FormVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{_promocodeVM, Description()});
    FormVM->ForceControlChildHeight.SetValue(true);
    FormVM->Padding.SetValue(RectOffset{16, 16, 30, 30});
    FormVM->Spacing.SetValue(28);
    FooterButtonVM = std::make_shared<ButtonControlViewModel>(FooterButtonStyle(
        QStringLiteral("MyAccount.AddPromocode.Submit"), [this] { AddPromocode(_promocodeVM->Text.Value()); }));
    // Keeps the submit button in step with the field's validity, so it is enabled only while the
    // code passes the rule above.
    _promocodeVM->IsValid().Subscribe(subscriptions_,
                                      [this](const bool& valid) { FooterButtonVM->IsEnabled.SetValue(valid); });

    // Until an order has been redeemed there is none to open, so the null order makes this
    // callback lead back to the account menu.
    SuccessCallback = [context = context_] { OpenRedeemedOrder(*context, nullptr); };
    FailCallback = [] { ReturnTo(&AddPromocodePresenter::staticMetaObject); };
}

void AddPromocodePresenterVM::AddPromocode(const QString& promocode) {
    NotifySubmitStarted();
    // The backend call needs the access token, so it is chained behind the access data. The inner
    // step holds its own copies of the context and the code.
    auto redeem = context_->session.GetUserAccessData() |
                  rx::FlatMap([context = context_, promocode](const std::shared_ptr<UserAccessData>& access) {
                      return context->backend.AddPromocode(access->accessToken, promocode);
                  });
    // Set by the first reply, even a null one, so that the completion after it does not report a
    // failure a second time.
    const auto answered = std::make_shared<bool>(false);
    requests_.Run<std::shared_ptr<Order>>(
        redeem,
        [this, answered](const std::shared_ptr<Order>& order) {
            *answered = true;
            // A reply without an order counts as a failed redemption, although the request itself
            // went through.
            if (!order) {
                Debug::LogError(QStringLiteral("AddPromocodePresenter: failed"));
                NotifySubmitFailed();
                return;
            }
            // The order, the callback and the receipts are brought up to date before success is
            // announced, so whatever reacts to that already finds them in place.
            _order = order;
            // The shared success screen may outlive this form, so its callback holds what it needs.
            SuccessCallback = [context = context_, order] { OpenRedeemedOrder(*context, order); };
            // The receipts list must fetch the new order rather than show a list without it.
            if (context_->forgetOrder) {
                context_->forgetOrder(order->OrderId);
            }
            NotifySubmitSucceeded();
        },
        [this](rx::Error error) {
            Debug::LogErrorFormat(QStringLiteral("AddPromocodePresenter: exception {0}"), {ErrorText(error)});
            NotifySubmitFailed();
        },
        [this, answered] {
            // Completion without any reply would otherwise leave the submit started but never
            // ended, so it is reported as a failure.
            if (!*answered) {
                Debug::LogError(QStringLiteral("AddPromocodePresenter: failed"));
                NotifySubmitFailed();
            }
        });
}

// Works only from its arguments and no member, which lets the success callback run after the
// form's view model is gone.
void AddPromocodePresenterVM::OpenRedeemedOrder(const AccountContext& context, const std::shared_ptr<Order>& order) {
    // A voucher needs the order's premium-lane part; without one the traveller goes back to the menu.
    if (!order || !order->PremiumLaneOrder || !context.openVoucher) {
        ReturnTo(&MyAccountPresenter::staticMetaObject);
        return;
    }
    context.openVoucher(order);
}

}  // namespace varnholm
