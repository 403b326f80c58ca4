/*
 * Turns a service category into a tile in two independent steps: Init starts the picture download
 * at once, while the services are looked up only when the returned observable is subscribed to.
 * The category's listed services are matched by id against the app-wide repository, and the
 * matches in services_ decide whether the tile becomes tappable or hides itself. OpenList passes
 * those matches to the list screen. ResetObject cancels the download and the tap and drops the
 * data, so that the tile can be reused.
 */
#include "shopping/directory/ServiceCategoryItemView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/directory/ServiceListPresenter.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/Return.h"
#include "platform/rx/Take.h"
#include "platform/scene/SceneObject.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

rx::Observable<bool> ServiceCategoryItemView::Init(std::shared_ptr<ServiceCategory> category) {
    category_ = std::move(category);
    services_.clear();
    // Dropping the earlier tap subscription and disabling the button keeps a reused tile from
    // opening a list before its new services are known.
    tap_.Dispose();
    button_->SetInteractable(false);
    if (!category_) {
        return rx::Return(false);
    }
    title_->SetText(category_->Name);
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    if (environment.loadPicture && !category_->ImageUrl.isEmpty()) {
        download_ = environment.loadPicture(category_->ImageUrl)
                        .Subscribe(
                            [this](const std::optional<QImage>& image) {
                                if (image && !image->isNull()) {
                                    picture_->SetTexture(scene::Texture(*image));
                                }
                            },
                            [id = category_->Id](const rx::Error& error) {
                                Debug::LogErrorFormat(QStringLiteral("ServiceCategoryItemView Init: Failed to load "
                                                                     "image for service category: {0}, error: {1}"),
                                                      {id, ErrorText(error)});
                            });
    }
    ModelRepository<Service, QString>* repository = environment.services ? environment.services() : nullptr;
    // Without these sources the tile keeps its title but stays untappable, and the subscriber gets
    // false.
    if (!repository || !environment.servicesOfCategory) {
        return rx::Return(false);
    }
    const auto keep = [this](const std::vector<std::shared_ptr<AirportService>>& ofCategory,
                             const std::vector<std::shared_ptr<Service>>& all) {
        services_.clear();
        // The order follows the category's list and unknown ids are dropped: B, A, X listed with A
        // and B in the repository gives B, A.
        for (const auto& listed : ofCategory) {
            for (const auto& service : all) {
                if (listed && service && service->Id() == listed->Id) {
                    services_.push_back(service);
                    break;
                }
            }
        }
        if (services_.empty()) {
            // A category with nothing to show keeps no tile.
            Object()->SetActive(false);
            // This also cancels the picture download, which the hidden tile no longer needs.
            ResetObject();
            return;
        }
        button_->SetInteractable(true);
        tap_ = button_->Clicked().Subscribe([this](const rx::Unit&) { OpenList(); });
    };
    // The id is captured by value because ResetObject clears category_; the tile itself is
    // captured by pointer and must outlive the subscription.
    return rx::Observable<bool>::Create([this, keep, repository, id = category_->Id](rx::Emitter<bool> out) {
        // Taking one value from each side yields at most one pair, so later repository changes do
        // not refill the tile.
        return (rx::CombineLatest(ShoppingEnvironment::Current().servicesOfCategory(id) | rx::Take(1),
                                  repository->GetOrFetchAll(false) | rx::Take(1)))
            .Subscribe(
                [keep, out](const auto& both) {
                    keep(std::get<0>(both), std::get<1>(both));
                    out.OnNext(true);
                    out.OnCompleted();
                },
                [this, keep, out](const rx::Error& error) {
                    Debug::LogErrorFormat(
                        QStringLiteral("ServiceCategoryItemView Init: Failed to fetch services - {0}"),
                        {ErrorText(error)});
                    // Empty lists make keep hide and reset the tile before the error reaches the
                    // subscriber.
                    keep({}, {});
                    out.OnError(error);
                });
    });
}

void ServiceCategoryItemView::OpenList() {
    const auto navigation = ViewManager::Instance();
    auto* list = navigation && category_ ? navigation->GetPresenter<ServiceListPresenter>() : nullptr;
    if (!list) {
        return;
    }
    list->Init(category_->Name, rx::Return(services_), false);
    navigation->AddContentPresenter(list, false);
}

void ServiceCategoryItemView::ResetObject() {
    tap_.Dispose();
    download_.Dispose();
    category_.reset();
    services_.clear();
}

void ServiceCategoryItemView::OnDestroying() {
    tap_.Dispose();
    download_.Dispose();
}

}  // namespace varnholm::shopping
