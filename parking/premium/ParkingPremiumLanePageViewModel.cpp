/*
 * Lets the user collect passengers for the premium lane and turns the saved ones into a single
 * cart order. The constructor builds the layout, asks for the price and fills passengers_ from an
 * existing order or from the profile. Each change in the number of cards runs through one handler,
 * which refills an empty list or calls FollowModes, so that EvaluateFooter can react to every
 * switch between editing and viewing. AddCompletedCardsToCart reads the price afresh before it
 * replaces the order, and deleting a saved passenger updates the order in the cart as well.
 */
#include "parking/premium/ParkingPremiumLanePageViewModel.h"

#include "account/cart/ShoppingCart.h"
#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingPopups.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/Return.h"
#include "platform/rx/Take.h"
#include "platform/rx/Throw.h"
#include "platform/rx/Timeout.h"
#include "services/models/PremiumLaneOrder.h"
#include "services/session/UserProfileData.h"
#include "ui/styles/ButtonStyle.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TextValues.h"

#include <chrono>
#include <stdexcept>

namespace varnholm {
namespace {

// A label made without a key stays blank until its TextKey or Text is set.
std::shared_ptr<LabelControlViewModel> MakeLabel(std::optional<QString> key, float size, const QString& font,
                                                 TextAlignmentOptions alignment) {
    LabelStyle style;
    style.TextKey = std::move(key);
    style.FontSize = size;
    style.FontFamilyPath = font;
    style.TextAlignment = alignment;
    style.HorizontalFitMode = FitMode::PreferredSize;
    return std::make_shared<LabelControlViewModel>(style);
}

/// The profile the page starts its first card from; null when none is loaded.
std::shared_ptr<UserProfileData> CurrentProfile() {
    std::shared_ptr<UserProfileData> profile;
    const auto& source = parking::ParkingEnvironment::Current().profile;
    if (source) {
        (void)(source() | rx::Take(1)).Subscribe([&profile](const std::shared_ptr<UserProfileData>& p) {
            // The answer has to arrive within Subscribe, because it is written to a local of this
            // function; a source that gives none leaves the profile null.
            profile = p;
        });
    }
    return profile;
}

}  // namespace

// A null product, or one that is not a PremiumLaneOrder, leaves existingOrder_ null, and the page
// starts with a profile card. The count handler is subscribed before the first card is added, so
// that the modes of those cards are followed too.
ParkingPremiumLanePageViewModel::ParkingPremiumLanePageViewModel(const std::shared_ptr<IShoppingCartProduct>& existing)
    : AddonPageBase(QStringLiteral("Parking.PremiumLane.Title"), QStringLiteral("Generic.Button.AddToCart"),
                    QStringLiteral("ParkingPremiumLane"), false),
      PriceLabel(
          MakeLabel(QStringLiteral("Addons.LoadingPrice"), 20, Fonts::SemiBold, TextAlignmentOptions::BottomLeft)),
      PerPersonLabel(MakeLabel(std::nullopt, 14, Fonts::Medium, TextAlignmentOptions::BottomRight)),
      AddMoreButton([] {
          IconButtonStyle style;
          style.TextKey = QStringLiteral("Parking.PremiumLane.AddMore");
          style.IconPath = QStringLiteral("Images/Icons/icon_add@2x");
          style.Margin = RectOffset{0, 0, -60, 0};
          return std::make_shared<IconButtonControlViewModel>(style);
      }()),
      passengers_(std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{})),
      existingOrder_(std::dynamic_pointer_cast<PremiumLaneOrder>(existing)) {
    passengers_->IsPooled.SetValue(true);
    passengers_->Padding.SetValue(RectOffset{0, 0, 0, 23});
    passengers_->Spacing.SetValue(10);
    AddMoreButton->BackgroundColor.SetValue(ColorName::BrightBlue);
    AddMoreButton->ForegroundColor.SetValue(ColorName::BrightBlue);
    AddMoreButton->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    // Hidden until EvaluateFooter finds all cards saved.
    AddMoreButton->IsVisible().SetValue(false);
    // The new card is in EditMode, so the footer and this button are off again until it is saved.
    AddMoreButton->OnClickAction = [this] { passengers_->Children.Add(CreatePassenger()); };

    auto priceRow = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{PriceLabel, PerPersonLabel},
                                                           StackLayoutOrientation::Horizontal);
    priceRow->Spacing.SetValue(7);
    priceRow->Padding.SetValue(RectOffset{0, 0, 3, 0});
    LabelStyle infoStyle;
    infoStyle.TextKey = QStringLiteral("Parking.PremiumLane.InfoText");
    infoStyle.FontSize = 14;
    infoStyle.LineSpacing = 20;
    infoStyle.TextAlignment = TextAlignmentOptions::MidlineLeft;
    infoStyle.VerticalFitMode = FitMode::PreferredSize;
    auto layout = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{
        priceRow, std::make_shared<LabelControlViewModel>(infoStyle), passengers_, AddMoreButton});
    layout->Padding.SetValue(RectOffset{20, 20, 40, 25});
    layout->Spacing.SetValue(34);
    Content = std::make_shared<ScrollViewControlViewModel>(layout, false, true);

    passengers_->Children.ObserveCountChanged().Subscribe(subscriptions_, [this](std::size_t count) {
        if (count == 0) {
            // Deleting the last card brings a fresh profile card, so the page is not left without
            // one. This Add raises the count to 1, which comes back to this handler and reaches
            // FollowModes; hence the return.
            passengers_->Children.Add(CreateProfileCard());
            return;
        }
        FollowModes();
    });

    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    if (environment.premiumLanePrice) {
        environment.premiumLanePrice().Subscribe(
            subscriptions_,
            [this](const std::shared_ptr<PremiumLanePriceResponse>& price) {
                // A null answer, like an error, leaves the loading text in place.
                if (!price) {
                    return;
                }
                // The key is cleared and a literal text set, since the price is a formatted amount
                // and not a translated entry.
                PriceLabel->TextKey().SetValue(std::nullopt);
                PriceLabel->Text().SetValue(ParkingTexts::Price(price->Price, false));
                PerPersonLabel->TextKey().SetValue(QStringLiteral("Parking.PremiumLane.PricePerPerson"));
            },
            [](rx::Error) {});
    }

    if (existingOrder_) {
        for (const PremiumLanePassenger& passenger : existingOrder_->PremiumLanePassengers) {
            // Passengers already ordered come back as saved cards, so the footer can be enabled
            // without typing them in again.
            passengers_->Children.Add(CreatePassenger(passenger.FirstNames, passenger.LastName, passenger.Email,
                                                      PassengerInputMode::ViewMode));
        }
    }
    // Covers both a missing order and one without passengers. The count handler cannot do this,
    // because it hears of changes and an untouched list has none.
    if (passengers_->Children.Count() == 0) {
        passengers_->Children.Add(CreateProfileCard());
    }
}

