#pragma once

#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupControlViewModel.h"

#include <memory>

namespace varnholm {

/// A popup whose body is any stack layout; the content's own buttons close it.
class PopupVM : public ResultPopupControlViewModel<PopupResult> {
public:
    explicit PopupVM(std::shared_ptr<StackLayoutViewModel> content) : Content(std::move(content)) {}

    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> Content;

    void Accept() { Close(PopupResult::Ok); }
    void Cancel() { Close(PopupResult::Cancel); }
};

}  // namespace varnholm
