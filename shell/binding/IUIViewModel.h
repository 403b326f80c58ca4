#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/Alignment.h"
#include "shell/binding/ICustomControlViewModel.h"

namespace varnholm {

/// The reactive properties that every view model shares: visibility and placement in the parent.
class IUIViewModel : public ICustomControlViewModel {
public:
    virtual rx::ReactiveProperty<bool>& IsVisible() = 0;
    virtual rx::ReactiveProperty<varnholm::HorizontalAlignment>& HorizontalAlignment() = 0;
    virtual rx::ReactiveProperty<varnholm::VerticalAlignment>& VerticalAlignment() = 0;
};

/// Visible, placed at the top left.
class BaseUIViewModel : public IUIViewModel {
public:
    rx::ReactiveProperty<bool>& IsVisible() override { return isVisible_; }
    rx::ReactiveProperty<varnholm::HorizontalAlignment>& HorizontalAlignment() override { return horizontal_; }
    rx::ReactiveProperty<varnholm::VerticalAlignment>& VerticalAlignment() override { return vertical_; }

private:
    rx::ReactiveProperty<bool> isVisible_{true};
    rx::ReactiveProperty<varnholm::HorizontalAlignment> horizontal_{HorizontalAlignment::Left};
    rx::ReactiveProperty<varnholm::VerticalAlignment> vertical_{VerticalAlignment::Top};
};

}  // namespace varnholm
