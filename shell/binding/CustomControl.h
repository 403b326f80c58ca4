#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "shell/binding/ICustomControlViewModel.h"

#include <memory>
#include <typeinfo>

namespace varnholm {

/// A control as the view factory and the content hosts see it.
class ICustomControl {
public:
    virtual ~ICustomControl() = default;
    virtual ViewModelPtr UntypedViewModel() const = 0;
    /// Binds a view model; one of another type fails with std::bad_cast and changes nothing.
    virtual void SetUntypedViewModel(const ViewModelPtr& viewModel) = 0;
    virtual scene::SceneObject* ControlObject() const = 0;
    /// Called once by the view factory when it had to add the control to a template that lacked it.
    virtual void BindTo(scene::SceneObject* object) = 0;
};

/// The base of every control: bound to one view model at a time. Replacing the view model releases
/// every subscription made for the old one before the new bindings are made; the view model itself
/// is never disposed here and may outlive the control.
template <class ViewModelType>
class CustomControl : public scene::Component, public ICustomControl {
public:
    const std::shared_ptr<ViewModelType>& ViewModel() const { return _viewModel; }

    void SetViewModel(std::shared_ptr<ViewModelType> viewModel) {
        if (viewModel == _viewModel) {
            return;
        }
        std::shared_ptr<ViewModelType> oldValue = _viewModel;
        if (oldValue) {
            ClearBindings();
            _bindings.reset();
        }
        _viewModel = std::move(viewModel);
        OnViewModelChanged(oldValue, _viewModel);
        if (_viewModel) {
            SetBindings();
        }
    }

    ViewModelPtr UntypedViewModel() const override { return _viewModel; }

    void SetUntypedViewModel(const ViewModelPtr& viewModel) override {
        auto typed = std::dynamic_pointer_cast<ViewModelType>(viewModel);
        if (viewModel && !typed) {
            throw std::bad_cast();
        }
        SetViewModel(std::move(typed));
    }

    scene::SceneObject* ControlObject() const override { return Object(); }
    void BindTo(scene::SceneObject* object) override { (void)object; }

protected:
    void SetBindings() {
        _bindings = std::make_unique<rx::CompositeDisposable>();
        SetBindingsOverride(*_bindings);
    }
    /// Subscribes to the current view model; everything added to `bindings` ends with it.
    virtual void SetBindingsOverride(rx::CompositeDisposable& bindings) { (void)bindings; }
    void ClearBindings() { ClearBindingsOverride(); }
    /// Undoes visual state before the bindings of the old view model are released.
    virtual void ClearBindingsOverride() {}
    /// Runs after the new view model is stored and before its bindings are made.
    virtual void OnViewModelChanged(const std::shared_ptr<ViewModelType>& oldValue,
                                    const std::shared_ptr<ViewModelType>& newValue) {
        (void)oldValue, (void)newValue;
    }

    void OnDestroying() override { _bindings.reset(); }
    // Also for a control that was never shown: its bindings' handlers reach the derived control,
    // whose members are gone by the time this base is destroyed.
    void OnReleasing() override { _bindings.reset(); }

private:
    std::shared_ptr<ViewModelType> _viewModel;
    std::unique_ptr<rx::CompositeDisposable> _bindings;
};

/// The control on a scene object, when it has one.
inline ICustomControl* FindCustomControl(const scene::SceneObject& object) {
    for (scene::Component* component : object.Components()) {
        if (auto* control = dynamic_cast<ICustomControl*>(component)) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace varnholm
