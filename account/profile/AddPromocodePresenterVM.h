#pragma once

#include "account/common/AccountContext.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/session/RequestSet.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/forms/FormPresenterBaseVM.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

/// The promo-code form: the backend turns a valid code into an order, whose premium-lane voucher
/// the success screen leads to.
class AddPromocodePresenterVM : public FormPresenterBaseVM {
public:
    explicit AddPromocodePresenterVM(std::shared_ptr<AccountContext> context);

    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;
    std::shared_ptr<StackLayoutViewModel> FormVM;
    std::shared_ptr<ButtonControlViewModel> FooterButtonVM;

    const std::shared_ptr<InputFieldControlViewModel>& PromocodeField() const { return _promocodeVM; }
    /// The order of the redeemed code; null until one arrives.
    const std::shared_ptr<Order>& RedeemedOrder() const { return _order; }

    /// Sends the code as typed, blanks included.
    void AddPromocode(const QString& promocode);

private:
    /// Opens the order's voucher, or returns to the account menu when it has none.
    static void OpenRedeemedOrder(const AccountContext& context, const std::shared_ptr<Order>& order);

    std::shared_ptr<AccountContext> context_;
    std::shared_ptr<Order> _order;
    std::shared_ptr<InputFieldControlViewModel> _promocodeVM;
    RequestSet requests_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
