/*
 * Fills a reusable tile with a service, loads its picture and opens the store page on a tap. Init
 * may run again on the same tile, so it first drops the tap subscription, download and texture of
 * the service before. A tap goes straight to NavigateToService unless the store lies behind
 * passport control, in which case a yes/no popup has to be accepted first. Callbacks that can
 * arrive late hold a weak reference to alive_, which dies with the tile.
 */
#include "shopping/stores/StoreTileView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/services/ServicePresenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "ui/popups/MultiChoicePopupVM.h"

namespace varnholm::shopping {

void StoreTileView::Init(std::shared_ptr<Service> service) {
    service_ = std::move(service);
    const std::shared_ptr<IStore> store = service_ ? service_->Store().Value() : nullptr;
    if (passportBadge_) {
        passportBadge_->SetActive(store && store->IsBehindPassportControl());
    }
    // The reset must come before the load: it cancels a download still running for the previous
    // service, whose picture could otherwise land on this one.
    ResetPicture();
    if (service_ && !service_->UnderlyingService().Images.empty()) {
        LoadPicture(service_->UnderlyingService().Images.front());
    }
    if (title_) {
        title_->SetText(service_ ? service_->UnderlyingService().Name : QString());
    }
    // Without this, a tile without a button would keep its old subscription.
    tap_.Dispose();
    if (button_) {
        tap_ = button_->Clicked().Subscribe([this](const rx::Unit&) { OnTapped(); });
    }
}

void StoreTileView::OnTapped() {
    if (!service_) {
        return;
    }
    const std::shared_ptr<IStore> store = service_->Store().Value();
    if (!store || !store->IsBehindPassportControl()) {
        NavigateToService();
        return;
    }
    const auto texts = LocalizationManager::Instance();
    const auto overlay = OverlayManager::Instance();
    if (!texts || !overlay) {
        return;
    }
    // The texts are taken now: the popup shows the language of the moment it opens.
    YesNoPopupStyle style(texts->Text(QStringLiteral("StoreTile.PassportControlAlertTitle")),
                          text::Format(texts->Text(QStringLiteral("StoreTile.PassportControlAlertMessage")),
                                       service_->UnderlyingService().Name),
                          texts->Text(QStringLiteral("StoreTile.PassportControlAlertConfirmText")),
                          texts->Text(QStringLiteral("StoreTile.PassportControlAlertCancelText")));
    auto popup = std::make_shared<MultiChoicePopupVM>(style);
    popup->HookupYesNoButtons();
    // The popup can outlive the tile, so the answer counts only while alive_ exists. If the tile
    // was merely reset meanwhile, NavigateToService finds no service and does nothing.
    overlay->Show<PopupResult>(popup)->Then([this, alive = std::weak_ptr(alive_)](const PopupResult& result) {
        if (alive.lock() && result == PopupResult::Ok) {
            NavigateToService();
        }
    });
}

void StoreTileView::NavigateToService() {
    const auto navigation = ViewManager::Instance();
    if (!navigation || !service_) {
        return;
    }
    // The page gets its service before it is added to the navigation, so it is never put up empty.
    auto* page = navigation->GetPresenter<ServicePresenter>();
    if (!page) {
        return;
    }
    // A tile that shows a picture opens the store on its shopping tab.
    page->Init(service_, HasPicture(), false);
    navigation->AddContentPresenter(page, false);
}

void StoreTileView::ResetObject() {
    tap_.Dispose();
    service_.reset();
    ResetPicture();
}

void StoreTileView::ResetPicture() {
    // Ends the download before the picture falls back to the default, so that a late image can't
    // replace it.
    download_.Dispose();
    downloaded_.reset();
    if (picture_) {
        picture_->SetSource(defaultPicture_);
    }
}

void StoreTileView::LoadPicture(const QString& url) {
    const auto& load = ShoppingEnvironment::Current().loadPicture;
    if (!load || url.isEmpty()) {
        return;
    }
    download_ = load(url).Subscribe(
        [this, alive = std::weak_ptr(alive_)](const std::optional<QImage>& image) {
            if (!alive.lock() || !image || image->isNull() || !picture_) {
                return;  // a failed download keeps the default picture
            }
            // Kept in a member because HasPicture reads it to tell whether a downloaded picture is
            // shown.
            downloaded_ = scene::Texture(*image);
            picture_->SetTexture(*downloaded_);
        },
        [](rx::Error) {});
}

void StoreTileView::OnDestroying() {
    tap_.Dispose();
    download_.Dispose();
}

}  // namespace varnholm::shopping
