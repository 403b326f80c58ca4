#pragma once

#include "shell/util/ObjectPooler.h"

#include "ui/progress/ProgressView.h"

#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "services/models/ProductModels.h"
#include "services/storage/Service.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include <memory>

namespace varnholm::shopping {

class AvailableSlots;
class LoungeAvailabilityHandler;
class LoungeProductView;

/// Loads and shows the products of one store, one pooled row each. A list shows one store at a
/// time: showing another cancels the running request, so its reply never appears. A lounge's list
/// has a quantity on each row, capped by the places left on the chosen visit day.
class ProductListView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* noProducts MEMBER noProducts_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* noProductsText MEMBER noProductsText_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* rowPool MEMBER rowPool_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressParent MEMBER progressParent_ REQUIRED)

public:
    /// Loads and shows the products of a store; a store without a kind shows nothing.
    void Init(std::shared_ptr<Service> service);
    /// Cancels a running request and returns every row to the pool.
    void Reset();

    /// The guests chosen over all lounge rows; 0 while the list holds no rows.
    rx::Observable<int> ProductCountObservable() const;
    /// The price of the chosen lounge quantities in cents; 0 while the list holds no rows.
    rx::Observable<Cents> ProductTotalObservable() const;
    /// Replaces the cart's products with the lounge rows' quantities above 0.
    void AddProductsToShoppingCart();
    /// The places that cap the guests of a lounge list; set by the lounge panel before `Init`.
    void SetAvailableSlots(std::shared_ptr<AvailableSlots> places) { slots_ = std::move(places); }
    /// The lounge rows that hold a product, in pool order.
    std::vector<LoungeProductView*> LoungeRows() const;
    LoungeAvailabilityHandler* AvailabilityHandler() const { return handler_.get(); }

    const std::shared_ptr<Service>& GetService() const { return service_; }
    ProgressView* GetProgressView();

    ProductListView();
    ~ProductListView() override;

protected:
    void OnDestroying() override;

private:
    void BuildRows(const std::vector<std::shared_ptr<IProductBase>>& products);
    void BuildLoungeRows(const std::vector<std::shared_ptr<IProductBase>>& products);
    void RaiseProductsUpdated() { productsUpdated_.SetValue(productsUpdated_.Value() + 1); }

    scene::SceneObject* noProducts_ = nullptr;
    LocalizedTextLabel* noProductsText_ = nullptr;
    ObjectPooler* rowPool_ = nullptr;
    scene::SceneObject* progressParent_ = nullptr;

    std::shared_ptr<Service> service_;
    ProgressView* progressView_ = nullptr;
    rx::Disposable request_;
    rx::CompositeDisposable retry_;
    std::shared_ptr<AvailableSlots> slots_;
    std::unique_ptr<LoungeAvailabilityHandler> handler_;
    /// Counts the rebuilds of the rows, so that the guest count follows the rows shown now.
    rx::ReactiveProperty<int> productsUpdated_{0};
};

}  // namespace varnholm::shopping
