#pragma once

#include "ui/popups/SplashPopupVM.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/popups/IPopupViewModel.h"

#include "platform/widgets/Picture.h"

namespace varnholm {

/// The view of a splash popup: a coloured panel holding its stack of labels and buttons, over a
/// dimmed screen. It opens and closes at once.
class SplashPopup : public CustomControl<SplashPopupVM>, public IPopupControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    widgets::Picture* _panel = nullptr;
    ContentHostControl* _content = nullptr;
};

}  // namespace varnholm
