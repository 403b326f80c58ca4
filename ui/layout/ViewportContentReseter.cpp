/*
 * Remembers the content's anchored position at start and writes it back on hiding, unless there
 * was no content to read at start.
 */
#include "ui/layout/ViewportContentReseter.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void ViewportContentReseter::OnStarted() {
    if (content_) {
        defaultPosition_ = content_->AnchoredPosition();
        remembered_ = true;
    }
}

void ViewportContentReseter::OnHidden() {
    if (content_ && remembered_) {
        content_->SetAnchoredPosition(defaultPosition_);
    }
}

}  // namespace varnholm
