#pragma once

#include "parking/addons/AddonPageBase.h"
#include "parking/premium/PassengerInputViewModel.h"
#include "platform/rx/Disposable.h"
#include "services/models/Cents.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/ScrollViewControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

class IShoppingCartProduct;
class PremiumLaneOrder;
struct PremiumLanePassenger;

/// The add-on page of the premium security lane: the price per person and one card per
/// passenger, added to the cart as one premium-lane order.
class ParkingPremiumLanePageViewModel : public AddonPageBase {
public:
    static constexpr int MaximumPassengerCount = 5;

    /// `existing` is the cart's premium-lane order, if any; anything else counts as none.
    explicit ParkingPremiumLanePageViewModel(const std::shared_ptr<IShoppingCartProduct>& existing);

    std::shared_ptr<ScrollViewControlViewModel> Content;
    const std::shared_ptr<LabelControlViewModel> PriceLabel;
    const std::shared_ptr<LabelControlViewModel> PerPersonLabel;
    const std::shared_ptr<IconButtonControlViewModel> AddMoreButton;

    /// The cards, in order.
    std::vector<std::shared_ptr<PassengerInputViewModel>> Passengers() const;
    /// The stack the cards are in.
    const std::shared_ptr<StackLayoutViewModel>& PassengerList() const { return passengers_; }

    std::shared_ptr<PassengerInputViewModel> CreatePassenger(PassengerInputViewModel::Text firstName,
                                                             PassengerInputViewModel::Text lastName,
                                                             PassengerInputViewModel::Text email,
                                                             PassengerInputMode mode);
    std::shared_ptr<PassengerInputViewModel> CreatePassenger();
    /// A saved card is deleted after confirmation, any other at once.
    void PromptDeletePassenger(const std::shared_ptr<PassengerInputViewModel>& card);
    /// Deletes the card and its passenger from the cart's order, which is then charged for the rest.
    void DeletePassenger(const std::shared_ptr<PassengerInputViewModel>& card);
    void DeletePassengerCard(const std::shared_ptr<PassengerInputViewModel>& card);
    /// Puts one order with every saved passenger into the cart, replacing the earlier one.
    rx::Observable<rx::Unit> AddCompletedCardsToCart();

    rx::Observable<rx::Unit> FooterButtonClicked() override { return AddCompletedCardsToCart(); }
    rx::Observable<rx::Unit> DisabledFooterButtonClicked() override;

private:
    std::shared_ptr<PassengerInputViewModel> CreateProfileCard();
    void FollowModes();
    void EvaluateFooter();
    void ReplaceOrder(Cents price, Cents vat, std::vector<PremiumLanePassenger> passengers);

    std::shared_ptr<StackLayoutViewModel> passengers_;
    std::shared_ptr<PremiumLaneOrder> existingOrder_;
    rx::CompositeDisposable modeSubscriptions_;
    rx::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
