#pragma once

#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupControlViewModel.h"

#include <memory>

namespace varnholm {

/// A short text with a dismiss button, optionally blocking the screen behind it.
class SnackbarPopupVM : public PopupControlViewModel {
public:
    SnackbarPopupVM(QString contentKey, QString dismissButtonTextKey, bool isInteractionBlocking)
        : contentKey_(std::move(contentKey)),
          dismissButtonTextKey_(std::move(dismissButtonTextKey)),
          IsInteractionBlocking(isInteractionBlocking) {}

    rx::ReadOnlyReactiveProperty<QString> ContentKey() const { return contentKey_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<QString> DismissButtonTextKey() const { return dismissButtonTextKey_.AsReadOnly(); }

private:
    rx::ReactiveProperty<QString> contentKey_;
    rx::ReactiveProperty<QString> dismissButtonTextKey_;

public:
    rx::ReactiveProperty<bool> IsInteractionBlocking;

    /// Closes without a result.
    void Dismiss() { Close(); }
};

}  // namespace varnholm
