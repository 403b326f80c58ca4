#pragma once

#include "ui/controls/IconButtonControlViewModel.h"

#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A button with an icon before or after its text. The icon loads without stalling a frame; a
/// blank or unknown path leaves it hidden.
class IconButtonControl : public CustomControl<IconButtonControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::layout::HorizontalLayoutGroup* row MEMBER row_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* icon MEMBER icon_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* localizedText MEMBER localizedText_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    void LoadIcon(const QString& path);

    scene::SceneObject* controlRect_ = nullptr;
    layout::HorizontalLayoutGroup* row_ = nullptr;
    widgets::Button* button_ = nullptr;
    widgets::Picture* icon_ = nullptr;
    widgets::TextElement* text_ = nullptr;
    LocalizedTextLabel* localizedText_ = nullptr;
    /// Loads finish even after the view model changed, but only the latest path may set the icon.
    std::uint64_t iconLoad_ = 0;
    rx::CompositeDisposable loads_;
    rx::CompositeDisposable taps_;
};

}  // namespace varnholm
