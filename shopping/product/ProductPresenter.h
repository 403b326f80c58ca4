#pragma once

#include "ui/behaviours/NumberSelector.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/ProductModels.h"
#include "services/storage/Service.h"
#include "shell/chrome/ActionBar.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include "platform/scene/Texture.h"

#include <memory>
#include <optional>

namespace varnholm::shopping {

/// The page of one product: picture, name, details, description and discount, an item tab and a
/// tab of the store's kind, and a footer with the price, a quantity and an add-to-bag button. A
/// product that fits in the bag flies as a box to the title bar's bag and enters it as it lands.
class ProductPresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* tabBarParent MEMBER tabBarParent_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* itemTab MEMBER itemTab REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* cncTab MEMBER CnCTab REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* toGoTab MEMBER toGoTab REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loungeTab MEMBER loungeTab REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER nameText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* detailsText MEMBER detailsText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)
    Q_PROPERTY(varnholm::scene::SceneObject* discountBadge MEMBER discountBadge_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* discountText MEMBER discountText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* eightHoursPicture MEMBER eightHoursPicture_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* originalPriceText MEMBER originalPriceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* addButton MEMBER addButton_ REQUIRED)
    Q_PROPERTY(varnholm::NumberSelector* quantitySelector MEMBER quantitySelector_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* normalContent MEMBER normalContent_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* addedContent MEMBER addedContent_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* box MEMBER box_ REQUIRED)

public:
    enum class Tabs { TAB_ITEM = 0, TAB_CLICK_N_COLLECT = 1, TAB_PRE_ORDER = 2, TAB_LOUNGE = 3 };
    static constexpr double kFlightSeconds = 0.9;

    ProductPresenter();

    /// Shows a product; `picture` is the one the list row shows, so nothing is downloaded again.
    void Init(std::shared_ptr<IProductBase> product, Service::StoreType storeKind,
              std::optional<scene::Sprite> picture);
    void UpdatePrice(int quantity);
    void ToggleTab(Tabs tab);
    /// The add-to-bag action: the availability message, or the flight that adds the product.
    void AddToCart();

    std::optional<QString> AnalyticsName() const override;
    rx::Observable<TransitionArgs> TransitionOut() override;

    const std::shared_ptr<IProductBase>& Product() const { return product_; }
    std::optional<Tabs> ShownTab() const { return shownTab_; }
    bool IsFlying() const { return flight_ != nullptr; }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    scene::SceneObject* TabContent(Tabs tab) const;
    /// Rebuilds the tab bar: the item tab, then the tab of the store's kind when it has one.
    void BuildTabBar(Service::StoreType storeKind);
    void Fly(const std::shared_ptr<IProductBase>& product, int quantity);
    void Land();

    scene::SceneObject* tabBarParent_ = nullptr;
    scene::SceneObject* itemTab = nullptr;
    scene::SceneObject* CnCTab = nullptr;
    scene::SceneObject* toGoTab = nullptr;
    scene::SceneObject* loungeTab = nullptr;
    widgets::TextElement* nameText_ = nullptr;
    widgets::TextElement* detailsText_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    widgets::Picture* picture_ = nullptr;
    QString defaultPicture_;
    scene::SceneObject* discountBadge_ = nullptr;
    widgets::TextElement* discountText_ = nullptr;
    scene::SceneObject* eightHoursPicture_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    widgets::TextElement* originalPriceText_ = nullptr;
    widgets::Button* addButton_ = nullptr;
    NumberSelector* quantitySelector_ = nullptr;
    scene::SceneObject* normalContent_ = nullptr;
    scene::SceneObject* addedContent_ = nullptr;
    scene::SceneObject* box_ = nullptr;

    std::shared_ptr<IProductBase> product_;
    std::optional<Tabs> shownTab_;
    /// The page's tab bar, made the first time a product is shown.
    scene::ScenePtr<ActionBar> tabBar_;
    rx::CompositeDisposable tabTaps_;
    QPointF boxHome_;
    std::shared_ptr<void> flight_;
    rx::Disposable flightHandle_;
    rx::Disposable download_;
    rx::Disposable quantity_;
    rx::CompositeDisposable buttons_;
};

/// Opens the product page for a product of a store of that kind, with the picture its row shows.
void OpenProductPage(std::shared_ptr<IProductBase> product, Service::StoreType storeKind,
                     std::optional<scene::Sprite> picture);

}  // namespace varnholm::shopping
