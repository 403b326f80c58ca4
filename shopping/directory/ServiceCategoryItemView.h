#pragma once

#include "shell/util/IPoolable.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/backend/AirportService.h"
#include "services/storage/Service.h"
#include "shell/screens/View.h"

#include <memory>
#include <vector>

namespace varnholm::shopping {

/// A category tile of the services directory; usable once its services are known, and hidden
/// when it has none. A tap opens the category's service list.
class ServiceCategoryItemView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER title_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)

public:
    /// Emits true once the tile knows its services; fails when they cannot be fetched.
    rx::Observable<bool> Init(std::shared_ptr<ServiceCategory> category);
    void ResetObject() override;

    widgets::Button* Button() const { return button_; }
    const std::vector<std::shared_ptr<Service>>& Services() const { return services_; }

protected:
    void OnDestroying() override;

private:
    void OpenList();

    widgets::Picture* picture_ = nullptr;
    widgets::TextElement* title_ = nullptr;
    widgets::Button* button_ = nullptr;

    std::shared_ptr<ServiceCategory> category_;
    std::vector<std::shared_ptr<Service>> services_;
    rx::Disposable download_;
    rx::Disposable tap_;
};

}  // namespace varnholm::shopping
