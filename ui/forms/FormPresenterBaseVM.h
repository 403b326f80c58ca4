#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

class LocalizationPackage;

/// The base of form screens built from view models: it names the form, derives the texts of the
/// result screens from that name, and reports when a submission starts, fails or succeeds.
class FormPresenterBaseVM : public ICustomControlViewModel {
public:
    /// Descriptions whose key the loaded language lacks stay absent, so the screens show none.
    FormPresenterBaseVM(QString formName, const LocalizationPackage& package);
    /// The running app's texts.
    explicit FormPresenterBaseVM(QString formName);

    rx::ReactiveProperty<QString> FormName;
    rx::ReactiveProperty<QString> SuccessTitleTextKey;
    rx::ReactiveProperty<std::optional<QString>> SuccessDescriptionTextKey;
    std::function<void()> SuccessCallback;
    rx::ReactiveProperty<std::optional<QString>> ProgressDescriptionTextKey;
    rx::ReactiveProperty<QString> FailTitleTextKey;
    rx::ReactiveProperty<std::optional<QString>> FailDescriptionTextKey;
    std::function<void()> FailCallback;
    rx::ReactiveProperty<bool> IsFailureCloseButtonShown{true};
    rx::ReactiveProperty<double> FailureAutoBackTime{3};

    rx::Observable<rx::Unit> SubmitStarted() const { return submitStarted_.AsObservable(); }
    rx::Observable<rx::Unit> SubmitFailed() const { return submitFailed_.AsObservable(); }
    rx::Observable<rx::Unit> SubmitSucceeded() const { return submitSucceeded_.AsObservable(); }

protected:
    /// A derived view model reports a submission: started, then exactly one of the two ends.
    void NotifySubmitStarted() { submitStarted_.OnNext(rx::Unit{}); }
    void NotifySubmitFailed() { submitFailed_.OnNext(rx::Unit{}); }
    void NotifySubmitSucceeded() { submitSucceeded_.OnNext(rx::Unit{}); }

private:
    rx::Subject<rx::Unit> submitStarted_;
    rx::Subject<rx::Unit> submitFailed_;
    rx::Subject<rx::Unit> submitSucceeded_;
};

}  // namespace varnholm
