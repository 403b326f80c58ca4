#pragma once

#include "platform/scene/Component.h"

#include <QStringList>

namespace varnholm {

/// Builds the home screen's service tiles under its object, one per configuration resource named,
/// in order; each tile's object takes its resource's name.
class ServiceButtonsHost : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QStringList configurations MEMBER configurations_ REQUIRED)

protected:
    void OnCreated() override;

private:
    QStringList configurations_;
};

}  // namespace varnholm
