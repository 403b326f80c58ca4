/*
 * Fills the strip with pooled tiles, skipping null categories, and lets each tile load its own
 * services. Init does not clear tiles added earlier; that is the work of Reset.
 */
#include "shopping/directory/ServiceCategoryScrollerView.h"

#include "shopping/directory/ServiceCategoryItemView.h"

#include "platform/scene/SceneObject.h"

namespace varnholm::shopping {

void ServiceCategoryScrollerView::Init(const std::vector<std::shared_ptr<ServiceCategory>>& categories,
                                       const QString& titleTextKey) {
    SetTitleTextKey(titleTextKey);
    for (const auto& category : categories) {
        ServiceCategoryItemView* tile = category ? tilePool_->GetNextObject<ServiceCategoryItemView>() : nullptr;
        if (!tile) {
            continue;
        }
        // Shown first, then filled, so that a category without services can hide its tile again.
        tile->Object()->SetActive(true);
        // Subscribing is what starts the tile's lookup. Both handlers are empty because the tile
        // logs a failure and hides itself.
        tile->Init(category).Subscribe(
            tiles_, [](bool) {}, [](rx::Error) {});
    }
    ResetScroll();
}

rx::Observable<bool> ServiceCategoryScrollerView::AddCategory(std::shared_ptr<ServiceCategory> category) {
    ServiceCategoryItemView* tile = tilePool_->GetNextObject<ServiceCategoryItemView>();
    if (!tile) {
        return rx::Observable<bool>::Create([](rx::Emitter<bool> out) {
            out.OnNext(false);
            out.OnCompleted();
            return rx::Disposable();
        });
    }
    tile->Object()->SetActive(true);
    // The tile's services are not looked up until the caller subscribes.
    return tile->Init(std::move(category));
}

void ServiceCategoryScrollerView::ResetScroll() {
    if (scrollView_ && content_) {
        content_->SetAnchoredPosition({0, content_->AnchoredPosition().y()});
    }
}

void ServiceCategoryScrollerView::Reset() {
    // Cancelled before the pool resets the tiles, so that a late reply cannot fill a recycled one.
    tiles_.Clear();
    if (tilePool_) {
        tilePool_->Reset<ServiceCategoryItemView>();
    }
    ResetScroll();
}

}  // namespace varnholm::shopping
