#pragma once

#include "ui/styles/CardStyle.h"

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <functional>

namespace varnholm {

/// A white card around one content that may be tapped and, when selection is on, selected.
class CardVM : public ICustomControlViewModel {
public:
    CardVM(ViewModelPtr content, bool expandWidth, bool expandHeight);
    /// Copies the style; a card built from a style can never be tapped off (`IsDeselectable` stays true).
    explicit CardVM(const ICardStyle& style);

    ViewModelPtr Content;
    rx::ReactiveProperty<bool> ExpandWidth;
    rx::ReactiveProperty<bool> ExpandHeight;
    rx::ReactiveProperty<bool> IsSelected{false};
    rx::ReactiveProperty<bool> IsSelectionEnabled{false};
    rx::ReactiveProperty<bool> IsDeselectable{true};
    std::function<void()> CardClicked;
    rx::ReactiveProperty<bool> IsClickable{true};
};

}  // namespace varnholm
