#pragma once

#include "shopping/voucher/VoucherVM.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/models/Order.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/TupleVM.h"
#include "ui/forms/FormPresenterBaseVM.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>
#include <vector>

namespace varnholm {
class PopupVM;
}

namespace varnholm::shopping {

/// The premium-lane voucher screen's model: the voucher card, the lane's opening hours and the
/// activate button, which asks for the passenger's names and confirms the voucher.
class ReceiptPresenterVM : public FormPresenterBaseVM {
public:
    explicit ReceiptPresenterVM(std::shared_ptr<Order> order);
    ~ReceiptPresenterVM() override;

    /// Builds the page for an order; runs again whenever the shown order changes.
    void Init(const std::shared_ptr<Order>& order);
    /// The rows of the voucher card.
    static std::vector<std::shared_ptr<TupleVM>> CreateVoucherView(const VoucherVM& voucherVm);
    /// The activate button: the names popup.
    void UseVoucher();
    /// The names popup's row of cancel and confirm.
    std::shared_ptr<StackLayoutViewModel> BuildButtons(const std::shared_ptr<PopupVM>& popupVm);
    /// Confirms the voucher with the names written by the popup.
    void Confirm(const std::shared_ptr<PopupVM>& popupVm);
    void Dispose() { orderBindings_.Dispose(); }

    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> StackLayoutVM;
    rx::ReactiveProperty<std::shared_ptr<ButtonControlViewModel>> FooterButtonVM;
    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;
    const std::shared_ptr<Order>& GetOrder() const { return order_.Value(); }

private:
    rx::ReactiveProperty<std::shared_ptr<Order>> order_;
    rx::Disposable orderBindings_;
    rx::SerialDisposable confirmation_;
    rx::CompositeDisposable popupFields_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm::shopping
