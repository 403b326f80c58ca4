/*
 * Loads one store's products and shows them as pooled rows, with a separate path for lounge
 * tickets, whose quantities feed a count, a total and the cart. Init clears the list, shows the
 * progress view and starts the fetch; the reply goes to BuildRows, which hands lounge lists on to
 * BuildLoungeRows. When the lounge rows change, productsUpdated_ is raised, and the count and
 * total streams then follow the rows shown at that moment. The progress view is made on first
 * need, and its retry button runs Init again with the same store.
 */
#include "shopping/products/ProductListView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/lounge/LoungeAvailabilityHandler.h"
#include "shopping/lounge/LoungeProductView.h"
#include "shopping/products/ProductListItemView.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/CombineLatest.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "platform/rx/Switch.h"
#include "ui/styles/ColorDefinitions.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shell/navigation/ProgressComponent.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

// Defined here, where LoungeAvailabilityHandler is a complete type: the header only declares it,
// and the unique_ptr member needs the full type to delete it.
ProductListView::ProductListView() = default;
ProductListView::~ProductListView() = default;

void ProductListView::Init(std::shared_ptr<Service> service) {
    // Comes first, so the former store's request is cancelled before service_ changes; BuildRows
    // reads service_ and would otherwise treat an old reply by the new store's type.
    Reset();
    service_ = std::move(service);
    noProducts_->SetActive(false);
    if (!service_) {
        return;
    }
    const Service::StoreType type = service_->Type();
    switch (type) {
    case Service::StoreType::Lounge:
    case Service::StoreType::PreOrder:
        noProductsText_->SetLocalizedKey(QStringLiteral("Service.NoToGoProductsFound"));
        break;
    case Service::StoreType::ClicknCollect:
        noProductsText_->SetLocalizedKey(QStringLiteral("Service.NoProductsFound"));
        break;
    // Returns before the progress view is shown, so a store without a type leaves an empty list
    // and no loading animation.
    case Service::StoreType::None: return;
    }
    const auto& fetch = ShoppingEnvironment::Current().fetchProducts;
    ProgressView* progress = GetProgressView();
    if (progress) {
        progress->ShowProgressAnimation();
    }
    if (!fetch) {
        if (progress) {
            progress->ShowErrorView();
        }
        return;
    }
    request_ = fetch(type, service_->Id())
                   .Subscribe(
                       [this](const std::vector<std::shared_ptr<IProductBase>>& products) {
                           if (ProgressView* view = GetProgressView()) {
                               view->Hide();
                           }
                           BuildRows(products);
                       },
                       [this](rx::Error) {
                           if (ProgressView* view = GetProgressView()) {
                               view->ShowErrorView();
                           }
                       });
}

void ProductListView::BuildRows(const std::vector<std::shared_ptr<IProductBase>>& products) {
    if (products.empty()) {
        noProducts_->SetActive(true);
        RaiseProductsUpdated();
        return;
    }
    if (service_->Type() == Service::StoreType::Lounge) {
        BuildLoungeRows(products);
        return;
    }
    for (const auto& product : products) {
        if (!product) {
            continue;  // a null element of the reply shows nothing rather than an empty row
        }
        ProductListItemView* row = rowPool_->GetNextObject<ProductListItemView>();
        if (!row) {
            continue;
        }
        row->Init(product, service_->Type());
        row->Object()->SetActive(true);
    }
}

void ProductListView::BuildLoungeRows(const std::vector<std::shared_ptr<IProductBase>>& products) {
    if (!handler_) {
        // slots_ is handed over only here, and the handler is kept until OnDestroying, so
        // SetAvailableSlots has to run before the first lounge list is built.
        handler_ = std::make_unique<LoungeAvailabilityHandler>(slots_);
    }
    handler_->ClearLoungeProducts();
    for (const auto& product : products) {
        auto ticket = std::dynamic_pointer_cast<LoungeProduct>(product);
        LoungeProductView* row = ticket ? rowPool_->GetNextObject<LoungeProductView>() : nullptr;
        if (!row) {
            continue;  // a lounge sells only its own tickets; anything else shows no row
        }
        row->Init(std::move(ticket));
        row->Object()->SetActive(true);
        handler_->AddLoungeProductView(row);
    }
    // Raised once after the loop, so listeners gather the full set of rows instead of a half-built
    // one.
    RaiseProductsUpdated();
}

std::vector<LoungeProductView*> ProductListView::LoungeRows() const {
    std::vector<LoungeProductView*> rows;
    if (!rowPool_) {
        return rows;
    }
    for (LoungeProductView* row : rowPool_->GetAllObjects<LoungeProductView>()) {
        // Rows without a product are left out; Quantities relies on this when it reads the price.
        if (row->Product()) {
            rows.push_back(row);
        }
    }
    return rows;
}

