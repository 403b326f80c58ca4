#include "ui/controls/CheckboxControl.h"

#include "ui/controls/ControlTexts.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/UIViewExtensions.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <memory>

namespace varnholm {
namespace {

/// The space between the box and its text, as between an icon and its label elsewhere.
constexpr double kGapAfterBox = 12;

QColor Palette(ColorName name) {
    return ColorDefinitions::Instance().GetColor(name);
}

}  // namespace

void CheckboxControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    CheckboxControlViewModel& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    if (textAreaWidth_ < 0) {
        textAreaWidth_ = textAreaElement_->PreferredWidth();
    }
    vm.IsChecked.Subscribe(bindings, [this](const bool& checked) {
        if (toggle_->IsOn() != checked) {
            toggle_->SetIsOn(checked);
        }
    });
    vm.TextKey.Subscribe(bindings, [this](const QString& key) { text_->SetLocalizedKey(key); });
    vm.TextColor.Subscribe(bindings, [this](const ColorName& name) {
        if (auto* element = text_->TextObject()) {
            element->SetColor(Palette(name));
        }
    });
    vm.BorderColor.Subscribe(bindings, [this](const ColorName& name) { boxBorder_->SetColor(Palette(name)); });
    // The link is translated once, when bound: a later change of language shows at the next binding.
    vm.LinkTextKey.Subscribe(bindings, [this](const QString& key) {
        linkText_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
        linkButton_->Object()->SetActive(!key.isEmpty());
    });

    // Width and visibility of the box go together: after the first pair, a new pair is applied once
    // both have changed since the last one.
    auto pair = std::make_shared<std::pair<bool, bool>>(false, false);
    ApplyBoxWidth(vm.CheckboxWidth.Value(), vm.HideCheckbox.Value());
    auto applyPair = [this, pair, &vm] {
        if (pair->first && pair->second) {
            *pair = {false, false};
            ApplyBoxWidth(vm.CheckboxWidth.Value(), vm.HideCheckbox.Value());
        }
    };
    bindings.Add((vm.CheckboxWidth.AsObservable()).Subscribe([pair, applyPair, first = true](const float&) mutable {
        if (std::exchange(first, false)) {
            return;
        }
        pair->first = true;
        applyPair();
    }));
    bindings.Add(vm.HideCheckbox.AsObservable().Subscribe([pair, applyPair, first = true](const bool&) mutable {
        if (std::exchange(first, false)) {
            return;
        }
        pair->second = true;
        applyPair();
    }));

    vm.PreferredHeight.Subscribe(bindings,
                                 [this](const float& height) { textAreaElement_->SetPreferredHeight(height); });
    vm.HorizontalContentAlignment.Subscribe(
        bindings, [this](const HorizontalAlignment& alignment) { ApplyContentAlignment(alignment); });
    // The link action of the view model bound now; the listening ends with the binding.
    std::weak_ptr<CheckboxControlViewModel> weak = ViewModel();
    bindings.Add(linkButton_->Clicked().Subscribe([weak](const rx::Unit&) {
        if (const auto model = weak.lock(); model && model->OnLinkClicked) {
            const auto action = model->OnLinkClicked;
            action(model->LinkUrl);
        }
    }));
}

void CheckboxControl::ApplyBoxWidth(float width, bool hidden) {
    if (hidden) {
        boxElement_->SetPreferredWidth(0);
        boxElement_->Object()->SetActive(false);
        textAreaElement_->SetPreferredWidth(textAreaWidth_ + width);
    } else {
        // The box is drawn at the left of its column. Styles ask for columns of 54 or 78 units, far
        // wider than the 24-unit box, and the rest would only push the text away from its box: the
        // column ends a gap after the box, whatever width the style asks for.
        const double box = boxBorder_->Object() ? boxBorder_->Object()->SizeDelta().x() : 0;
        boxElement_->SetPreferredWidth(std::min(width, float(box + kGapAfterBox)));
        boxElement_->Object()->SetActive(true);
        textAreaElement_->SetPreferredWidth(textAreaWidth_);
    }
}

void CheckboxControl::ApplyContentAlignment(HorizontalAlignment alignment) {
    // The row of text and link sits inside the text area, placed as the alignment says; stretched it
    // takes the area's width, otherwise its own.
    scene::SceneObject* area = textRow_->Object();
    const QPointF min = area->AnchorMin();
    const QPointF max = area->AnchorMax();
    const QPointF pivot = area->Pivot();
    double anchorMin = 0;
    double anchorMax = 0;
    double pivotX = 0;
    auto rowAlignment = layout::LayoutGroup::UpperLeft;
    switch (alignment) {
    case HorizontalAlignment::Left: break;
    case HorizontalAlignment::Center:
        anchorMin = anchorMax = pivotX = 0.5;
        rowAlignment = layout::LayoutGroup::UpperCenter;
        break;
    case HorizontalAlignment::Right:
        anchorMin = anchorMax = pivotX = 1;
        rowAlignment = layout::LayoutGroup::UpperRight;
        break;
    case HorizontalAlignment::Stretch:
        anchorMax = 1;
        pivotX = 0.5;
        break;
    }
    area->SetAnchors({anchorMin, min.y()}, {anchorMax, max.y()});
    area->SetPivot({pivotX, pivot.y()});
    if (auto* fitter = area->GetComponent<layout::ContentSizeFitter>()) {
        fitter->SetHorizontalFit(alignment == HorizontalAlignment::Stretch ? layout::ContentSizeFitter::Unconstrained
                                                                           : layout::ContentSizeFitter::PreferredSize);
    }
    if (alignment == HorizontalAlignment::Stretch) {
        area->SetSizeDelta({0, area->SizeDelta().y()});
    }
    textRow_->SetChildAlignment(rowAlignment);
    textRow_->SetChildForceExpandWidth(alignment == HorizontalAlignment::Stretch);
}

void CheckboxControl::OnShown() {
    toggle_->ValueChanged().Subscribe(toggleWatch_, [this](const bool& on) {
        if (const auto& vm = ViewModel()) {
            vm->IsChecked.SetValue(on);
        }
    });
}

void CheckboxControl::OnHidden() {
    toggleWatch_.Clear();
}

}  // namespace varnholm
