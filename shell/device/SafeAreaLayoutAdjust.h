#pragma once

#include "platform/scene/Component.h"

namespace varnholm {

/// Adds the bottom inset to the bottom padding of the layout group on its object, so the last row
/// stays clear of the navigation bar.
class SafeAreaLayoutAdjust : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QObject* layout MEMBER layout)

public:
    /// A row or column group; the one on this object when not set.
    QObject* layout = nullptr;

protected:
    void OnCreated() override;
};

}  // namespace varnholm
