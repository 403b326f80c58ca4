/*
 * Holds what a navigation tile shows as reactive properties, plus one plain callback for its tap.
 */
#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

/// A navigation tile: picture, title, description and a button.
class NavigationTileControlVM : public ICustomControlViewModel {
public:
    rx::ReactiveProperty<std::optional<QString>> TitleKey;
    rx::ReactiveProperty<std::optional<QString>> DescriptionKey;
    rx::ReactiveProperty<std::optional<QString>> BackgroundImagePath;
    rx::ReactiveProperty<std::optional<QString>> ButtonTextKey;
    rx::ReactiveProperty<bool> IsVisible{true};
    // Not reactive: the control reads it at each tap, so it can be replaced while bound, and an
    // empty one makes the tap do nothing.
    std::function<void()> OnClickAction;
};

}  // namespace varnholm
