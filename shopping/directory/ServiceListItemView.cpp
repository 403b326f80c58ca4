/*
 * Fills a pooled row from a Service and turns a tap on it into a page change. Init stores the
 * service and the openOnShopping flag that Tapped and NavigateToService read later, so a tap
 * before Init does nothing. A tap goes straight to NavigateToService or, for a store behind
 * passport control, through ConfirmPassportControl first. The picture arrives later through
 * download_, whose callback writes to this row, so it has to end when the row is pooled or
 * destroyed.
 */
#include "shopping/directory/ServiceListItemView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/services/ServicePresenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "ui/popups/MultiChoicePopupVM.h"

namespace varnholm::shopping {

// Without the localisation or overlay manager the question cannot be shown, and proceed is then
// not called.
void ConfirmPassportControl(const QString& storeName, std::function<void()> proceed) {
    const auto texts = LocalizationManager::Instance();
    const auto overlay = OverlayManager::Instance();
    if (!texts || !overlay) {
        return;
    }
    YesNoPopupStyle style(texts->Text(QStringLiteral("StoreTile.PassportControlAlertTitle")),
                          text::Format(texts->Text(QStringLiteral("StoreTile.PassportControlAlertMessage")), storeName),
                          texts->Text(QStringLiteral("StoreTile.PassportControlAlertConfirmText")),
                          texts->Text(QStringLiteral("StoreTile.PassportControlAlertCancelText")));
    auto popup = std::make_shared<MultiChoicePopupVM>(style);
    popup->HookupYesNoButtons();
    // The answer comes after this function has returned, so proceed is moved into the callback; a
    // result other than Ok drops it.
    overlay->Show<PopupResult>(popup)->Then([proceed = std::move(proceed)](const PopupResult& result) {
        if (result == PopupResult::Ok) {
            proceed();
        }
    });
}

void ServiceListItemView::OnCreated() {
    tap_ = button_->Clicked().Subscribe([this](const rx::Unit&) { Tapped(); });
}

void ServiceListItemView::Init(std::shared_ptr<Service> service, bool openOnShopping) {
    service_ = std::move(service);
    openOnShopping_ = openOnShopping;
    if (!service_) {
        return;
    }
    const AirportService& about = service_->UnderlyingService();
    // The earlier service's download has to end before the default picture is set, or it could
    // finish later and put its picture on this row.
    download_.Dispose();
    picture_->SetSource(defaultPicture_);
    const auto& load = ShoppingEnvironment::Current().loadPicture;
    if (load && !about.Images.empty()) {
        download_ = load(about.Images.front())
                        .Subscribe(
                            [this](const std::optional<QImage>& image) {
                                // An empty result or a null image leaves the default picture in
                                // place, as does a failed load.
                                if (image && !image->isNull()) {
                                    picture_->SetTexture(scene::Texture(*image));
                                }
                            },
                            [](rx::Error) {});
    }
    titleText_->SetText(about.Name);
    locationText_->SetText(about.Location);
    const bool lounge = service_->Type() == Service::StoreType::Lounge;
    bookNowMark_->SetActive(lounge);
    learnMoreMark_->SetActive(!lounge);
    Object()->SetLocalScale({1, 1});
}

void ServiceListItemView::Tapped() {
    if (!service_) {
        return;
    }
    const std::shared_ptr<IStore> store = service_->Store().Value();
    // A store that is still null counts as not behind passport control, so the tap navigates at
    // once.
    if (store && openOnShopping_ && store->IsBehindPassportControl()) {
        // The lambda holds its own service and flag, not the row: while the popup is open the row
        // may be recycled for another service, and NavigateToService would then open that one.
        ConfirmPassportControl(service_->UnderlyingService().Name, [service = service_, open = openOnShopping_] {
            if (const auto navigation = ViewManager::Instance()) {
                if (auto* page = navigation->GetPresenter<ServicePresenter>()) {
                    page->Init(service, open, false);
                    navigation->AddContentPresenter(page, false);
                }
            }
        });
        return;
    }
    NavigateToService();
}

void ServiceListItemView::NavigateToService() {
    const auto navigation = ViewManager::Instance();
    auto* page = navigation && service_ ? navigation->GetPresenter<ServicePresenter>() : nullptr;
    if (page) {
        page->Init(service_, openOnShopping_, false);
        navigation->AddContentPresenter(page, false);
    }
}

// The tap subscription stays alive here, because only OnCreated makes it and the row's next use
// still needs it.
void ServiceListItemView::ResetObject() {
    download_.Dispose();
    if (picture_) {
        picture_->SetSource(defaultPicture_);
    }
}

void ServiceListItemView::OnDestroying() {
    download_.Dispose();
    tap_.Dispose();
}

}  // namespace varnholm::shopping
