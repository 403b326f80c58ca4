#pragma once

#include "ui/behaviours/ElementsHost.h"

#include <QStringList>

namespace varnholm {

/// The home screen's element host for its service tiles: the template names their configuration
/// resources, in order.
class ServiceButtonsHost : public ElementsHost {
    Q_OBJECT
    Q_PROPERTY(QStringList configurations MEMBER configurations_ REQUIRED)

protected:
    void OnCreated() override;

private:
    QStringList configurations_;
};

}  // namespace varnholm
