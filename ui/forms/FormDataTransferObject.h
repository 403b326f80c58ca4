#pragma once

#include <memory>

namespace varnholm {

/// What one form page hands to the next; pages that pass data derive from it.
class FormDataTransferObject {
public:
    virtual ~FormDataTransferObject() = default;
};

using FormDataTransferObjectPtr = std::shared_ptr<FormDataTransferObject>;

}  // namespace varnholm
