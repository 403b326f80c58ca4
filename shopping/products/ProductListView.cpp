#include "shopping/products/ProductListView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/products/ProductListItemView.h"

#include "ui/styles/ColorDefinitions.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

void ProductListView::Init(std::shared_ptr<Service> service) {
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

ProgressView* ProductListView::GetProgressView() {
    if (progressView_ || !progressParent_ || !GetScene()) {
        return progressView_;
    }
    QString error;
    scene::SceneObject* object =
        GetScene()->GetTemplates().Instantiate(QStringLiteral("controls/ProgressView"), progressParent_, &error);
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
    if (rowPool_) {
        rowPool_->Reset<ProductListItemView>();
    }
}

void ProductListView::OnDestroying() {
    request_.Dispose();
    retry_.Dispose();
}

}  // namespace varnholm::shopping
