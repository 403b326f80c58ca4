#include "ui/controls/InfoCardControl.h"

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/styles/ColorDefinitions.h"

#include "platform/rx/Timer.h"
#include "platform/scene/Scene.h"

namespace varnholm {

void InfoCardControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    InfoCardVM& card = *ViewModel();
    card.BackgroundColor.Subscribe(bindings, [this](const ColorName& color) {
        background_->SetColor(ColorDefinitions::Instance().GetColor(color));
    });
    card.AccentColor.Subscribe(
        bindings, [this](const ColorName& color) { accent_->SetColor(ColorDefinitions::Instance().GetColor(color)); });
    card.DisplayDismissButton.Subscribe(bindings,
                                        [this](const bool& shown) { dismissButton_->Object()->SetActive(shown); });
    labelButton_->Clicked().Subscribe(bindings, [this](const rx::Unit&) { TapShown(); });
    dismissButton_->Clicked().Subscribe(bindings, [this](const rx::Unit&) { DismissShown(); });
    card.Children.ObserveCountChanged().Subscribe(bindings, [this](const std::size_t&) { Show(shown_); });
    Show(0);
    if (scene::Scene* scene = GetScene()) {
        rx::Timer(scene->GetClock(), RotationInterval, RotationInterval)
            .Subscribe(bindings, [this](const std::int64_t&) { Show(shown_ + 1); });
    }
}

void InfoCardControl::Show(int index) {
    const auto& children = ViewModel()->Children;
    const int count = static_cast<int>(children.Count());
    shown_ = count == 0 ? 0 : ((index % count) + count) % count;
    const auto button =
        count == 0 ? nullptr : std::dynamic_pointer_cast<ButtonControlViewModel>(children[std::size_t(shown_)]);
    label_->SetMarkup(button ? button->Text().Value().value_or(QString()) : QString());
    if (button) {
        const ColorName foreground = button->ForegroundColor.Value();
        label_->SetColor(foreground == ColorName::Undefined
                             ? ColorDefinitions::Instance().GetColor(ColorName::BackgroundDark)
                             : ColorDefinitions::Instance().GetColor(foreground));
    }
}

void InfoCardControl::TapShown() {
    const auto& children = ViewModel()->Children;
    if (shown_ < static_cast<int>(children.Count())) {
        if (const auto button = std::dynamic_pointer_cast<ButtonControlViewModel>(children[std::size_t(shown_)]);
            button && button->OnClickAction) {
            const std::function<void()> action = button->OnClickAction;
            action();
        }
    }
}

void InfoCardControl::DismissShown() {
    const std::shared_ptr<InfoCardVM> card = ViewModel();
    if (shown_ < static_cast<int>(card->Children.Count())) {
        card->Children.RemoveAt(std::size_t(shown_));
    }
    if (card->Children.Count() == 0 && card->Closed) {
        const std::function<void()> closed = card->Closed;
        closed();
    }
}

}  // namespace varnholm
