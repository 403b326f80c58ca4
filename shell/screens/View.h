#pragma once

#include "platform/scene/Component.h"
#include "shell/screens/IPresenter.h"

namespace varnholm {

/// A plain view that is not a screen: in activates its object, out deactivates it, both at once.
class View : public scene::Component, public IView {
    Q_OBJECT

public:
    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
};

}  // namespace varnholm
