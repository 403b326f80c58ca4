#pragma once

#include "ui/controls/ScrollViewControlViewModel.h"

#include "shell/binding/CustomControl.h"

#include "platform/widgets/ScrollRect.h"

namespace varnholm {

/// A scroll view around one content, built under the control's own object (the viewport).
class ScrollViewControl : public CustomControl<ScrollViewControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::ScrollRect* scrollRect MEMBER scrollRect_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    void ShowContent(const ViewModelPtr& content);

    scene::SceneObject* controlRect_ = nullptr;
    widgets::ScrollRect* scrollRect_ = nullptr;
};

}  // namespace varnholm
