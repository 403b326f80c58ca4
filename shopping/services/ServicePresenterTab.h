#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <QString>

namespace varnholm::shopping {

/// One tab of the store page as its template sets it: which tab it is, what it shows while
/// selected and the key of its label in the page's tab bar.
class ServicePresenterTab : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(int tabType MEMBER tabType)
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER content REQUIRED)
    Q_PROPERTY(QString actionBarLabelKey MEMBER actionBarLabelKey)

public:
    /// A `ServicePresenter::TabType` value.
    int tabType = 0;
    scene::SceneObject* content = nullptr;
    QString actionBarLabelKey;
};

}  // namespace varnholm::shopping