namespace {

/// The latest quantity of every row as (quantity, unit price) pairs; one empty list without rows.
rx::Observable<std::vector<std::pair<int, Cents>>> Quantities(const std::vector<LoungeProductView*>& rows) {
    using Line = std::pair<int, Cents>;
    if (rows.empty()) {
        // Without rows there is nothing to combine, so an empty list is sent instead; it sums to 0
        // and replaces an older count.
        return rx::Return(std::vector<Line>{});
    }
    std::vector<rx::Observable<Line>> lines;
    for (LoungeProductView* row : rows) {
        const Cents price = row->Product()->price;
        lines.push_back(row->ProductQuantityObservable() | rx::Map([price](int quantity) {
                            return Line{quantity, price};
                        }));
    }
    return rx::CombineLatest(std::move(lines));
}

}  // namespace

rx::Observable<int> ProductListView::ProductCountObservable() const {
    // Each rebuild gathers the rows anew, and SwitchMap drops the old rows' streams, so a row
    // returned to the pool no longer counts. Quantities 2 and 1 give 3.
    return productsUpdated_.AsObservable() | rx::SwitchMap([this](int) { return Quantities(LoungeRows()); }) |
           rx::Map([](const std::vector<std::pair<int, Cents>>& lines) {
               int count = 0;
               for (const auto& [quantity, price] : lines) {
                   count += quantity;
               }
               return count;
           });
}

rx::Observable<Cents> ProductListView::ProductTotalObservable() const {
    return productsUpdated_.AsObservable() | rx::SwitchMap([this](int) { return Quantities(LoungeRows()); }) |
           rx::Map([](const std::vector<std::pair<int, Cents>>& lines) {
               Cents total = 0;
               for (const auto& [quantity, price] : lines) {
                   // Two tickets at 1500 cents and one at 900 give 2 * 1500 + 1 * 900 = 3900.
                   total += Cents(quantity) * price;
               }
               return total;
           });
}

void ProductListView::AddProductsToShoppingCart() {
    const auto cart = ShoppingCart::Instance();
    if (!cart) {
        return;
    }
    // The cart is emptied before the rows are added, so calling this twice does not double the
    // quantities, and a list with nothing chosen leaves no products in it.
    cart->ClearProducts();
    for (LoungeProductView* row : LoungeRows()) {
        if (row->ProductQuantity() > 0) {
            cart->AddProduct(std::shared_ptr<IProductBase>(row->Product()), row->ProductQuantity());
        }
    }
}

ProgressView* ProductListView::GetProgressView() {
    // Gives null while the parent or the scene is missing; nothing is remembered, so a later call
    // tries again. Callers therefore check the result.
    if (progressView_ || !progressParent_ || !GetScene()) {
        return progressView_;
    }
    QString error;
    scene::SceneObject* object = ProgressComponent(progressParent_, &error);
    progressView_ = object ? object->GetComponent<ProgressView>() : nullptr;
    if (!progressView_) {
        Debug::LogErrorFormat(QStringLiteral("ProductListView: the loading view failed to load: {0}"), {error});
        return nullptr;
    }
    const QColor shade = ColorDefinitions::Instance().GetColor(ColorName::QuendraMain);
    progressView_->Init(ProgressView::ProgressViewSize::BIG, shade, shade, QStringLiteral("Service.Products.Loading"),
                        QStringLiteral("Service.ProductsInformationProgressView.Error"),
                        QStringLiteral("Service.ProductsInformationProgressView.RetryButton.Text"));
    if (const auto retries = progressView_->OnRetryButtonClicked()) {
        // Subscribed only when the view is created, so one press runs Init once. Init takes its
        // argument by value, so passing service_ is fine although Init assigns that same member.
        retry_ = retries->Subscribe([this](const rx::Unit&) { Init(service_); });
    }
    return progressView_;
}

void ProductListView::Reset() {
    request_.Dispose();
    if (noProducts_) {
        noProducts_->SetActive(false);
    }
    if (progressView_) {
        progressView_->Hide();
    }
    if (handler_) {
        // The handler is cleared before the rows it was given go back to the pool.
        handler_->ClearLoungeProducts();
    }
    if (rowPool_) {
        rowPool_->Reset<ProductListItemView>();
        rowPool_->Reset<LoungeProductView>();
    }
    // With no rows the count and the total read 0 until the next rows arrive.
    RaiseProductsUpdated();
}

void ProductListView::OnDestroying() {
    handler_.reset();
    request_.Dispose();
    retry_.Dispose();
}

}  // namespace varnholm::shopping
