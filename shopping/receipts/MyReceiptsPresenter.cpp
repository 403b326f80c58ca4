/*
 * Loads the orders, splits their receipts into a current and a past group and fills one pooled
 * list for each. Init sets the bookmarks and calls UpdateReceipts, which hides the old content,
 * shows the progress view and passes each group to UpdateReceiptGroup. Both groups report whether
 * they could be filled, and the content appears only after both have answered. The error view
 * takes over when loading fails or neither group succeeds, and its retry button loads again with
 * an emptied cache. The functions at the end open the list, a receipt or a voucher from elsewhere.
 */
#include "shopping/receipts/MyReceiptsPresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/receipts/ReceiptView.h"
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "shopping/voucher/ReceiptPresenterVM.h"
#include "ui/progress/LoadingView.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "platform/rx/Take.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "services/session/ErrorText.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

#include <algorithm>

namespace varnholm::shopping {

namespace {

using Receipts = std::vector<std::shared_ptr<Receipt>>;

/// Newest first; receipts of equal times keep their order.
void SortNewestFirst(Receipts& receipts) {
    // Receipts A at 10:00, B at 12:00 and C at 10:00 come out as B, A, C.
    std::stable_sort(receipts.begin(), receipts.end(),
                     [](const auto& a, const auto& b) { return a->SortDateTime() > b->SortDateTime(); });
}

}  // namespace

MyReceiptsPresenter::MyReceiptsPresenter() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("MyReceipts.Title");
    SetTitleBarOptions(options);
}

void MyReceiptsPresenter::Init() {
    if (const auto navigation = ViewManager::Instance()) {
        for (const PresenterBookmark bookmark :
             {PresenterBookmark::CNC_RECEIPT_BOOKMARK, PresenterBookmark::PARKING_RECEIPT_BOOKMARK,
              PresenterBookmark::PREMIUM_LANE_RECEIPT_BOOKMARK, PresenterBookmark::PRE_ORDER_RECEIPT_BOOKMARK}) {
            navigation->SetBookmark(bookmark, this);
        }
    }
    UpdateReceipts(false);
}

void MyReceiptsPresenter::UpdateReceipts(bool forceRefreshDataStore) {
    const auto& orders = ShoppingEnvironment::Current().orders;
    ModelRepository<Order, int>* repository = orders ? orders() : nullptr;
    // Old content and both messages are hidden first, because UpdateReceiptGroup turns a message
    // on but never off.
    scrollViewContent_->SetActive(false);
    currentReceiptsErrorText_->Object()->SetActive(false);
    pastReceiptsErrorText_->Object()->SetActive(false);
    if (ProgressView* progress = GetProgressView()) {
        progress->ShowProgressAnimation();
    }
    if (!repository) {
        ShowError();
        return;
    }
    // Init passes false and accepts cached orders; the retry button passes true, so that it does
    // not get the same cached answer again.
    if (forceRefreshDataStore) {
        repository->ClearCache();
    }
    // Set replaces the load before it, so two quick calls cannot both write to the lists.
    load_.Set((repository->GetOrFetchAll(false) | rx::FlatMap([this](const std::vector<std::shared_ptr<Order>>& all) {
                   Receipts current;
                   Receipts past;
                   for (const auto& order : all) {
                       for (const auto& receipt : order ? order->Receipts() : Receipts{}) {
                           (receipt->IsCurrent() ? current : past).push_back(receipt);
                       }
                   }
                   SortNewestFirst(current);
                   SortNewestFirst(past);
                   // Waits for both groups and takes a single result, so a later change in a row
                   // cannot run the code below again.
                   return rx::CombineLatest(
                              UpdateReceiptGroup(current, currentReceiptsPool_, currentReceiptsErrorText_),
                              UpdateReceiptGroup(past, pastReceiptsPool_, pastReceiptsErrorText_)) |
                          rx::Take(1);
               }))
                  .Subscribe(
                      [this](const std::tuple<bool, bool>& groups) {
                          // An empty group counts as filled: no current receipts (true) and only
                          // broken past ones (false) still shows the content, with a message in
                          // each group. The error view needs two groups that both hold receipts
                          // and show none.
                          if (!std::get<0>(groups) && !std::get<1>(groups)) {
                              Debug::LogError(
                                  QStringLiteral("MyReceiptsPresenter UpdateReceipts: All receipts failed "
                                                 "initialization - showing error view"));
                              ShowError();
                              return;
                          }
                          scrollViewContent_->SetActive(true);
                          if (ProgressView* progress = GetProgressView()) {
                              progress->Hide();
                          }
                      },
                      [this](const rx::Error& error) {
                          Debug::LogErrorFormat(
                              QStringLiteral(
                                  "MyReceiptsPresenter UpdateReceipts: Failed to retrieve orders with exception: {0}"),
                              {ErrorText(error)});
                          ShowError();
                      }));
}

