#pragma once

#include "shell/screens/Config.h"
#include "shell/screens/IPresenter.h"

#include <stdexcept>

namespace varnholm {

/// The configuration of a configurable screen: the screen type it sets up, whose template in the
/// screens folder is named after the type.
class PresenterConfig : public Config {
public:
    QString TemplatesFolder() const override { return QStringLiteral("screens/"); }
    /// The screen type's name without its namespace.
    QString TemplateName() const override;
    virtual varnholm::PresenterType PresenterType() const = 0;
};

/// A screen that takes a configuration before it is pushed.
class IConfigurablePresenter {
public:
    virtual ~IConfigurablePresenter() = default;
    virtual void Init(const std::shared_ptr<PresenterConfig>& config) = 0;
};

/// Thrown when a screen or element is handed a configuration of another type, or a configurable
/// screen's type takes none.
class InvalidConfigCast : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace varnholm
