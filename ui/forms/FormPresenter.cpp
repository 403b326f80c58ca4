#include "ui/forms/FormPresenter.h"

#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/text/Format.h"
#include "services/session/ErrorText.h"

#include <exception>

namespace varnholm {

FormPresenter::FormPresenter() {
    titleBar_.SetValueAndForceNotify(std::make_shared<varnholm::TitleBarOptions>());
}

const QList<FormPageView*>& FormPresenter::FormPageViews() {
    if (!pagesFound_ && formPageViewContainer_) {
        pagesFound_ = true;
        for (scene::SceneObject* child : formPageViewContainer_->Children()) {
            if (auto* page = child->GetComponent<FormPageView>()) {
                pages_.append(page);
            }
        }
    }
    return pages_;
}

void FormPresenter::OnCreated() {
    OnCreatedInternal();
    if (!formPageViewContainer_) {
        Debug::LogError(
            QStringLiteral("FormPresenter %1: no page container, so its pages cannot be found.").arg(Object()->Name()));
        return;
    }
    int step = -1;
    for (FormPageView* page : FormPageViews()) {
        if (widgets::Button* next = page->NextButton()) {
            next->Clicked().Subscribe(transitions_, [this](const rx::Unit&) { NextPage(); });
        }
        if (page->IsProgressStep) {
            ++step;
        }
        page->ProgressStepIndex = step;
        if (step < 0) {
            Debug::LogError(QStringLiteral("FormPresenter: form steps were not initialised correctly in %1.")
                                .arg(Object()->Name()));
        }
    }
    stepCount_ = step + 1;
}

void FormPresenter::OnStarted() {
    // A form built from its template is created before its pages have joined the scene; the step
    // bar, itself made from a template inside the page container, waits until they have.
    if (!formPageViewContainer_) {
        return;
    }
    if (FormPageViews().size() >= MinimumPagesForIndicator) {
        if (!indicator_) {
            scene::SceneObject* bar =
                GetScene()->GetTemplates().Instantiate(indicatorTemplate_, formPageViewContainer_);
            indicator_ = bar ? bar->GetComponent<FormProgressIndicator>() : nullptr;
        }
        if (indicator_) {
            indicator_->Object()->SetAsFirstSibling();
            indicator_->Object()->SetActive(true);
            indicator_->Init(stepCount_);
            // A form moved on before it started catches up one step at a time, as it would have.
            const int reached =
                currentPage_ < FormPageViews().size() ? FormPageViews()[currentPage_]->ProgressStepIndex : 0;
            for (int step = 1; step <= reached; ++step) {
                indicator_->GoToStep(step);
            }
        }
    } else if (indicator_) {
        indicator_->Object()->SetActive(false);
    }
}

void FormPresenter::Reset() {
    if (!formPageViewContainer_) {
        Debug::LogError(QStringLiteral("FormPresenter Reset: _formPageViewContainer null in %1. Can't reset views.")
                            .arg(Object()->Name()));
        return;
    }
    for (FormPageView* page : FormPageViews()) {
        page->Reset();
        page->Object()->SetActive(false);
    }
    if (indicator_ && indicator_->Object()->IsSelfActive()) {
        indicator_->Reset();
    }
    currentPage_ = 0;
    formPageViewContainer_->SetActive(true);
    if (!FormPageViews().isEmpty()) {
        (void)FormPageViews().front()->TransitionIn();
    }
}

rx::Observable<TransitionArgs> FormPresenter::TransitionIn() {
    Reset();
    if (fade_) {
        fade_->Cancel();
    }
    Object()->SetActive(true);
    if (!canvasGroup_) {
        ShowPage(currentPage_);
        return TransitionLibrary::ImmediateTransition();
    }
    fade_ = TransitionLibrary::FadeInTransition(canvasGroup_);
    fade_->AsObservable().Subscribe(
        transitions_, [](const TransitionArgs&) {}, {}, [this] { ShowPage(currentPage_); });
    return fade_->AsObservable();
}

rx::Observable<TransitionArgs> FormPresenter::TransitionOut() {
    if (fade_) {
        fade_->Cancel();
    }
    if (!canvasGroup_) {
        Object()->SetActive(false);
        Reset();
        return TransitionLibrary::ImmediateTransition();
    }
    fade_ = TransitionLibrary::FadeOutTransition(canvasGroup_);
    fade_->AsObservable().Subscribe(
        transitions_, [](const TransitionArgs&) {}, {},
        [this] {
            Object()->SetActive(false);
            Reset();
        });
    return fade_->AsObservable();
}

void FormPresenter::ShowPage(int pageIdx) {
    if (pageIdx >= 0 && pageIdx < FormPageViews().size()) {
        (void)FormPageViews()[pageIdx]->TransitionIn();
    }
}

void FormPresenter::OnNavigatedBack(IPresenter*, const std::any&) {
    GoToPage(currentPage_);
    Object()->SetActive(true);
}

bool FormPresenter::OverrideBack(bool force) {
    if (force || currentPage_ == 0) {
        return false;
    }
    GoToPage(currentPage_ - 1);
    return true;
}

void FormPresenter::ReportPageView(int pageIdx) const {
    const auto manager = ViewManager::Instance();
    if (manager && manager->GetEnvironment().screenView) {
        manager->GetEnvironment().screenView(
            text::Format(QStringLiteral("{0}: Page {1}"), AnalyticsBaseName(), pageIdx + 1));
    }
}

bool FormPresenter::GoToPage(int pageIdx) {
    pageIdx = std::max(0, pageIdx);
    const QList<FormPageView*>& pages = FormPageViews();
    if (pages.isEmpty()) {
        return false;
    }
    FormPageView* current = pages[std::min(currentPage_, int(pages.size()) - 1)];
    if (pageIdx == currentPage_ && current->IsActiveAndShown()) {
        return false;
    }
    if (pageIdx > currentPage_ && !current->Validate(true)) {
        return false;
    }
    if (pageIdx >= pages.size()) {
        if (!ValidateForm()) {
            return false;
        }
        current->TransitionOut().Subscribe(
            transitions_, [](const TransitionArgs&) {}, {},
            [this] {
                Submit();
                if (ShowProgressOnSubmit()) {
                    if (const auto manager = ViewManager::Instance()) {
                        manager->AddTopPresenter(GetProgressPresenter(), false);
                    }
                } else {
                    SuccessPresenterCallback();
                }
            });
        return true;
    }
    ReportPageView(pageIdx);
    FormPageView* target = pages[pageIdx];
    if (indicator_ && indicator_->Object()->IsActiveInHierarchy()) {
        indicator_->GoToStep(target->ProgressStepIndex);
    }
    const FormDataTransferObjectPtr handedOver = current->GetDataTransferObject();
    current->TransitionOut().Subscribe(
        transitions_, [](const TransitionArgs&) {}, {},
        [target, handedOver] {
            target->Initialize(handedOver);
            (void)target->TransitionIn();
        });
    currentPage_ = pageIdx;
    return true;
}

bool FormPresenter::ValidateForm() {
    for (FormPageView* page : FormPageViews()) {
        if (!page->Validate(false)) {
            return false;
        }
    }
    return ValidateConditionalFields()->IsValid();
}

QVariantMap FormPresenter::FormData() {
    QVariantMap data;
    for (FormPageView* page : FormPageViews()) {
        data.insert(page->GetContent());
    }
    return data;
}

void FormPresenter::Submit() {
    submission_.Clear();
    SubmitAction(FormData())
        .Subscribe(
            submission_,
            [this](const bool& succeeded) {
                if (succeeded) {
                    if (ShowProgressOnSubmit()) {
                        AfterProgress([this] { OnSubmitSuccess(); });
                    }
                    return;
                }
                AfterProgress([this] { OnSubmitFail(); });
            },
            [this](rx::Error error) {
                Debug::LogErrorFormat(QStringLiteral("FormPresenter Submit: Exception: {0}{1}"),
                                      {ErrorText(error), QString()});
                AfterProgress([this] { OnSubmitFail(); });
            });
}

void FormPresenter::AfterProgress(std::function<void()> next) {
    ProgressPresenter* progress = GetProgressPresenter();
    if (!progress) {
        next();
        return;
    }
    progress->TransitionOut().Subscribe(
        transitions_, [](const TransitionArgs&) {}, {}, std::move(next));
}

void FormPresenter::OnSubmitSuccess() {
    if (const auto manager = ViewManager::Instance()) {
        manager->AddTopPresenter(GetSuccessPresenter(), false);
    }
}

void FormPresenter::OnSubmitFail() {
    if (const auto manager = ViewManager::Instance()) {
        manager->AddTopPresenter(GetFailPresenter(), false);
    }
}

SuccessPresenter* FormPresenter::GetSuccessPresenter() {
    const auto manager = ViewManager::Instance();
    SuccessPresenter* screen = manager ? manager->GetPresenter<SuccessPresenter>() : nullptr;
    if (screen) {
        screen->SetTitleTextKey(successTitleKey_);
        screen->SetDescriptionTextKey(successDescriptionKey_);
        screen->SetAnalyticsName(AnalyticsBaseName() + QStringLiteral(" Success"));
        screen->Callback = [this] { SuccessPresenterCallback(); };
    }
    return screen;
}

FailPresenter* FormPresenter::GetFailPresenter() {
    const auto manager = ViewManager::Instance();
    FailPresenter* screen = manager ? manager->GetPresenter<FailPresenter>() : nullptr;
    if (screen) {
        screen->SetTitleTextKey(failTitleKey_);
        screen->SetDescriptionTextKey(failDescriptionKey_);
        screen->SetAnalyticsName(AnalyticsBaseName() + QStringLiteral(" Fail"));
        screen->Callback = [this] { FailPresenterCallback(); };
    }
    return screen;
}

ProgressPresenter* FormPresenter::GetProgressPresenter() {
    const auto manager = ViewManager::Instance();
    ProgressPresenter* screen = manager ? manager->GetPresenter<ProgressPresenter>() : nullptr;
    if (screen) {
        screen->SetAnalyticsName(QStringLiteral("Progress"));
        screen->SetDescriptionTextKey(progressDescriptionKey_);
    }
    return screen;
}

}  // namespace varnholm
