#pragma once

#include "platform/scene/Component.h"

namespace varnholm {

/// Keeps its rectangle inside the safe area: each edge moves in by that edge's inset, the top by
/// at least 30 units so that content never sits under the status strip.
class SafeAreaRectAdjust : public scene::Component {
    Q_OBJECT

public:
    static constexpr double kMinimumTop = 30;

protected:
    void OnCreated() override;
};

}  // namespace varnholm
