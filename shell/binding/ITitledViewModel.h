#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

/// A page view model that supplies its own title bar: its title, whether the navigation button
/// hides, the info button's action and the page's analytics name.
class ITitledViewModel {
public:
    virtual ~ITitledViewModel() = default;
    virtual rx::ReactiveProperty<QString>& TitleKey() = 0;
    virtual rx::ReactiveProperty<bool>& IsNavigationButtonHidden() = 0;
    /// Empty when the page has no info button.
    virtual rx::ReactiveProperty<std::shared_ptr<const std::function<void()>>>& InfoButtonAction() = 0;
    virtual std::optional<QString> AnalyticsName() const = 0;
};

}  // namespace varnholm
