#pragma once

#include "platform/scene/Component.h"

namespace varnholm {

/// Grows its rectangle by the top inset, for backgrounds that must reach under the status strip.
class SafeAreaRectHeightAdjust : public scene::Component {
    Q_OBJECT

protected:
    void OnCreated() override;
};

}  // namespace varnholm
