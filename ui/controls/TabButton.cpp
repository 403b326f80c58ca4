/*
 * Binds a tab button's label, colours and flash to its view model, and the highlight bar's colour,
 * offset and width to its own. Subscriptions to the view model go into the bindings passed in,
 * while taps are held separately, from shown to hidden. The two fades are kept as handles, so a
 * new fade replaces the one before it and both stop when the button is destroyed.
 */
#include "ui/controls/TabButton.h"

#include "ui/controls/ColorFade.h"
#include "ui/styles/ColorDefinitions.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

QColor Palette(ColorName name) {
    return ColorDefinitions::Instance().GetColor(name);
}

}  // namespace

void TabButton::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    TabButtonVM& vm = *ViewModel();
    widgets::TextElement* text = label_->TextObject();
    vm.LabelText.Subscribe(bindings, [this, text](const std::optional<QString>& literal) {
        if (literal) {
            label_->SetEnabled(false);  // a literal label is not translated
            text->SetText(*literal);
        }
    });
    vm.LocalizedLabelKey.Subscribe(bindings, [this](const std::optional<QString>& key) {
        if (key) {
            label_->SetEnabled(true);
            label_->SetLocalizedKey(*key);
        }
    });
    vm.CapitalizeLocalizedLabel.Subscribe(bindings, [this](const bool& capitalize) {
        label_->SetCapitalize(capitalize);
        // A label switched off for literal text is left alone; only a translated one is refreshed.
        if (label_->IsEnabled()) {
            label_->Refresh();
        }
    });
    vm.CurrentColor().Subscribe(bindings, [this, text](const ColorName& name) {
        labelFade_.Dispose();
        labelFade_ = ColorFade::Run(text, {{Palette(name), LabelFadeSeconds}});
    });
    vm.TabColor.Subscribe(bindings, [this](const ColorName& name) {
        // A flash still running would go on painting over the new colour, so it is stopped first.
        flash_.Dispose();
        background_->SetColor(Palette(name));
    });
    // The callback is registered with the view model itself, so a shared pointer captured in it
    // could keep that view model alive.
    std::weak_ptr<TabButtonVM> weak = ViewModel();
    vm.HighlightColor().Subscribe(bindings, [this, weak](const ColorName& name) {
        const auto model = weak.lock();
        if (!model) {
            return;
        }
        flash_.Dispose();
        flash_ = ColorFade::Run(background_,
                                {{Palette(name), FlashLegSeconds}, {Palette(model->TabColor.Value()), FlashLegSeconds}},
                                QEasingCurve::InOutSine);
    });
}

void TabButton::OnShown() {
    button_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto& vm = ViewModel(); vm && vm->ButtonClickAction) {
            // A copy is run, so the function stays valid even if the action replaces the view
            // model or the stored action.
            const auto action = vm->ButtonClickAction;
            action();
        }
    });
}

void TabButton::OnHidden() {
    taps_.Clear();
}

void TabButton::OnDestroying() {
    labelFade_.Dispose();
    flash_.Dispose();
    CustomControl::OnDestroying();
}

void SelectedTabHighLight::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    SelectedTabHighLightVM& vm = *ViewModel();
    scene::SceneObject* rect = Object();
    vm.Color.Subscribe(bindings, [this](const ColorName& name) { bar_->SetColor(Palette(name)); });
    vm.Position.Subscribe(bindings, [rect](const float& x) { rect->SetAnchoredPosition({x, 0}); });
    vm.Width.Subscribe(bindings, [rect](const float& width) { rect->SetSizeDelta({width, rect->SizeDelta().y()}); });
}

}  // namespace varnholm
