#pragma once

#include "ui/styles/ColorDefinitionHelper.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"

#include <functional>
#include <optional>

namespace varnholm {

/// A text that can be tapped, such as "Tap to try again": a tap hides the area's parent and runs
/// the action it was given.
class TextTouchAreaController : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* touchArea MEMBER touchArea_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* infoText MEMBER infoText_ REQUIRED)
    Q_PROPERTY(varnholm::ColorDefinitionHelper* textColorChooser MEMBER textColorChooser_ REQUIRED)

public:
    /// Stores the action, shows `text` when given, paints it and, with a container, fills that.
    void Init(std::function<void()> retryAction, const std::optional<QString>& text, ColorName textColor,
              scene::SceneObject* container);

protected:
    void OnCreated() override;
    void OnDestroying() override { taps_.Dispose(); }

private:
    widgets::Button* touchArea_ = nullptr;
    widgets::TextElement* infoText_ = nullptr;
    ColorDefinitionHelper* textColorChooser_ = nullptr;
    std::function<void()> touchAction_;
    rx::Disposable taps_;
};

}  // namespace varnholm
