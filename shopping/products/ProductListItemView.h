/*
 * Declares a list row that a pool can hand out again and again, together with the text helper for
 * its details line. The widget pointers come in through the required properties, Init gives the
 * row its product and ResetObject takes it away, so one object can serve many products over its
 * life.
 */
#pragma once

#include "shell/util/IPoolable.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/ProductModels.h"
#include "services/storage/Service.h"
#include "shell/screens/View.h"

#include <memory>

namespace varnholm::shopping {

/// One product of a to-go or click-and-collect store: picture, name, details, price and discount.
class ProductListItemView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER nameText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* detailsText MEMBER detailsText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* originalPriceText MEMBER originalPriceText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* discountBadge MEMBER discountBadge_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* discountText MEMBER discountText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)

public:
    void Init(std::shared_ptr<IProductBase> product, Service::StoreType storeType);
    void ResetObject() override;
    /// The row's tap: the product page, showing the picture this row shows.
    void OpenProductPage();

    // Null before the first Init and after ResetObject.
    const std::shared_ptr<IProductBase>& Product() const { return product_; }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    // The widgets are set from outside through the properties; the row uses them and deletes none.
    widgets::TextElement* nameText_ = nullptr;
    widgets::TextElement* detailsText_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    widgets::TextElement* originalPriceText_ = nullptr;
    scene::SceneObject* discountBadge_ = nullptr;
    widgets::TextElement* discountText_ = nullptr;
    widgets::Picture* picture_ = nullptr;
    QString defaultPicture_;

    std::shared_ptr<IProductBase> product_;
    Service::StoreType storeType_ = Service::StoreType::None;
    // Holds the running picture download, so that Init, ResetObject and OnDestroying can stop it.
    rx::Disposable download_;
    rx::Disposable tap_;
    // Only its lifetime matters, not the value: the download callback keeps a weak pointer to it
    // and so can tell whether the row still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The text with its first character upper-cased; empty stays empty.
QString FirstLetterUpper(const QString& text);

}  // namespace varnholm::shopping
