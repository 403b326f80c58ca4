#pragma once

#include "shell/screens/Presenter.h"
#include "shell/screens/PresenterConfig.h"

namespace varnholm {

/// A hand-built screen set up by a configuration of type ConfigType: the navigation manager hands
/// it the configuration before it pushes it.
template <class ConfigType>
class ConfigurablePresenter : public Presenter, public IConfigurablePresenter {
public:
    /// Fails with InvalidConfigCast, before OnInit runs, for a configuration of another type.
    void Init(const std::shared_ptr<PresenterConfig>& config) final {
        auto typed = std::dynamic_pointer_cast<ConfigType>(config);
        if (!typed) {
            throw InvalidConfigCast("ConfigurablePresenter: the configuration is not of the screen's type");
        }
        OnInit(typed);
    }
    using Presenter::Init;

protected:
    virtual void OnInit(const std::shared_ptr<ConfigType>& config) = 0;
};

}  // namespace varnholm
