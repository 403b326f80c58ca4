/*
 * Passes a service from the list presenter to the row component. The cell's controller and
 * dataIndex must be set before RefreshCellView, which does nothing without a controller.
 */
#include "shopping/directory/ServiceListItemCellView.h"

#include "shopping/directory/ServiceListItemView.h"
#include "shopping/directory/ServiceListPresenter.h"

#include "platform/scene/SceneObject.h"

namespace varnholm::shopping {

ServiceListItemView* ServiceListItemCellView::Row() {
    // A found row is cached; a failed lookup is tried again on the next call.
    if (!row_ && Object()) {
        row_ = Object()->GetComponent<ServiceListItemView>();
    }
    return row_;
}

void ServiceListItemCellView::Init(std::shared_ptr<Service> service) {
    if (ServiceListItemView* row = Row()) {
        row->Init(std::move(service), openOnShopping);
    }
}

void ServiceListItemCellView::RefreshCellView() {
    if (controller) {
        Init(controller->GetService(dataIndex));
    }
}

}  // namespace varnholm::shopping
