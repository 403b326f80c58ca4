#pragma once

#include "ui/forms/FormPresenterBaseVM.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"
#include "shell/screens/CustomPresenter.h"

#include <memory>

namespace varnholm {

/// A form screen bound to a `FormPresenterBaseVM`: it shows the shared progress screen when a
/// submission starts, then the failure or the success screen. The result screens are shared with
/// every other flow, so they are fetched from the navigation manager anew on each use and never
/// destroyed with the form.
template <class VM>
class FormPresenterBase : public CustomPresenter<VM> {
public:
    std::optional<QString> AnalyticsName() const override { return analyticsName_; }
    void SetAnalyticsName(const QString& name) { analyticsName_ = name; }

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        if (!titleBar_.Value()) {
            auto options = std::make_shared<FormTitleBar>();
            options->TitleKey = formName_ + QStringLiteral(".Title");
            titleBar_.SetValueAndForceNotify(options);
        }
        return titleBar_.AsObservable();
    }

    /// The success screen configured for this form: its keys and callback follow the view model.
    SuccessPresenter* GetSuccessPresenter() {
        const auto manager = ViewManager::Instance();
        auto* screen = manager ? manager->template GetPresenter<SuccessPresenter>() : nullptr;
        if (screen && this->ViewModel()) {
            VM& vm = *this->ViewModel();
            screen->SetAnalyticsName(analyticsName_.value_or(QString()) + QStringLiteral(" Success"));
            screen->SetTitleTextKey(vm.SuccessTitleTextKey.Value());
            screen->SetDescriptionTextKey(vm.SuccessDescriptionTextKey.Value().value_or(QString()));
            screen->Callback = vm.SuccessCallback;
        }
        return screen;
    }

    /// The failure screen configured for this form, its close button and automatic return included.
    FailPresenter* GetFailPresenter() {
        const auto manager = ViewManager::Instance();
        auto* screen = manager ? manager->template GetPresenter<FailPresenter>() : nullptr;
        if (screen && this->ViewModel()) {
            VM& vm = *this->ViewModel();
            screen->SetAnalyticsName(analyticsName_.value_or(QString()) + QStringLiteral(" Fail"));
            screen->SetTitleTextKey(vm.FailTitleTextKey.Value());
            screen->SetDescriptionTextKey(vm.FailDescriptionTextKey.Value().value_or(QString()));
            screen->Callback = vm.FailCallback;
            screen->ShouldShowCloseButton = vm.IsFailureCloseButtonShown.Value();
            screen->AutoBackTime = vm.FailureAutoBackTime.Value();
        }
        return screen;
    }

    ProgressPresenter* GetProgressPresenter() {
        const auto manager = ViewManager::Instance();
        auto* screen = manager ? manager->template GetPresenter<ProgressPresenter>() : nullptr;
        if (screen && this->ViewModel()) {
            screen->SetAnalyticsName(analyticsName_.value_or(QString()) + QStringLiteral(" Progress"));
            screen->SetDescriptionTextKey(this->ViewModel()->ProgressDescriptionTextKey.Value().value_or(QString()));
        }
        return screen;
    }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) final {
        VM& vm = *this->ViewModel();
        formName_ = vm.FormName.Value();
        vm.SubmitStarted().Subscribe(bindings, [this](const rx::Unit&) { Push(GetProgressPresenter()); });
        vm.SubmitFailed().Subscribe(bindings,
                                    [this](const rx::Unit&) { AfterProgress([this] { Push(GetFailPresenter()); }); });
        vm.SubmitSucceeded().Subscribe(
            bindings, [this](const rx::Unit&) { AfterProgress([this] { Push(GetSuccessPresenter()); }); });
        SetFormBindingsOverride(bindings);
    }

    /// Derived screens bind their own parts here.
    virtual void SetFormBindingsOverride(rx::CompositeDisposable& bindings) { (void)bindings; }

private:
    void Push(IPresenter* screen) {
        if (const auto manager = ViewManager::Instance(); manager && screen) {
            manager->AddTopPresenter(screen, false);
        }
    }

    /// Takes the progress screen away, then continues.
    void AfterProgress(std::function<void()> next) {
        ProgressPresenter* progress = GetProgressPresenter();
        if (!progress) {
            next();
            return;
        }
        progress->TransitionOut().Subscribe(
            transitions_, [](const TransitionArgs&) {}, {}, next);
    }

    QString formName_;
    std::optional<QString> analyticsName_;
    mutable rx::ReactiveProperty<TitleBarOptionsPtr> titleBar_;
    rx::CompositeDisposable transitions_;
};

}  // namespace varnholm
