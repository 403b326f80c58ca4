#pragma once

#include "ui/forms/FormProgressIndicatorStepController.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/ScenePtr.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <optional>
#include <vector>

namespace varnholm {

/// The step bar over a form of three pages or more: a fill that grows from step to step, a mark
/// for every step and a label naming the current one that moves along under the marks.
class FormProgressIndicator : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* fill MEMBER fill_ REQUIRED)
    Q_PROPERTY(varnholm::FormProgressIndicatorStepController* startStep MEMBER startStep_ REQUIRED)
    Q_PROPERTY(varnholm::FormProgressIndicatorStepController* endStep MEMBER endStep_ REQUIRED)
    Q_PROPERTY(QString middleStepTemplate MEMBER middleStepTemplate_)
    Q_PROPERTY(varnholm::widgets::TextElement* stepLabel MEMBER stepLabel_ REQUIRED)
    Q_PROPERTY(QString stepLabelKey MEMBER stepLabelKey_)

public:
    static constexpr double StepSeconds = 0.5;

    void Init(int steps);
    void Reset();
    void GoToStep(int step);

    int Steps() const { return steps_; }
    int CurrentStep() const { return currentStep_; }
    double FillAmount() const { return fill_->FillAmount(); }
    const std::vector<scene::ScenePtr<FormProgressIndicatorStepController>>& StepMarks() const { return marks_; }

protected:
    void OnCreated() override;
    void OnDestroying() override { running_.Dispose(); }
    void OnResized() override;

private:
    void FitTrackToMarks();
    double LabelX(int step) const;
    FormProgressIndicatorStepController* TakeMiddleMark(std::size_t poolIndex);
    void ShowLabel(int step);

    widgets::Picture* fill_ = nullptr;
    FormProgressIndicatorStepController* startStep_ = nullptr;
    FormProgressIndicatorStepController* endStep_ = nullptr;
    QString middleStepTemplate_ = QStringLiteral("controls/FormProgressIndicatorStep");
    widgets::TextElement* stepLabel_ = nullptr;
    QString stepLabelKey_ = QStringLiteral("FormProgressIndicator.Step.DefaultLabel");
    int steps_ = 0;
    int currentStep_ = 0;
    int previousStep_ = 0;
    std::vector<scene::ScenePtr<FormProgressIndicatorStepController>> marks_;
    std::vector<scene::ScenePtr<FormProgressIndicatorStepController>> middlePool_;
    std::optional<QPointF> labelHome_;
    /// The step whose mark the label stands under, or is moving to.
    std::size_t labelStep_ = 0;
    std::shared_ptr<tween::Tween> labelTween_;
    std::shared_ptr<tween::Tween> fillTween_;
    rx::CompositeDisposable running_;
};

}  // namespace varnholm
