/*
 * Binds the premium-lane model to its widgets and keeps one view per passenger card.
 * SetBindingsOverride connects the price labels and the add button, then lets ShowCards run for
 * the cards present and again whenever their number changes. ShowCards compares the model's list
 * with cards_, which records the cards and views of the previous run. The two animations fade the
 * whole page through canvasGroup_.
 */
#include "parking/premium/ParkingPremiumLanePage.h"

#include "parking/common/ParkingAnimations.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/CombineLatest.h"
#include "platform/scene/SceneObject.h"
#include "shell/navigation/ViewManager.h"

#include <algorithm>

namespace varnholm {
namespace {

/// A label's literal text, else its key's text.
void ShowLabel(widgets::TextElement* target, const std::optional<QString>& text, const std::optional<QString>& key) {
    // With neither text nor key the label is blank, as the per-person label is until the price has
    // arrived.
    target->SetText(text ? *text : key ? ParkingTexts::Text(*key) : QString());
}

}  // namespace

void ParkingPremiumLanePage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    // Text and key are watched together because the model changes them one after the other, and
    // either change can alter what is shown.
    rx::CombineLatest(model->PriceLabel->Text().AsObservable(), model->PriceLabel->TextKey().AsObservable())
        .Subscribe(bindings, [this](const std::tuple<std::optional<QString>, std::optional<QString>>& label) {
            ShowLabel(priceText_, std::get<0>(label), std::get<1>(label));
        });
    model->PerPersonLabel->TextKey().Subscribe(
        bindings, [this](const std::optional<QString>& key) { ShowLabel(perPersonText_, std::nullopt, key); });
    model->AddMoreButton->IsVisible().Subscribe(bindings,
                                                [this](bool visible) { addMoreButton_->Object()->SetActive(visible); });
    addMoreButton_->Clicked().Subscribe(bindings, [weak = std::weak_ptr(model)](const rx::Unit&) {
        const auto alive = weak.lock();
        if (alive && alive->AddMoreButton->OnClickAction) {
            const auto add = alive->AddMoreButton->OnClickAction;
            add();
        }
    });
    model->PassengerList()->Children.ObserveCountChanged().Subscribe(bindings, [this](std::size_t) { ShowCards(); });
    // The model adds its first cards in its constructor, before the subscription above exists, so
    // they are drawn by this direct call.
    ShowCards();
}

void ParkingPremiumLanePage::ShowCards() {
    const auto& items = ViewModel()->PassengerList()->Children.Items();
    // Cards that stay keep their view (and what is being typed in it); only the others change.
    std::vector<std::pair<ViewModelPtr, scene::ScenePtr<scene::SceneObject>>> kept;
    // Going from cards {A, B} to items {B, C} destroys A's view, keeps B's and creates one for C.
    for (auto& [card, view] : cards_) {
        if (std::find(items.begin(), items.end(), card) != items.end()) {
            kept.emplace_back(card, view);
        } else if (view) {
            view->Destroy();
        }
    }
    const auto manager = ViewManager::Instance();
    std::vector<std::pair<ViewModelPtr, scene::ScenePtr<scene::SceneObject>>> shown;
    for (const ViewModelPtr& card : items) {
        const auto existing =
            std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == card; });
        if (existing != kept.end()) {
            shown.push_back(*existing);
        } else if (manager) {
            // Without a manager the card is not recorded, so a later run tries again to create its
            // view.
            shown.emplace_back(card, manager->ViewFactory().Instantiate(card, passengers_));
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].second) {
            // Gives each view the position of its card in the model's list, wherever it stood
            // before.
            shown[i].second->SetSiblingIndex(static_cast<int>(i));
        }
    }
    cards_ = std::move(shown);
}

AsyncHandle<> ParkingPremiumLanePage::OpenAnimation() {
    return ParkingAnimations::Fade(canvasGroup_, 0, 1, 0.33, animations_);
}

AsyncHandle<> ParkingPremiumLanePage::CloseAnimation() {
    // Starts from the present alpha: closing a page that has only reached 0.5 fades from there.
    // Without a canvas group the start value is 1.
    return ParkingAnimations::Fade(canvasGroup_, canvasGroup_ ? canvasGroup_->Alpha() : 1, 0, 0.33, animations_);
}

}  // namespace varnholm
