/*
 * Fills one product line and reports through an observable whether it is complete. The texts are
 * written at once, while the picture may arrive later from a download, so the result waits for it.
 * The line is pooled: Init takes a product together with the owner that keeps it alive, and
 * ResetObject stops the download and lets both go before the line is used again.
 */
#include "shopping/receipts/ReceiptProductItemView.h"

#include "shopping/common/ShoppingEnvironment.h"

#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"
#include "shell/localisation/FormatManager.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

// Changes the first character only: "iced tea" becomes "Iced tea". Text of one character is
// upper-cased whole, empty text stays empty, and a missing text stays missing.
std::optional<QString> ReceiptProductItemView::FirstLetterToUpperCase(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    if (text->size() < 2) {
        return text->toUpper();
    }
    if (text->at(0).isUpper()) {
        return text;
    }
    return text::Format(QStringLiteral("{0}{1}"), text->left(1).toUpper(), text->mid(1));
}

rx::Observable<bool> ReceiptProductItemView::Init(int quantity, const IProductBase* product,
                                                  std::shared_ptr<const void> owner) {
    // Nothing is written until someone subscribes, so a caller that drops the observable leaves
    // the line as it was.
    return rx::Observable<bool>::Create([this, quantity, product, owner](rx::Emitter<bool> out) {
        product_ = product;
        owner_ = owner;
        if (!product_) {
            out.OnNext(false);
            out.OnCompleted();
            return rx::Disposable();
        }
        const auto formats = FormatManager::Instance();
        const auto price = [&formats](Cents cents) {
            return formats ? formats->GetPriceString(cents, true) : QString();
        };
        numberOfItemsText_->SetText(text::Format(QStringLiteral("{0}x"), quantity));
        productPriceText_->SetText(price(product_->ProductPrice()));
        productNameText_->SetText(product_->ProductName());
        productDetailsText_->SetText(FirstLetterToUpperCase(product_->ProductDetails()).value_or(QString()));
        const std::shared_ptr<DiscountDetails> discount = product_->DiscountDetails();
        const bool hasOriginal = discount && discount->originalPrice.has_value();
        // Set on every fill, in both directions, because a reused line may still show the old
        // price of the product before.
        originalPriceText_->Object()->SetActive(hasOriginal);
        originalPriceText_->SetText(hasOriginal ? price(*discount->originalPrice) : QString());
        const bool hasBadge = discount && !discount->discountText.isEmpty();
        // The badge image and its text are not required of a template, so either may be null.
        if (discountImage_) {
            discountImage_->SetActive(hasBadge);
        }
        if (discountText_) {
            discountText_->SetText(hasBadge ? discount->discountText : QString());
        }
        if (!productPicture_) {
            out.OnNext(true);
            out.OnCompleted();
            return rx::Disposable();
        }
        // The default picture comes first and stays when there is no address, no loader or no
        // usable image.
        productPicture_->SetSource(defaultPicture_);
        const QString url = product_->ProductImageURL();
        const auto& load = ShoppingEnvironment::Current().loadPicture;
        if (productImageContainer_) {
            productImageContainer_->SetActive(!url.isEmpty());
        }
        // Having no picture to load counts as complete, unlike a picture that fails to load.
        if (url.isEmpty() || !load) {
            out.OnNext(true);
            out.OnCompleted();
            return rx::Disposable();
        }
        const int id = product_->ProductId();
        // The subscription is kept in the line and not returned to the subscriber, so it is
        // ResetObject or OnDestroying that ends the download.
        download_ = load(url).Subscribe(
            [this, out, id, url](const std::optional<QImage>& image) {
                if (image && !image->isNull()) {
                    productPicture_->SetTexture(scene::Texture(*image));
                    out.OnNext(true);
                } else {
                    Debug::LogWarning(text::Format(
                        QStringLiteral(
                            "ReceiptProductItemView Init: Got null product image for product ID: {0} from URL: {1}."),
                        id, url));
                    out.OnNext(false);
                }
                out.OnCompleted();
            },
            [out, id, url](const rx::Error&) {
                Debug::LogErrorFormat(QStringLiteral("ReceiptProductItemView Init: Could not get product image for "
                                                     "product ID: {0} from URL: {1}. Error: {2}"),
                                      {QString::number(id), url, QStringLiteral("download failed")});
                // A failed download is a value of false and not an error, so a caller that
                // combines several lines still gets an answer from this one.
                out.OnNext(false);
                out.OnCompleted();
            });
        return rx::Disposable();
    });
}

void ReceiptProductItemView::ResetObject() {
    // Comes first, since a late picture would otherwise be drawn on a line that already shows
    // another product.
    download_.Dispose();
    product_ = nullptr;
    owner_.reset();
    // The required elements are null until the template has set them; the name stands for the
    // others here.
    if (!productNameText_) {
        return;
    }
    productNameText_->SetText(QString());
    productPriceText_->SetText(QString());
    originalPriceText_->SetText(QString());
    if (productPicture_) {
        productPicture_->SetSource(defaultPicture_);
    }
}

}  // namespace varnholm::shopping
