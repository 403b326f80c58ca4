/*
 * Passes three view model properties on to three content hosts, each slot by itself, so replacing
 * one slot's content leaves the other two hosts untouched.
 */
#pragma once

#include "ui/controls/TitleBarVM.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// A three-slot bar inside a screen or popup: left, centre and right contents.
class TitleBarControl : public CustomControl<TitleBarVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* leftContent MEMBER left_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* centerContent MEMBER center_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* rightContent MEMBER right_ REQUIRED)

protected:
    // The view model is dereferenced at once, so it must be set before this runs. The
    // subscriptions last as long as the bindings passed in.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        TitleBarVM& vm = *ViewModel();
        vm.LeftContent.Subscribe(bindings, [this](const ViewModelPtr& content) { left_->SetViewModel(content); });
        vm.CenterContent.Subscribe(bindings, [this](const ViewModelPtr& content) { center_->SetViewModel(content); });
        vm.RightContent.Subscribe(bindings, [this](const ViewModelPtr& content) { right_->SetViewModel(content); });
    }

private:
    // The hosts are set through the required properties above and must be in place before binding,
    // which uses them directly.
    ContentHostControl* left_ = nullptr;
    ContentHostControl* center_ = nullptr;
    ContentHostControl* right_ = nullptr;
};

}  // namespace varnholm
