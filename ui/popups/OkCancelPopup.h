#pragma once

#include "ui/popups/OkCancelPopupControlViewModel.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/popups/IPopupViewModel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// The view of an OK/Cancel sheet: a coloured header with the title, the hosted picker, and
/// cancel and done buttons, on a panel at the bottom of the dimmed screen.
class OkCancelPopup : public CustomControl<OkCancelPopupControlViewModel>, public IPopupControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* header MEMBER _header REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* cancelText MEMBER _cancelText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* doneButton MEMBER _doneButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* doneText MEMBER _doneText REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* _panel = nullptr;
    widgets::Picture* _header = nullptr;
    widgets::TextElement* _title = nullptr;
    ContentHostControl* _content = nullptr;
    widgets::Button* _cancelButton = nullptr;
    widgets::TextElement* _cancelText = nullptr;
    widgets::Button* _doneButton = nullptr;
    widgets::TextElement* _doneText = nullptr;
};

}  // namespace varnholm
