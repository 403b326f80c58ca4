#pragma once

#include "ui/forms/FormPageView.h"
#include "ui/forms/FormProgressIndicator.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include "shell/screens/Presenter.h"
#include "shell/screens/TransitionLibrary.h"

#include "platform/scene/CanvasGroup.h"

namespace varnholm {

/// A form screen of pages laid out on its template: it moves page by page with validation, shows a
/// step bar from three pages on, gathers every field's value and hands them to the derived
/// screen's submission, with the shared progress, success and failure screens around it.
class FormPresenter : public PresenterBase, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* pageContainer MEMBER formPageViewContainer_)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER canvasGroup_)
    Q_PROPERTY(varnholm::FormProgressIndicator* formProgressIndicator MEMBER indicator_)
    Q_PROPERTY(QString indicatorTemplate MEMBER indicatorTemplate_)
    Q_PROPERTY(QString successTitleKey MEMBER successTitleKey_)
    Q_PROPERTY(QString successDescriptionKey MEMBER successDescriptionKey_)
    Q_PROPERTY(QString failTitleKey MEMBER failTitleKey_)
    Q_PROPERTY(QString failDescriptionKey MEMBER failDescriptionKey_)
    Q_PROPERTY(QString progressDescriptionKey MEMBER progressDescriptionKey_)

public:
    static constexpr int MinimumPagesForIndicator = 3;

    FormPresenter();

    /// Pages report their own screen views; the form itself reports none.
    std::optional<QString> AnalyticsName() const override { return std::nullopt; }
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override { return titleBar_.AsObservable(); }

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    void Hide() override { Object()->SetActive(false); }
    /// Back walks back through the pages; on the first page, or when forced, it leaves the form.
    bool OverrideBack(bool force) override;

    bool NextPage() { return GoToPage(currentPage_ + 1); }
    bool PreviousPage() { return GoToPage(currentPage_ - 1); }
    /// Moves to a page, validating the current one when going forward; past the last page it submits.
    virtual bool GoToPage(int pageIdx);
    /// Every page in order, stopping at the first invalid one, then the form's own rule.
    bool ValidateForm();
    /// Every page's values under their field ids.
    QVariantMap FormData();
    void Submit();

    const QList<FormPageView*>& FormPageViews();
    int CurrentPageIndex() const { return currentPage_; }
    FormProgressIndicator* Indicator() const { return indicator_; }

    /// The shared result screens, configured for this form on every read.
    SuccessPresenter* GetSuccessPresenter();
    FailPresenter* GetFailPresenter();
    ProgressPresenter* GetProgressPresenter();

protected:
    void OnCreated() override;
    void OnStarted() override;
    virtual void OnCreatedInternal() {}
    virtual bool ShowProgressOnSubmit() { return true; }
    virtual FormFieldValidationResult::Ptr ValidateConditionalFields() { return FormFieldValidationResult::Valid(); }
    virtual void Reset();
    virtual void OnSubmitSuccess();
    virtual void OnSubmitFail();
    virtual void SuccessPresenterCallback() = 0;
    virtual void FailPresenterCallback() = 0;
    /// One bool (true for success) or an error, reported later, never during the call.
    virtual rx::Observable<bool> SubmitAction(const QVariantMap& formData) = 0;
    virtual QString AnalyticsBaseName() const = 0;

private:
    void ShowPage(int pageIdx);
    void AfterProgress(std::function<void()> next);
    void ReportPageView(int pageIdx) const;

    scene::SceneObject* formPageViewContainer_ = nullptr;
    scene::CanvasGroup* canvasGroup_ = nullptr;
    FormProgressIndicator* indicator_ = nullptr;
    QString indicatorTemplate_ = QStringLiteral("controls/FormProgressIndicator");
    QString successTitleKey_;
    QString successDescriptionKey_;
    QString failTitleKey_;
    QString failDescriptionKey_;
    QString progressDescriptionKey_;
    QList<FormPageView*> pages_;
    bool pagesFound_ = false;
    int currentPage_ = 0;
    int stepCount_ = 0;
    TransitionPtr fade_;
    rx::CompositeDisposable transitions_;
    rx::CompositeDisposable submission_;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBar_;
};

}  // namespace varnholm
