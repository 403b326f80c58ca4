#pragma once

#include "shell/util/ObjectPooler.h"
#include "ui/progress/ProgressView.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "services/models/Order.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include <memory>
#include <vector>

namespace varnholm::shopping {

/// The signed-in traveller's receipts in two groups, current and past, each newest first; each
/// row opens its receipt. Every time it is shown it becomes the return point of the receipt flows.
class MyReceiptsPresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* scrollViewContent MEMBER scrollViewContent_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressViewContainer MEMBER progressViewContainer_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* currentReceiptsPool MEMBER currentReceiptsPool_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* pastReceiptsPool MEMBER pastReceiptsPool_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* currentReceiptsErrorText MEMBER currentReceiptsErrorText_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* pastReceiptsErrorText MEMBER pastReceiptsErrorText_ REQUIRED)

public:
    MyReceiptsPresenter();

    /// Sets the receipt bookmarks to this screen and loads the receipts.
    void Init() override;
    /// Loads the orders and fills both groups; `true` empties the orders cache first.
    void UpdateReceipts(bool forceRefreshDataStore);
    /// Fills one group; one value, true when it is empty or at least one row could be filled.
    rx::Observable<bool> UpdateReceiptGroup(std::vector<std::shared_ptr<Receipt>> receipts, ObjectPooler* pool,
                                            LocalizedTextLabel* errorText);
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("My Receipts"); }

    ProgressView* GetProgressView();

protected:
    void OnDestroying() override;

private:
    void ShowError();

    scene::SceneObject* scrollViewContent_ = nullptr;
    scene::SceneObject* progressViewContainer_ = nullptr;
    ObjectPooler* currentReceiptsPool_ = nullptr;
    ObjectPooler* pastReceiptsPool_ = nullptr;
    LocalizedTextLabel* currentReceiptsErrorText_ = nullptr;
    LocalizedTextLabel* pastReceiptsErrorText_ = nullptr;

    ProgressView* progressView_ = nullptr;
    /// The load shown now; a newer load drops the reply of an older one.
    rx::SerialDisposable load_;
    rx::CompositeDisposable life_;
};

/// Pushes the receipts list, as the account menu does.
void OpenReceiptsList();
/// Pushes the store receipt screen of a receipt, as checkout does after paying.
void OpenStoreReceipt(const std::shared_ptr<Receipt>& receipt);
/// Opens the receipt of an order's first receipt.
void OpenOrderReceipt(const std::shared_ptr<Order>& order);
/// Pushes the premium-lane voucher page of an order.
void OpenVoucher(const std::shared_ptr<Order>& order);

}  // namespace varnholm::shopping
