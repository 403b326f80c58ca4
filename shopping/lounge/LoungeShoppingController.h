#pragma once

#include "shell/util/ObjectPooler.h"
#include "shopping/lounge/LoungeAvailabilityHandler.h"
#include "shopping/lounge/VisitDateControlVM.h"
#include "shopping/products/ProductListView.h"
#include "ui/progress/ProgressView.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"
#include "services/models/StoreModels.h"
#include "services/storage/Service.h"
#include "shell/binding/ContentHostControl.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ShoppingLeftRightFooterVM.h"
#include "ui/controls/SideContentButtonVM.h"

#include <memory>

namespace varnholm {
class PaymentCardControlVM;
}

namespace varnholm::shopping {

/// The booking panel of a lounge's tab: its description and offerings, the visit day and time,
/// the places left that day and the guest tickets. Next fills the cart and opens the checkout, or
/// the login chooser first when nobody is logged in. A visit lasts 3 hours from the chosen time.
class LoungeShoppingController : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* visitDateContainer MEMBER visitDateContainer_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* visitDateHost MEMBER visitDateHost_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* productContainer MEMBER productContainer_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ProductListView* productList MEMBER productList_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER footer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressParent MEMBER progressParent_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* remainingPlacesText MEMBER remainingPlacesText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* offeringsContainer MEMBER offeringsContainer_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* offeringPool MEMBER offeringPool_ REQUIRED)

public:
    static constexpr std::chrono::hours kVisitLength{3};

    /// Shows a lounge, or, with a card handed back by the saved-cards screen, reopens the checkout.
    void Init(std::shared_ptr<Service> service, std::shared_ptr<PaymentCardControlVM> selectedCard);
    /// Fetches the lounge store again and sets up a new visit chooser.
    void LoadStoreInformation();
    void OnFooterClicked();
    void GoToNextScreen(bool loginIfNeeded, const std::shared_ptr<PaymentCardControlVM>& selectedCard);
    /// Forgets the lounge, so that the next `Init` shows it afresh; a reply on its way changes nothing.
    void Reset();

    const std::shared_ptr<Service>& GetService() const { return service_; }
    const std::shared_ptr<VisitDateControlVM>& Chooser() const { return chooser_; }
    const std::shared_ptr<ButtonControlViewModel>& NextButton() const { return nextButton_; }
    const std::shared_ptr<ShoppingLeftRightFooterVM>& FooterSides() const { return footerSides_; }
    /// The places left on the chosen day, which cap the guests.
    const std::shared_ptr<AvailableSlots>& Slots() const { return slots_; }
    /// Every choice of day and time, with the places left that day.
    rx::Observable<int> AvailableSlotsChanged() const { return slots_->Changed(); }
    ProgressView* GetProgressView();

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    void ShowStore(const std::shared_ptr<LoungeStore>& store);
    void OnVisitChosen(const QDate& date, const QTime& time);
    void ShowOfferings(const LoungeStore* store);

    widgets::TextElement* descriptionText_ = nullptr;
    scene::SceneObject* visitDateContainer_ = nullptr;
    ContentHostControl* visitDateHost_ = nullptr;
    scene::SceneObject* productContainer_ = nullptr;
    ProductListView* productList_ = nullptr;
    ContentHostControl* footer_ = nullptr;
    scene::SceneObject* progressParent_ = nullptr;
    widgets::TextElement* remainingPlacesText_ = nullptr;
    scene::SceneObject* offeringsContainer_ = nullptr;
    ObjectPooler* offeringPool_ = nullptr;

    std::shared_ptr<Service> service_;
    std::shared_ptr<LoungeStore> store_;
    /// The lounge whose opening hours the cart's visit window was first given.
    QString windowLoungeId_;
    std::shared_ptr<VisitDateControlVM> chooser_;
    std::shared_ptr<AvailableSlots> slots_ = std::make_shared<AvailableSlots>();
    std::shared_ptr<ButtonControlViewModel> nextButton_;
    std::shared_ptr<ShoppingLeftRightFooterVM> footerSides_;
    std::shared_ptr<SideContentButtonVM> footerModel_;
    ProgressView* progressView_ = nullptr;
    rx::SerialDisposable storeLoad_;
    rx::SerialDisposable choice_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm::shopping
