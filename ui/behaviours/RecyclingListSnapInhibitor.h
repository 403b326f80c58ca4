#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

namespace varnholm {

/// Keeps a recycling list from snapping while the finger drags it; once released at rest, the
/// list snaps to the nearest cell at once.
class RecyclingListSnapInhibitor : public scene::Component {
    Q_OBJECT

protected:
    void OnShown() override;
    void OnHidden() override { drags_.Clear(); }

private:
    rx::CompositeDisposable drags_;
};

}  // namespace varnholm
