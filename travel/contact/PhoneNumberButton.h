#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

namespace varnholm {

/// Calls the operator's contact number.
class PhoneNumberButton : public scene::Component {
    Q_OBJECT

protected:
    void OnStarted() override;
    void OnDestroying() override { clicks_.Dispose(); }

private:
    rx::Disposable clicks_;
};

}  // namespace varnholm
