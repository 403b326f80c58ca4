/*
 * Connects a button's view model to its widgets. Binding subscribes to layout, text, background
 * and colour properties, and taps are connected separately while the button is shown. Text and
 * size depend on each other: a text change updates the preferred size, which places the text
 * again, and raisedBy_ carries the shift between the two so that the measured height stays steady.
 */
#include "ui/controls/ButtonControl.h"

#include "ui/controls/ControlTexts.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/TextViewExtensions.h"
#include "shell/binding/UIViewExtensions.h"
#include "shell/util/Debug.h"

#include "platform/layout/LayoutElement.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <algorithm>

namespace varnholm {
namespace {

// Used on the left and right when the view model asks for 0 on both.
constexpr double kDefaultSideMargin = 12;

QColor Palette(ColorName name) {
    return ColorDefinitions::Instance().GetColor(name);
}

// Converts by number, so both enums must keep the same values for the same modes.
layout::ContentSizeFitter::FitMode ToFit(FitMode mode) {
    return static_cast<layout::ContentSizeFitter::FitMode>(static_cast<int>(mode));
}

}  // namespace

// The callbacks use the view model by reference, so the bindings must end before it does.
void ButtonControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ButtonControlViewModel& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    // A stretched button is exactly as wide (or high) as its parent, not the template's size more.
    vm.HorizontalAlignment().Subscribe(bindings, [this](const HorizontalAlignment& alignment) {
        if (alignment == HorizontalAlignment::Stretch) {
            controlRect_->SetSizeDelta({0, controlRect_->SizeDelta().y()});
        }
    });
    vm.VerticalAlignment().Subscribe(bindings, [this](const VerticalAlignment& alignment) {
        if (alignment == VerticalAlignment::Stretch) {
            controlRect_->SetSizeDelta({controlRect_->SizeDelta().x(), 0});
        }
    });
    BindText(vm, bindings);
    vm.Margins().Subscribe(bindings, [this](const QVector4D&) { PlaceText(); });
    vm.TextAlignment().Subscribe(bindings, [this](const TextAlignmentOptions&) { PlaceText(); });
    vm.IsEnabled.Subscribe(bindings, [this](const bool& enabled) { button_->SetInteractable(enabled); });
    vm.BackgroundImagePath.Subscribe(bindings, [this](const QString& path) {
        // A blank path keeps the background already there.
        if (path.trimmed().isEmpty() || !background_) {
            return;
        }
        if (scene::Scene* scene = GetScene(); scene && !scene->GetResources().Exists(path)) {
            Debug::Log(QStringLiteral("Failed to load sprite at ") + path + QStringLiteral(" for a ButtonControl."));
            return;  // the background stays as it was
        }
        background_->SetSource(path);
        background_->SetDrawMode(widgets::Picture::Sliced);
    });
    // Any background colour change gives the button a new colour block, which fades to the state's colour.
    auto applyBlock = [this, &vm](const ColorName&) {
        // Starts from the current block, so settings not replaced here are kept.
        widgets::ColorBlock block = button_->Colors();
        block.normal = Palette(vm.BackgroundColor.Value());
        block.pressed = Palette(vm.BackgroundPressedColor.Value());
        block.disabled = Palette(vm.BackgroundDisabledColor.Value());
        button_->SetColors(block);
    };
    vm.BackgroundColor.Subscribe(bindings, applyBlock);
    vm.BackgroundPressedColor.Subscribe(bindings, applyBlock);
    vm.BackgroundDisabledColor.Subscribe(bindings, applyBlock);
    // Foreground and border colours show at the next change of state.
    vm.ForegroundColor.Subscribe(bindings, [this](const ColorName& c) { button_->ForegroundNormalColor = Palette(c); });
    vm.ForegroundPressedColor.Subscribe(bindings,
                                        [this](const ColorName& c) { button_->ForegroundPressedColor = Palette(c); });
    vm.ForegroundDisabledColor.Subscribe(bindings,
                                         [this](const ColorName& c) { button_->ForegroundDisabledColor = Palette(c); });
    vm.BorderColor.Subscribe(bindings, [this](const ColorName& c) { button_->BorderNormalColor = Palette(c); });
    vm.BorderPressedColor.Subscribe(bindings, [this](const ColorName& c) { button_->BorderPressedColor = Palette(c); });
    vm.BorderDisabledColor.Subscribe(bindings,
                                     [this](const ColorName& c) { button_->BorderDisabledColor = Palette(c); });
    vm.MinimumWidth.Subscribe(bindings, [this](const std::optional<float>& width) {
        // No value leaves the minimum width as it is, including one set earlier.
        if (width) {
            layoutElement_->SetMinWidth(*width);
        }
    });
    vm.FlexibleHeight.Subscribe(bindings,
                                [this](const float& flexible) { layoutElement_->SetFlexibleHeight(flexible); });
    // The size fitter is optional; without it the fit modes have no effect.
    if (sizeFitter_) {
        vm.HorizontalFitMode().Subscribe(bindings,
                                         [this](const FitMode& mode) { sizeFitter_->SetHorizontalFit(ToFit(mode)); });
        vm.VerticalFitMode().Subscribe(bindings,
                                       [this](const FitMode& mode) { sizeFitter_->SetVerticalFit(ToFit(mode)); });
    }
    // Drops the connection from an earlier binding, or each text change would be measured once per
    // binding made.
    disconnect(textWatch_);
    textWatch_ = connect(text_, &widgets::TextElement::changed, this, &ButtonControl::UpdatePreferredSize);
    // The connection reports later changes only, so the present text is measured here.
    UpdatePreferredSize();
    button_->ResetSelectionState(vm.IsEnabled.Value());
}

