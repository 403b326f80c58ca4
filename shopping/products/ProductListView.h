#pragma once

#include "shopping/common/ObjectPooler.h"

#include "ui/progress/ProgressView.h"

#include "platform/scene/Component.h"
#include "services/models/ProductModels.h"
#include "services/storage/Service.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include <memory>

namespace varnholm::shopping {

/// Loads and shows the products of one store, one pooled row each. A list shows one store at a
/// time: showing another cancels the running request, so its reply never appears.
class ProductListView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* noProducts MEMBER noProducts_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* noProductsText MEMBER noProductsText_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ObjectPooler* rowPool MEMBER rowPool_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressParent MEMBER progressParent_ REQUIRED)

public:
    /// Loads and shows the products of a store; a store without a kind shows nothing.
    void Init(std::shared_ptr<Service> service);
    /// Cancels a running request and returns every row to the pool.
    void Reset();

    const std::shared_ptr<Service>& GetService() const { return service_; }
    ProgressView* GetProgressView();

protected:
    void OnDestroying() override;

private:
    void BuildRows(const std::vector<std::shared_ptr<IProductBase>>& products);

    scene::SceneObject* noProducts_ = nullptr;
    LocalizedTextLabel* noProductsText_ = nullptr;
    ObjectPooler* rowPool_ = nullptr;
    scene::SceneObject* progressParent_ = nullptr;

    std::shared_ptr<Service> service_;
    ProgressView* progressView_ = nullptr;
    rx::Disposable request_;
    rx::Disposable retry_;
};

}  // namespace varnholm::shopping
