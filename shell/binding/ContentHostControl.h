#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

class ViewFactory;

/// A placeholder in a template that hosts the control built for the view model assigned to it.
/// Each new view model replaces the hosted control entirely: the old one is destroyed, then the new
/// one built.
class ContentHostControl : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(bool shouldChildConsumeHost READ ShouldChildConsumeHost WRITE SetShouldChildConsumeHost)
    Q_PROPERTY(bool resizeToChild MEMBER _resizeToChild)

public:
    const ViewModelPtr& ViewModel() const { return _viewModel; }
    void SetViewModel(ViewModelPtr viewModel);

    bool ShouldChildConsumeHost() const { return _shouldChildConsumeHost; }
    void SetShouldChildConsumeHost(bool consume) { _shouldChildConsumeHost = consume; }
    /// The hosted control's object, when there is one.
    scene::SceneObject* HostedObject() const { return hosted_.get(); }

    /// Where the controls come from; the app's navigation manager when not set.
    void SetViewFactory(ViewFactory* factory) { factory_ = factory; }

protected:
    void OnCreated() override;

private:
    void Rebuild();

    bool _initialized = false;
    scene::ScenePtr<scene::SceneObject> hosted_;
    ViewModelPtr _viewModel;
    bool _shouldChildConsumeHost = false;
    bool _resizeToChild = false;
    ViewFactory* factory_ = nullptr;
};

}  // namespace varnholm