rx::Observable<bool> MyReceiptsPresenter::UpdateReceiptGroup(Receipts receipts, ObjectPooler* pool,
                                                             LocalizedTextLabel* errorText) {
    // Comes before the empty check, so a group that has become empty loses its old rows.
    pool->Reset<ReceiptView>();
    if (receipts.empty()) {
        errorText->Object()->SetActive(true);
        return rx::Return(true);
    }
    std::vector<rx::Observable<std::pair<ReceiptView*, bool>>> rows;
    for (const auto& receipt : receipts) {
        ReceiptView* row = pool->GetNextObject<ReceiptView>();
        if (!row) {
            continue;
        }
        rows.push_back(row->Init(receipt) | rx::Map([row](bool filled) { return std::pair(row, filled); }));
    }
    // No row is switched on here until each has answered. Of three rows answering true, false,
    // true, the first and third are shown, the second is reset, and the group reports true.
    return rx::CombineLatest(std::move(rows)) | rx::Take(1) |
           rx::Map([errorText](const std::vector<std::pair<ReceiptView*, bool>>& results) {
               bool any = false;
               for (const auto& [row, filled] : results) {
                   row->Object()->SetActive(filled);
                   if (!filled) {
                       row->ResetObject();  // a row whose data is broken fails alone
                   }
                   any = any || filled;
               }
               if (!any) {
                   Debug::LogError(QStringLiteral(
                       "MyReceiptsPresenter UpdateReceiptGroup: All items in receipt group failed initialization"));
                   errorText->Object()->SetActive(true);
               }
               return any;
           });
}

void MyReceiptsPresenter::ShowError() {
    scrollViewContent_->SetActive(false);
    if (ProgressView* progress = GetProgressView()) {
        progress->ShowErrorView();
    }
}

void MyReceiptsPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    const QObject* left = previous ? previous->PresenterObject() : nullptr;
    // className gives the name with its namespace, so the check below compares only the end of it.
    const QByteArray name = left ? QByteArray(left->metaObject()->className()) : QByteArray();
    const auto* storeReceipt = dynamic_cast<const StoreReceiptDetailsPresenter*>(left);
    // The list is kept after a parking receipt, or after a store receipt that reports no need to
    // reload. Any other page, and a null previous, ends in a full Init.
    const bool keep = name.endsWith("ParkingReceiptDetailsPresenter") || (storeReceipt && !storeReceipt->NeedsReload());
    if (!keep) {
        Init();
    }
    Presenter::OnNavigatedBack(previous, parameter);
}

ProgressView* MyReceiptsPresenter::GetProgressView() {
    if (!progressView_) {
        // A view that was made is kept, so the retry action is attached once; a null result is
        // tried again on the next call.
        progressView_ = MakeLoadingView(
            progressViewContainer_, ColorName::MainText,
            {QStringLiteral("MyReceipts.ProgressView.Description"), QStringLiteral("MyReceipts.ProgressView.Error"),
             QStringLiteral("MyReceipts.ProgressView.RetryButton.Text")},
            [this] { UpdateReceipts(true); }, life_, QStringLiteral("MyReceiptsPresenter"));
    }
    return progressView_;
}

void MyReceiptsPresenter::OnDestroying() {
    load_.Dispose();
    life_.Dispose();
}

void OpenReceiptsList() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->AddContentPresenter<MyReceiptsPresenter>(false);
    }
}

void OpenStoreReceipt(const std::shared_ptr<Receipt>& receipt) {
    const auto navigation = ViewManager::Instance();
    if (!navigation || !receipt) {
        return;
    }
    if (auto* page = navigation->GetPresenter<StoreReceiptDetailsPresenter>()) {
        // Filled before it is pushed, so the page has its receipt when it appears.
        page->Init(receipt, true, true);
        navigation->AddContentPresenter(page, false);
    }
}

void OpenOrderReceipt(const std::shared_ptr<Order>& order) {
    // Only the first receipt is opened, even when the order has several; a null order or one
    // without receipts opens nothing.
    const Receipts receipts = order ? order->Receipts() : Receipts{};
    if (!receipts.empty()) {
        OpenStoreReceipt(receipts.front());
    }
}

void OpenVoucher(const std::shared_ptr<Order>& order) {
    if (const auto navigation = ViewManager::Instance(); navigation && order) {
        navigation->AddContentPresenter(std::make_shared<ReceiptPresenterVM>(order));
    }
}

}  // namespace varnholm::shopping