void ButtonControl::BindText(ButtonControlViewModel& vm, rx::CompositeDisposable& bindings) {
    // The resolved text is kept, so that switching between plain text and markup shows it again.
    auto shown = std::make_shared<QString>();
    auto apply = [this, shown, &vm] {
        if (vm.TextIsMarkup.Value()) {
            text_->SetMarkup(*shown);
        } else {
            text_->SetText(*shown);
        }
    };
    bindings.Add(TextViewExtensions::BindStrings(vm, ControlTexts::Package(), [shown, apply](const QString& value) {
        *shown = value;
        apply();
    }));
    // The text itself has not changed here; the kept string is shown again in the other form.
    vm.TextIsMarkup.Subscribe(bindings, [apply](const bool&) { apply(); });
    ControlTexts::BindFont(vm, text_, bindings);
}

// Adds back what PlaceText took off the top margin. If 10 was asked and 4 is in use, 20 units of
// lines measure 24, and adding 6 gives 30, the same as with the full margin.
void ButtonControl::UpdatePreferredSize() {
    // Measured with the margins the view model asks for, so that raising the text never resizes the button.
    layoutElement_->SetPreferredHeight(text_->PreferredHeight() + raisedBy_);
    layoutElement_->SetPreferredWidth(text_->PreferredWidth() + 1);
    PlaceText();
}

void ButtonControl::PlaceText() {
    const auto vm = ViewModel();
    // Can run from a text change or a binding, so the view model or the text object may be absent.
    if (!vm || !text_ || !text_->Object()) {
        return;
    }
    const QVector4D asked = vm->Margins().Value();
    const TextAlignmentOptions alignment = vm->TextAlignment().Value();
    const bool topAligned = alignment == TextAlignmentOptions::TopLeft || alignment == TextAlignmentOptions::Top ||
                            alignment == TextAlignmentOptions::TopRight;
    double top = asked.y();
    // Top-aligned text moves up when the asked margin would push it below the middle. In a button
    // 40 high with 20 units of lines the middle is 10: an asked 16 becomes 10, an asked 4 stays.
    if (topAligned) {
        const QMarginsF shown = text_->Margins();
        // The preferred height includes the margins now on the text, so these come off, not the
        // asked ones.
        const double lines = text_->PreferredHeight() - shown.top() - shown.bottom();
        const double middle = (text_->Object()->Size().y() - lines) / 2;
        // Lines taller than the button make the middle negative, which becomes 0. The asked top
        // must not be negative, since clamp needs its lower bound not to exceed the upper.
        top = std::clamp(middle, 0.0, top);
    }
    // Stored before the margins are set, so that a measurement set off by the new margins already
    // uses the matching shift.
    raisedBy_ = asked.y() - top;
    // A button whose view model sets no side margins keeps its text off the rounded ends.
    const bool noSides = asked.x() == 0 && asked.z() == 0;
    const double left = noSides ? kDefaultSideMargin : asked.x();
    const double right = noSides ? kDefaultSideMargin : asked.z();
    const QMarginsF wanted(left, top, right, asked.w());
    // Writing only real changes lets the cycle of measuring and placing come to rest.
    if (text_->Margins() != wanted) {
        text_->SetMargins(wanted);
    }
}

void ButtonControl::OnShown() {
    // A tap runs the action of the view model of the moment; the action is copied first, since it may
    // pop the screen that owns this button.
    button_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto vm = ViewModel(); vm && vm->OnClickAction) {
            const auto action = vm->OnClickAction;
            action();
        }
    });
    // The area for taps on a disabled button is optional and has its own action, looked up and
    // copied at the tap in the same way.
    if (auto* area = button_->DisabledClickArea()) {
        area->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
            if (const auto vm = ViewModel(); vm && vm->OnDisabledClickAction) {
                const auto action = vm->OnDisabledClickAction;
                action();
            }
        });
    }
}

void ButtonControl::OnHidden() {
    // Cleared rather than disposed, so the same container takes the subscriptions of the next
    // OnShown.
    taps_.Clear();
}

}  // namespace varnholm