std::vector<std::shared_ptr<PassengerInputViewModel>> ParkingPremiumLanePageViewModel::Passengers() const {
    std::vector<std::shared_ptr<PassengerInputViewModel>> cards;
    for (const ViewModelPtr& item : passengers_->Children.Items()) {
        // The cast is unchecked: it relies on passengers_ holding nothing but
        // PassengerInputViewModel, which is what each Add in this class puts there.
        cards.push_back(std::static_pointer_cast<PassengerInputViewModel>(item));
    }
    return cards;
}

std::shared_ptr<PassengerInputViewModel> ParkingPremiumLanePageViewModel::CreatePassenger(
    PassengerInputViewModel::Text firstName, PassengerInputViewModel::Text lastName,
    PassengerInputViewModel::Text email, PassengerInputMode mode) {
    auto card = std::make_shared<PassengerInputViewModel>(std::move(firstName), std::move(lastName), std::move(email),
                                                          mode, passengers_);
    // The action captures a plain this, and a card may outlive the page model. The weak token is
    // checked first, so a late tap does nothing.
    const std::weak_ptr<bool> alive = alive_;
    card->DeleteAction = [this, alive](const std::shared_ptr<PassengerInputViewModel>& doomed) {
        if (alive.lock()) {
            PromptDeletePassenger(doomed);
        }
    };
    return card;
}

std::shared_ptr<PassengerInputViewModel> ParkingPremiumLanePageViewModel::CreatePassenger() {
    // All three fields are unset here, whereas a profile card without a profile gets empty names.
    return CreatePassenger(std::nullopt, std::nullopt, std::nullopt, PassengerInputMode::EditMode);
}

std::shared_ptr<PassengerInputViewModel> ParkingPremiumLanePageViewModel::CreateProfileCard() {
    const auto profile = CurrentProfile();
    const auto& email = parking::ParkingEnvironment::Current().userEmail;
    // The email is asked for only when a profile is loaded.
    return CreatePassenger(profile ? std::optional(profile->FirstNames) : std::optional<QString>(QString()),
                           profile ? std::optional(profile->LastName) : std::optional<QString>(QString()),
                           profile && email ? email() : std::nullopt, PassengerInputMode::EditMode);
}

