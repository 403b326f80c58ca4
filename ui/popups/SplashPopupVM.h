#pragma once

#include "shell/chrome/ColorName.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupControlViewModel.h"
#include "ui/styles/ColorName.h"

#include <memory>

namespace varnholm {

/// A coloured panel whose body is any stack layout (the survey invitation).
class SplashPopupVM : public PopupControlViewModel {
public:
    explicit SplashPopupVM(std::shared_ptr<StackLayoutViewModel> content) : Content(std::move(content)) {}

    rx::ReactiveProperty<ColorName> BackgroundColorName{ColorName::Undefined};
    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> Content;
};

}  // namespace varnholm
