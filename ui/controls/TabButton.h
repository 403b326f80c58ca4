#pragma once

#include "ui/controls/TabPageVM.h"

#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"

namespace varnholm {

/// One tab of a tab page: its label, coloured by whether it is selected, on its coloured
/// background, which can flash to draw the eye.
class TabButton : public CustomControl<TabButtonVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* label MEMBER label_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* background MEMBER background_ REQUIRED)

public:
    static constexpr double LabelFadeSeconds = 0.3;
    /// A flash goes to its colour and back in this time each way.
    static constexpr double FlashLegSeconds = 0.4;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    widgets::Button* button_ = nullptr;
    LocalizedTextLabel* label_ = nullptr;
    widgets::Picture* background_ = nullptr;
    rx::Disposable labelFade_;
    rx::Disposable flash_;
    rx::CompositeDisposable taps_;
};

/// The bar under the tab row that marks the selected tab and slides with the pages.
class SelectedTabHighLight : public CustomControl<SelectedTabHighLightVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* bar MEMBER bar_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    widgets::Picture* bar_ = nullptr;
};

}  // namespace varnholm
