#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/InputField.h"

namespace varnholm {

/// Finishing the edit of a text input moves the focus to the control below it and clicks that
/// control when it takes clicks: the keyboard's enter walks through a form.
class NavigateToNextOnEnter : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::InputField* inputField MEMBER inputField_)

protected:
    void OnCreated() override;
    void OnDestroying() override;
    /// Whether the selection guard is checked before waiting the frame as well as after it.
    virtual bool ChecksGuardFirst() const { return true; }

private:
    void MoveOn();

    widgets::InputField* inputField_ = nullptr;
    rx::CompositeDisposable life_;
};

/// The same for the rich-text input, which checks the selection guard only after the frame.
class NavigateToNextOnEnterRichText : public NavigateToNextOnEnter {
    Q_OBJECT

protected:
    bool ChecksGuardFirst() const override { return false; }
};

}  // namespace varnholm
