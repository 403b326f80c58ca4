#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "shell/localisation/LocalizedTextLabel.h"

namespace varnholm {

/// The onboarding bubble over a service tile: a line of text and a button that dismisses it.
class BubbleNotification : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::LocalizedTextLabel* description MEMBER Description REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER Button REQUIRED)

public:
    LocalizedTextLabel* Description = nullptr;
    widgets::Button* Button = nullptr;
};

}  // namespace varnholm
