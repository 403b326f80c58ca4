/*
 * Binds a view model to a button made of a row, an icon and a localised text, and passes taps on
 * to the view model's action. Property subscriptions live in the bindings given to
 * SetBindingsOverride, tap subscriptions from shown to hidden, and icon loads until the control is
 * destroyed. Because loads outlast a change of view model, each carries a number that is compared
 * with the latest one before it may touch the icon.
 */
#include "ui/controls/IconButtonControl.h"

#include "ui/controls/ControlTexts.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/UIViewExtensions.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

#include <QPointer>

namespace varnholm {
namespace {

// As the template's disabled tint of the icon.
constexpr double kDisabledTextOpacity = 0.4;

QColor Palette(ColorName name) {
    return ColorDefinitions::Instance().GetColor(name);
}

}  // namespace

void IconButtonControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    IconButtonControlViewModel& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    ControlTexts::BindFont(vm, text_, bindings);
    // Only the key's translation shows; the literal text and its parameters are not used here.
    vm.TextKey().Subscribe(bindings, [this](const std::optional<QString>& key) {
        localizedText_->SetLocalizedKey(key.value_or(QString()));
        // A missing or empty key hides the whole text object, so it takes no part in the row.
        text_->Object()->SetActive(key && !key->isEmpty());
    });
    vm.Margin.Subscribe(bindings, [this](const RectOffset& m) {
        row_->SetPadding(scene::RectOffset{double(m.left), double(m.right), double(m.top), double(m.bottom)});
    });
    vm.IconSpacing.Subscribe(bindings, [this](const float& spacing) { row_->SetSpacing(spacing); });
    vm.IconPath.Subscribe(bindings, [this](const QString& path) { LoadIcon(path); });
    vm.BackgroundColor.Subscribe(bindings, [this](const ColorName& name) { icon_->SetColor(Palette(name)); });
    // The template's button fades only the icon when disabled; the text fades with it.
    auto applyTextColor = [this, &vm] {
        // Reads both properties afresh, so it does not matter whether the colour or the enabled
        // state changed last. A colour with alpha 0.5 becomes 0.2 while disabled. The view model
        // is captured by reference and must outlive these bindings.
        QColor color = Palette(vm.ForegroundColor.Value());
        if (!vm.IsEnabled.Value()) {
            color.setAlphaF(color.alphaF() * kDisabledTextOpacity);
        }
        text_->SetColor(color);
    };
    vm.IsEnabled.Subscribe(bindings, [this, applyTextColor](const bool& enabled) {
        button_->SetInteractable(enabled);
        applyTextColor();
    });
    vm.ForegroundColor.Subscribe(bindings, [applyTextColor](const ColorName&) { applyTextColor(); });
    vm.IconPosition.Subscribe(bindings, [this](const IconPosition& position) {
        if (position == IconPosition::Right) {
            // The row lays out its children in sibling order: text first puts the icon to its
            // right, text last to its left.
            text_->Object()->SetAsFirstSibling();
        } else {
            text_->Object()->SetAsLastSibling();
        }
    });
    auto applySize = [this, &vm](const float&) {
        // The argument is ignored and both sides are read, so one function serves the width and
        // the height. The preferred size is set as well where the icon has a layout element.
        icon_->Object()->SetSizeDelta({vm.IconWidth.Value(), vm.IconHeight.Value()});
        if (auto* element = icon_->Object()->GetComponent<layout::LayoutElement>()) {
            element->SetPreferredWidth(vm.IconWidth.Value());
            element->SetPreferredHeight(vm.IconHeight.Value());
        }
    };
    vm.IconWidth.Subscribe(bindings, applySize);
    vm.IconHeight.Subscribe(bindings, applySize);
}

void IconButtonControl::LoadIcon(const QString& path) {
    // Counted up before the path is checked, so a blank path also outdates a load still under way,
    // which would otherwise bring the icon back.
    const std::uint64_t load = ++iconLoad_;
    if (path.trimmed().isEmpty() || !GetScene()) {
        icon_->Object()->SetActive(false);
        return;
    }
    QPointer<IconButtonControl> self(this);
    loads_.Add(GetScene()->GetResources().LoadTextureAsync(path).Subscribe(
        [self, load](const std::optional<scene::Texture>& texture) {
            if (!self || load != self->iconLoad_) {
                return;  // a newer path was asked for meanwhile
            }
            if (texture) {
                self->icon_->SetTexture(*texture);
            }
            self->icon_->Object()->SetActive(texture.has_value());
        }));
}

void IconButtonControl::OnShown() {
    button_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto& vm = ViewModel(); vm && vm->OnClickAction) {
            // Calls a copy, so the action may replace the view model or its own handler without
            // destroying the function that is running.
            const auto action = vm->OnClickAction;
            action();
        }
    });
}

void IconButtonControl::OnHidden() {
    // Cleared so that the next OnShown can subscribe again without a tap running the action twice.
    taps_.Clear();
}

void IconButtonControl::OnDestroying() {
    loads_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
