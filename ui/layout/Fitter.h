#pragma once

#include "platform/scene/Component.h"

#include <QMetaObject>
#include <QPointer>

namespace varnholm {

/// Makes its own minimum size follow a source layout element's preferred size, up to a maximum.
class Fitter : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(bool fitHeight MEMBER fitHeight_)
    Q_PROPERTY(bool fitWidth MEMBER fitWidth_)
    Q_PROPERTY(double maximumHeight MEMBER maximumHeight_)
    Q_PROPERTY(double maximumWidth MEMBER maximumWidth_)
    Q_PROPERTY(QObject* sourceComponent MEMBER sourceComponent_)

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void Apply();

    bool fitHeight_ = false;
    bool fitWidth_ = false;
    double maximumHeight_ = 3.4e38;
    double maximumWidth_ = 3.4e38;
    QPointer<QObject> sourceComponent_;
    QMetaObject::Connection watch_;
};

}  // namespace varnholm