void ParkingPremiumLanePageViewModel::FollowModes() {
    // Starting from nothing keeps one subscription per card: without the clear, adding a second
    // card would subscribe the first one twice, and removed cards would still be followed.
    modeSubscriptions_.Clear();
    for (const auto& card : Passengers()) {
        card->Mode.Subscribe(modeSubscriptions_, [this](PassengerInputMode) { EvaluateFooter(); });
    }
}

void ParkingPremiumLanePageViewModel::EvaluateFooter() {
    const auto cards = Passengers();
    // An empty list does not count as saved, so there is nothing to confirm without a card.
    bool allSaved = !cards.empty();
    for (const auto& card : cards) {
        // One card still being edited is enough to make the result false: modes View, View, Edit
        // give not ready.
        allSaved = allSaved && card->Mode.Value() == PassengerInputMode::ViewMode;
    }
    const bool ready = allSaved && static_cast<int>(cards.size()) <= MaximumPassengerCount;
    isFooterButtonEnabled_.SetValue(ready);
    AddMoreButton->IsVisible().SetValue(ready);
}

void ParkingPremiumLanePageViewModel::PromptDeletePassenger(const std::shared_ptr<PassengerInputViewModel>& card) {
    if (!card) {
        return;
    }
    // A card that is still being edited goes without a question; the confirmation is for saved
    // passengers.
    if (card->Mode.Value() != PassengerInputMode::ViewMode) {
        DeletePassenger(card);
        return;
    }
    const auto answer = ParkingPopups::AskQuestion(QStringLiteral("Parking.PremiumLane.DeleteConfirmationMessage"),
                                                   QStringLiteral("Parking.PremiumLane.DeleteConfirmationCancel"),
                                                   QStringLiteral("Parking.PremiumLane.DeleteConfirmationAccept"));
    // If no popup could be asked, the passenger stays.
    if (!answer) {
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // The popup can be answered after the page has gone, so the token is checked again. The lambda
    // holds the card itself, which therefore lives until the answer; any result but Ok keeps it.
    answer->Then([this, alive, card](const PopupResult& result) {
        if (alive.lock() && result == PopupResult::Ok) {
            DeletePassenger(card);
        }
    });
}

// Updates the cart first, if the passenger belongs to the existing order, and then removes the
// card. A passenger who was never ordered has no match, and the cart stays as it is.
void ParkingPremiumLanePageViewModel::DeletePassenger(const std::shared_ptr<PassengerInputViewModel>& card) {
    if (existingOrder_) {
        // Works on a copy, so the order's own list still has its full length when the tax share is
        // computed below.
        std::vector<PremiumLanePassenger> remaining = existingOrder_->PremiumLanePassengers;
        const QString first = card->FirstName.Value().value_or(QString());
        const QString last = card->LastName.Value().value_or(QString());
        const auto match = std::find_if(remaining.begin(), remaining.end(), [&](const PremiumLanePassenger& p) {
            // Passengers are matched by first and last name; an unset name is compared as an empty
            // string.
            return p.FirstNames == first && p.LastName == last;
        });
        if (match != remaining.end()) {
            remaining.erase(match);
            const auto cart = ShoppingCart::Instance();
            const auto count = static_cast<Cents>(existingOrder_->PremiumLanePassengers.size());
            // The share is taken over the passengers before the removal: a total of 600 for three
            // gives 200 each, and the replacement for the remaining two is built with 200.
            const Cents vatEach = count > 0 ? existingOrder_->TotalVat() / count : 0;
            if (cart) {
                cart->RemoveShoppingProduct(existingOrder_);
            }
            if (remaining.empty()) {
                // Nobody is left to order for, so later deletions skip the cart part.
                existingOrder_.reset();
            } else {
                // The cart recomputes its totals only when its count changes: a fresh order keeps
                // the bill in step with the passengers that are left.
                auto replacement = std::make_shared<PremiumLaneOrder>(existingOrder_->PricePerPassenger(), vatEach);
                for (std::size_t i = 0; i < remaining.size(); ++i) {
                    // The first remaining passenger becomes the primary one, so the order still
                    // has exactly one when the former primary is deleted.
                    remaining[i].IsPrimary = i == 0;
                }
                replacement->PremiumLanePassengers = std::move(remaining);
                // The next deletion has to start from this order and its shorter list, not from
                // the one just taken out of the cart.
                existingOrder_ = replacement;
                if (cart) {
                    cart->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(replacement), 1);
                }
            }
        }
    }
    // Reached in every case, whether or not an order was changed.
    DeletePassengerCard(card);
}

