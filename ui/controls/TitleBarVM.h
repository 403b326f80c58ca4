#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

namespace varnholm {

/// A three-slot bar inside a screen or popup (not the shell's title bar).
class TitleBarVM : public ICustomControlViewModel {
public:
    TitleBarVM(ViewModelPtr leftContent, ViewModelPtr centerContent, ViewModelPtr rightContent)
        : LeftContent(std::move(leftContent)),
          CenterContent(std::move(centerContent)),
          RightContent(std::move(rightContent)) {}

    rx::ReactiveProperty<ViewModelPtr> LeftContent;
    rx::ReactiveProperty<ViewModelPtr> CenterContent;
    rx::ReactiveProperty<ViewModelPtr> RightContent;
};

}  // namespace varnholm
