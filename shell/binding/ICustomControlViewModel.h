#pragma once

#include <memory>

namespace varnholm {

/// The marker of every view model that the view factory can build a control for. View models are
/// shared and keep their identity; a control never disposes its view model.
class ICustomControlViewModel {
public:
    virtual ~ICustomControlViewModel() = default;
};

using ViewModelPtr = std::shared_ptr<ICustomControlViewModel>;

}  // namespace varnholm
