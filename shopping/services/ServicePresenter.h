#pragma once

#include "shopping/lounge/LoungeShoppingController.h"
#include "shopping/products/ProductListView.h"
#include "shopping/services/ServicePresenterTab.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/storage/Service.h"
#include "shell/chrome/ActionBar.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include <memory>
#include <optional>

namespace varnholm::shopping {

/// The page of one airport service or store: picture, name, description, location, hours, phone
/// and open-now status, and for a to-go store or a lounge an about tab and a shopping tab. While a
/// store is shown the services are fetched again every 5 minutes to keep the open-now status current.
class ServicePresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* zeroAlphaMarker MEMBER zeroAlphaMarker_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* fullAlphaMarker MEMBER fullAlphaMarker_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* storePicture MEMBER storePicture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)
    Q_PROPERTY(varnholm::widgets::TextElement* storeName MEMBER storeName_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* mapButton MEMBER mapButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* locationText MEMBER locationText_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* openStatus MEMBER openStatus_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* descriptionContainer MEMBER descriptionContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contactContainer MEMBER contactContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* openingHoursRow MEMBER openingHoursRow_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* openingHoursText MEMBER openingHoursText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* callRow MEMBER callRow_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* phoneNumberText MEMBER phoneNumberText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* tabBarParent MEMBER tabBarParent_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ServicePresenterTab* aboutTab MEMBER aboutTab_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ServicePresenterTab* shoppingTab MEMBER shoppingTab_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ServicePresenterTab* shoppingLoungesTab MEMBER shoppingLoungesTab_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::LoungeShoppingController* loungePanel MEMBER loungePanel_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* eightHoursNotice MEMBER eightHoursNotice_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ProductListView* productList MEMBER productList_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* footer MEMBER footer_ REQUIRED)

public:
    enum class TabType { ABOUT = 0, SHOPPING = 1, SHOPPING_LOUNGES = 2 };
    static constexpr std::chrono::minutes kRefreshInterval{5};

    ServicePresenter();

    /// Shows a service; `openOnShopping` asks for the shopping tab of a to-go store or lounge.
    void Init(std::shared_ptr<Service> service, bool openOnShopping, bool navigatedFromMap);
    void ToggleTab(TabType tab);
    void UpdateOpenStatus();
    /// Loads the shopping content; `selectedCard` is the card handed back by the saved-cards screen.
    void LoadStoreInformation(const std::shared_ptr<PaymentCardControlVM>& selectedCard = nullptr);
    void OpenOnMap();
    void Reset();

    std::optional<QString> AnalyticsName() const override { return std::nullopt; }
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    rx::Observable<TransitionArgs> TransitionOut() override;

    const std::shared_ptr<Service>& GetService() const { return service_; }
    std::optional<TabType> ShownTab() const { return shownTab_; }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    /// Shows a downloaded store picture, or the default one for null.
    void ShowStorePicture(const scene::Texture* texture);
    void FillTexts();
    /// Shows the tab bar with the about tab and the given shopping tab.
    void BuildTabBar(ServicePresenterTab* shopping, const QString& shoppingId);
    void StartRefresh();

    scene::SceneObject* zeroAlphaMarker_ = nullptr;
    scene::SceneObject* fullAlphaMarker_ = nullptr;
    widgets::Picture* storePicture_ = nullptr;
    QString defaultPicture_;
    widgets::TextElement* storeName_ = nullptr;
    widgets::Button* mapButton_ = nullptr;
    widgets::TextElement* locationText_ = nullptr;
    LocalizedTextLabel* openStatus_ = nullptr;
    scene::SceneObject* descriptionContainer_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    scene::SceneObject* contactContainer_ = nullptr;
    scene::SceneObject* openingHoursRow_ = nullptr;
    widgets::TextElement* openingHoursText_ = nullptr;
    scene::SceneObject* callRow_ = nullptr;
    widgets::TextElement* phoneNumberText_ = nullptr;
    scene::SceneObject* tabBarParent_ = nullptr;
    ServicePresenterTab* aboutTab_ = nullptr;
    ServicePresenterTab* shoppingTab_ = nullptr;
    ServicePresenterTab* shoppingLoungesTab_ = nullptr;
    LoungeShoppingController* loungePanel_ = nullptr;
    scene::SceneObject* eightHoursNotice_ = nullptr;
    ProductListView* productList_ = nullptr;
    scene::SceneObject* footer_ = nullptr;

    std::shared_ptr<Service> service_;
    std::optional<TabType> shownTab_;
    /// The page's tab bar, made the first time a store with tabs is shown.
    scene::ScenePtr<ActionBar> tabBar_;
    rx::CompositeDisposable tabTaps_;
    rx::Disposable refresh_;
    rx::Disposable download_;
    rx::CompositeDisposable buttons_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm::shopping
