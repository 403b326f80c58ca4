#pragma once

#include "platform/scene/Component.h"
#include "services/storage/Service.h"

#include <memory>

namespace varnholm::shopping {

class ServiceListPresenter;
class ServiceListItemView;

/// A cell of the directory's recycled list: it hands its service to the row on the same object.
class ServiceListItemCellView : public scene::Component {
    Q_OBJECT

public:
    void Init(std::shared_ptr<Service> service);
    /// Shows again the service that the list now has at this cell's index.
    void RefreshCellView();

    ServiceListPresenter* controller = nullptr;
    bool openOnShopping = false;
    int dataIndex = -1;

private:
    ServiceListItemView* Row();
    ServiceListItemView* row_ = nullptr;
};

}  // namespace varnholm::shopping
