#pragma once

#include "ui/controls/InfoCardVM.h"

#include "shell/binding/CustomControl.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <chrono>

namespace varnholm {

/// A card that shows its messages one at a time, the next every five seconds. Each message is a
/// button view model: its text (the app's own markup) and its tap. Dismissing removes the message
/// in view; dismissing the last one closes the card.
class InfoCardControl : public CustomControl<InfoCardVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* background MEMBER background_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* accent MEMBER accent_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER label_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* labelButton MEMBER labelButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* dismissButton MEMBER dismissButton_ REQUIRED)

public:
    static constexpr std::chrono::seconds RotationInterval{5};

    int ShownIndex() const { return shown_; }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    void Show(int index);
    void TapShown();
    void DismissShown();

    widgets::Picture* background_ = nullptr;
    widgets::Picture* accent_ = nullptr;
    widgets::TextElement* label_ = nullptr;
    widgets::Button* labelButton_ = nullptr;
    widgets::Button* dismissButton_ = nullptr;
    int shown_ = 0;
};

}  // namespace varnholm
