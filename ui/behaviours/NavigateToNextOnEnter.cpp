/*
 * Waits one frame after an edit ends, then selects the control below the current selection and
 * presses it if it is a button. The selection guard can stop the move before the wait, after it,
 * or both.
 */
#include "ui/behaviours/NavigateToNextOnEnter.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Selection.h"
#include "platform/widgets/Button.h"

#include <QPointer>

#include <memory>

namespace varnholm {

void NavigateToNextOnEnter::OnCreated() {
    if (!inputField_) {
        inputField_ = GetComponent<widgets::InputField>();
    }
    if (!inputField_) {
        return;
    }
    inputField_->EndEdit().Subscribe(life_, [this](const QString&) {
        scene::Scene* scene = GetScene();
        if (!scene || (ChecksGuardFirst() && scene->GetSelection().IsSelecting())) {
            return;
        }
        // One frame later, so that the edit has fully ended before the focus moves.
        auto wait = std::make_shared<rx::Disposable>();
        // The callback may outlive the component; the QPointer then reads null and the move is
        // dropped.
        QPointer<NavigateToNextOnEnter> self(this);
        *wait = scene->Frames().EveryFrame([self, wait](const scene::FrameInfo&) {
            wait->Dispose();
            if (self) {
                self->MoveOn();
            }
        });
        // Ties the pending frame to life_, so destroying the component also ends the wait.
        life_.Add(rx::Disposable([wait] { wait->Dispose(); }));
    });
}

void NavigateToNextOnEnter::MoveOn() {
    scene::Selection& selection = GetScene()->GetSelection();
    // Checked for both input kinds, since a selection may have begun during the waited frame.
    if (selection.IsSelecting()) {
        return;
    }
    // The search starts from whatever is selected now, which need not be inputField_.
    scene::SceneObject* current = selection.Current();
    if (!current) {
        return;
    }
    scene::SceneObject* next = selection.FindSelectableBelow(*current);
    if (!next) {
        return;
    }
    selection.Select(next);
    if (auto* button = next->GetComponent<widgets::Button>()) {
        button->Press();
    }
}

void NavigateToNextOnEnter::OnDestroying() {
    life_.Dispose();
}

}  // namespace varnholm
