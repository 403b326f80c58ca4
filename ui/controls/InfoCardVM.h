#pragma once

#include "shell/binding/ICustomControlViewModel.h"
#include "shell/chrome/ColorName.h"

#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"

#include <functional>

namespace varnholm {

/// A card that shows several messages in turn, one every five seconds, each dismissable.
class InfoCardVM : public ICustomControlViewModel {
public:
    rx::ReactiveCollection<ViewModelPtr> Children;
    std::function<void()> Closed;
    rx::ReactiveProperty<ColorName> AccentColor{ColorName::AccentOrange};
    rx::ReactiveProperty<ColorName> BackgroundColor{ColorName::MainText};
    rx::ReactiveProperty<bool> DisplayDismissButton{true};
};

}  // namespace varnholm
