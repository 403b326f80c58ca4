#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

namespace varnholm {

/// A component that runs its action on each tap of the button beside it on its object, for
/// buttons whose whole behaviour is one action that their template names.
class ButtonAction : public scene::Component {
    Q_OBJECT

protected:
    /// What a tap does.
    virtual void OnTapped() = 0;

    void OnStarted() override;
    void OnDestroying() override { clicks_.Dispose(); }

private:
    rx::Disposable clicks_;
};

}  // namespace varnholm
