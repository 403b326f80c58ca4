/*
 * Loads a list of receipts and offers from the owner's source and shows them as pooled banners.
 * LoadData shows the progress view and asks the source; its reply goes to Populate, which fills
 * one banner per item and waits until they have reported. Init must have given a source first, or
 * the strip hides. An empty reply or a strip with no filled banner also hides it, while a failure
 * shows the error view, whose retry loads again past the cache.
 */
#include "shopping//offers/ItemBannersControl.h"
#include "ui/progress/LoadingView.h"

#include "shopping/receipts/ReceiptView.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/Map.h"
#include "platform/rx/Take.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "services/session/ErrorText.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

void ItemBannersControl::LoadData(bool ignoreCache) {
    Show();
    itemsObjectPooler_->Reset<ReceiptView>();
    if (ProgressView* progress = GetProgressView()) {
        progress->ShowProgressAnimation();
    }
    // Calling an empty std::function would throw, so without a source the strip goes away again
    // together with its progress animation.
    if (!sourceGetter_) {
        Hide();
        return;
    }
    // Setting the new subscription drops the previous one, so a late reply to an older load cannot
    // fill the strip.
    load_.Set(sourceGetter_(ignoreCache)
                  .Subscribe(
                      [this](const std::vector<Item>& items) {
                          if (progressView_) {
                              progressView_->Hide();
                          }
                          if (items.empty()) {
                              Hide();
                              return;
                          }
                          // Brings the strip back if Hide ran while the reply was on its way,
                          // since Hide leaves load_ running.
                          Show();
                          Populate(items);
                      },
                      [this](const rx::Error& error) {
                          Debug::LogErrorFormat(QStringLiteral("ItemBannersControl LoadData: Failed to get data from "
                                                               "DataStoreManager. Error: {0}"),
                                                {ErrorText(error)});
                          ShowError();
                      }));
}

void ItemBannersControl::Populate(const std::vector<Item>& items) {
    std::vector<rx::Observable<ReceiptInitResult>> banners;
    for (const Item& item : items) {
        ReceiptView* banner = itemsObjectPooler_->GetNextObject<ReceiptView>();
        // An item for which the pool yields no banner is left out, and the others still go ahead.
        if (!banner) {
            continue;
        }
        rx::Observable<bool> filled = std::holds_alternative<std::shared_ptr<Receipt>>(item)
                                          ? banner->Init(std::get<std::shared_ptr<Receipt>>(item))
                                          : banner->Init(std::get<std::shared_ptr<TimeOffer>>(item));
        // The banner travels with its flag, so the result handler knows which view to switch
        // without counting positions, which skipped items would shift.
        banners.push_back(filled | rx::Map([banner](bool ok) { return ReceiptInitResult{banner, ok}; }));
    }
    // With nothing to combine, the handler below would get no results and could not hide the
    // strip.
    if (banners.empty()) {
        Hide();
        return;
    }
    // CombineLatest gives its first list once every banner has reported, so they appear together.
    // Take(1) ends it there, and a later report cannot switch banners again. With results true,
    // false, true, the second banner is switched off and reset, and the strip stays.
    populate_.Set((rx::CombineLatest(std::move(banners)) | rx::Take(1))
                      .Subscribe(
                          [this](const std::vector<ReceiptInitResult>& results) {
                              bool any = false;
                              for (const ReceiptInitResult& result : results) {
                                  result.receiptView->Object()->SetActive(result.initSucceeded);
                                  if (!result.initSucceeded) {
                                      result.receiptView->ResetObject();
                                  }
                                  any = any || result.initSucceeded;
                              }
                              if (!any) {
                                  Hide();
                              }
                          },
                          [this](const rx::Error& error) {
                              Debug::LogErrorFormat(QStringLiteral("TravelPresenter PopulateCurrentReceiptsView: Error "
                                                                   "while initializing list items. Error: {0}"),
                                                    {ErrorText(error)});
                              ShowError();
                          }));
}

void ItemBannersControl::Show() {
    Object()->SetActive(true);
}

// Also empties the pool, so a strip shown again starts without old banners.
void ItemBannersControl::Hide() {
    Object()->SetActive(false);
    if (progressView_) {
        progressView_->Hide();
    }
    itemsObjectPooler_->Reset<ReceiptView>();
}

void ItemBannersControl::ShowError() {
    if (ProgressView* progress = GetProgressView()) {
        progress->ShowErrorView();
    }
}

// Built on first use and then kept, so its texts and retry action are set up once.
ProgressView* ItemBannersControl::GetProgressView() {
    if (!progressView_) {
        progressView_ = MakeLoadingView(
            progressControlContainer_, ColorName::QuendraDarkBlue,
            {QStringLiteral("Travel.Receipts.LoadingText"), QStringLiteral("Travel.Receipts.LoadingError"),
             QStringLiteral("Travel.Receipts.RetryButton.Text")},
            [this] { LoadData(true); }, life_, QStringLiteral("ItemBannersControl"));
    }
    return progressView_;
}

// The handlers hold a bare pointer to this control, so their subscriptions must end before it
// goes.
void ItemBannersControl::OnDestroying() {
    load_.Dispose();
    populate_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm::shopping
