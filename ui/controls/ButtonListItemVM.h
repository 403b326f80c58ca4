/*
 * Carries a row's text key, arrow flag and action. The key and the flag are set in the constructor
 * and can only be read from outside, while the action is a plain public member that may be
 * replaced later.
 */
#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

/// A tappable list row with an optional arrow.
class ButtonListItemVM : public ICustomControlViewModel {
public:
    ButtonListItemVM(QString textKey, std::function<void()> onClick, bool showArrow)
        : OnClick(std::move(onClick)), textKey_(std::move(textKey)), showArrow_(showArrow) {}

    rx::ReadOnlyReactiveProperty<QString> TextKey() const { return textKey_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<bool> ShowArrow() const { return showArrow_.AsReadOnly(); }
    // May be empty: the row tests it first and then ignores the tap.
    std::function<void()> OnClick;

private:
    rx::ReactiveProperty<QString> textKey_;
    rx::ReactiveProperty<bool> showArrow_;
};

}  // namespace varnholm
