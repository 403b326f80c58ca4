/*
 * Wires a tappable text to an action that Init supplies. The tap handler is subscribed on creation
 * and reads the stored action at each tap, so Init may come later or be called again.
 */
#include "ui/controls/TextTouchAreaController.h"

namespace varnholm {

void TextTouchAreaController::OnCreated() {
    taps_ = touchArea_->Clicked().Subscribe([this](const rx::Unit&) {
        // The parent is hidden before the action runs, so an action that shows it again has the
        // last word.
        if (scene::SceneObject* parent = Object()->Parent()) {
            parent->SetActive(false);
        }
        if (touchAction_) {
            // A copy is run, so an action that calls Init does not replace the function while it
            // executes.
            const auto action = touchAction_;
            action();
        }
    });
}

void TextTouchAreaController::Init(std::function<void()> retryAction, const std::optional<QString>& text,
                                   ColorName textColor, scene::SceneObject* container) {
    touchAction_ = std::move(retryAction);
    if (text) {
        infoText_->SetText(*text);
    }
    if (textColor != ColorName::Undefined) {
        textColorChooser_->SetTarget(infoText_);
        textColorChooser_->SetColorName(textColor);
    }
    if (container) {
        Object()->SetParent(container);
        Object()->SetAnchors({0, 0}, {1, 1});
        Object()->SetPivot({0.5, 0.5});
        Object()->SetOffsets({0, 0}, {0, 0});
        Object()->SetAnchoredPosition({0, 0});
    }
}

}  // namespace varnholm
