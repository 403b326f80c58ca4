#pragma once

#include "shell/util/IPoolable.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/ProductModels.h"
#include "shell/screens/View.h"

#include <memory>
#include <optional>

namespace varnholm::shopping {

/// One product line of a receipt or an offer: the quantity, the name and details, the price with
/// the price before a discount, and the product's picture where the template has one.
class ReceiptProductItemView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* numberOfItemsText MEMBER numberOfItemsText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* productNameText MEMBER productNameText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* productDetailsText MEMBER productDetailsText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* productPriceText MEMBER productPriceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* originalPriceText MEMBER originalPriceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* discountText MEMBER discountText_)
    Q_PROPERTY(varnholm::scene::SceneObject* discountImage MEMBER discountImage_)
    Q_PROPERTY(varnholm::widgets::Picture* productPicture MEMBER productPicture_)
    Q_PROPERTY(varnholm::scene::SceneObject* productImageContainer MEMBER productImageContainer_)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)

public:
    /// Fills the line when subscribed; one value, whether the line, picture included, is complete.
    /// `owner` keeps the product alive while the line shows it.
    rx::Observable<bool> Init(int quantity, const IProductBase* product, std::shared_ptr<const void> owner);
    void ResetObject() override;

    static std::optional<QString> FirstLetterToUpperCase(const std::optional<QString>& text);

protected:
    void OnDestroying() override { download_.Dispose(); }

private:
    widgets::TextElement* numberOfItemsText_ = nullptr;
    widgets::TextElement* productNameText_ = nullptr;
    widgets::TextElement* productDetailsText_ = nullptr;
    widgets::TextElement* productPriceText_ = nullptr;
    widgets::TextElement* originalPriceText_ = nullptr;
    widgets::TextElement* discountText_ = nullptr;
    scene::SceneObject* discountImage_ = nullptr;
    widgets::Picture* productPicture_ = nullptr;
    scene::SceneObject* productImageContainer_ = nullptr;
    QString defaultPicture_;

    const IProductBase* product_ = nullptr;
    std::shared_ptr<const void> owner_;
    rx::Disposable download_;
};

}  // namespace varnholm::shopping