void ParkingPremiumLanePageViewModel::DeletePassengerCard(const std::shared_ptr<PassengerInputViewModel>& card) {
    if (passengers_->Children.Count() > 0) {
        // Removing the last card makes the count handler add a profile card before this call
        // returns.
        passengers_->Children.Remove(card);
        // The removed card is no longer in the list, so its number is reset to 0.
        card->PassengerNumber.SetValue(0);
    }
}

// Takes the passengers at once, but reads the price only when the result is subscribed to. Success
// with passengers gives one value and then completion; a missing price gives an error, and the
// cart is left alone.
rx::Observable<rx::Unit> ParkingPremiumLanePageViewModel::AddCompletedCardsToCart() {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // The passengers as they stand at the tap: edits while the price is on its way do not count.
    std::vector<PremiumLanePassenger> passengers;
    for (const auto& card : Passengers()) {
        // Cards still being edited are left out of the order.
        if (card->Mode.Value() == PassengerInputMode::ViewMode) {
            passengers.emplace_back(false, card->FirstName.Value().value_or(QString()),
                                    card->LastName.Value().value_or(QString()),
                                    card->Email.Value().value_or(QString()));
        }
    }
    if (!passengers.empty()) {
        // All are created as not primary and the first is then marked, so the order has exactly
        // one primary passenger.
        passengers.front().IsPrimary = true;
    }
    // Both the price source and the clock for the timeout are needed; without either, the caller
    // gets an error through the observable and not an exception from this call.
    if (!environment.premiumLanePrice || !environment.clock) {
        return rx::Throw<rx::Unit>(std::make_exception_ptr(std::runtime_error("no premium-lane price")));
    }
    const std::weak_ptr<bool> alive = alive_;
    // Only the first price counts. If none comes within five seconds, the timeout takes the error
    // path below, with its message to the user.
    auto read = environment.premiumLanePrice() | rx::Take(1) | rx::Timeout(*environment.clock, std::chrono::seconds(5));
    return rx::Observable<rx::Unit>::Create([this, alive, read, passengers](rx::Emitter<rx::Unit> out) {
        return read.Subscribe(
            [this, alive, out, passengers](const std::shared_ptr<PremiumLanePriceResponse>& price) {
                if (!alive.lock()) {
                    return;
                }
                // A null price is handled like a failed connection: message, error and an
                // unchanged cart.
                if (!price) {
                    ParkingPopups::ShowMessageKey(QStringLiteral("ConnectionError.InfoText"));
                    out.OnError(std::make_exception_ptr(std::runtime_error("no premium-lane price")));
                    return;
                }
                // With no saved passenger the result completes without a value, so a subscriber
                // can tell that nothing was ordered.
                if (!passengers.empty()) {
                    // The cart is updated before the value goes out, so a subscriber that reacts
                    // to it finds the new order there.
                    ReplaceOrder(price->Price, price->TotalVat, passengers);
                    out.OnNext(rx::Unit{});
                }
                out.OnCompleted();
            },
            [alive, out](rx::Error error) {
                // The message belongs to the page and is shown only while its model lives; the
                // error is passed on either way.
                if (alive.lock()) {
                    ParkingPopups::ShowMessageKey(QStringLiteral("ConnectionError.InfoText"));
                }
                out.OnError(error);
            });
    });
}

void ParkingPremiumLanePageViewModel::ReplaceOrder(Cents price, Cents vat,
                                                   std::vector<PremiumLanePassenger> passengers) {
    auto order = std::make_shared<PremiumLaneOrder>(price, vat);
    order->PremiumLanePassengers = std::move(passengers);
    // Only now that the new order exists does the old one leave: a failed read keeps the cart as it was.
    if (const auto cart = ShoppingCart::Instance()) {
        // The list is copied because each removal below changes the cart's products during the
        // loop.
        const std::vector<std::shared_ptr<IShoppingCartProduct>> products = cart->Products();
        for (const auto& product : products) {
            // Takes out every premium-lane order in the cart, not just existingOrder_, so that one
            // remains after the add.
            if (std::dynamic_pointer_cast<PremiumLaneOrder>(product)) {
                cart->RemoveShoppingProduct(product);
            }
        }
        // The quantity is 1 however many passengers there are, as they are all held inside the one
        // order.
        cart->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(order), 1);
    }
    // Later deletions work on this order; it is remembered even when there is no cart.
    existingOrder_ = order;
}

rx::Observable<rx::Unit> ParkingPremiumLanePageViewModel::DisabledFooterButtonClicked() {
    // Gives one value and completes, without touching the cards or the cart.
    return rx::Return(rx::Unit{});
}

}  // namespace varnholm
