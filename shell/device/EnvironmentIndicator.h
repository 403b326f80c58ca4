#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A label naming the backend environment for testers' builds; store builds keep it hidden, so it
/// hides itself as soon as it is created.
class EnvironmentIndicator : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* environmentText MEMBER _environmentText)

public:
    widgets::TextElement* _environmentText = nullptr;

protected:
    void OnCreated() override;
};

}  // namespace varnholm
