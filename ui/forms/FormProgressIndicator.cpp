#include "ui/forms/FormProgressIndicator.h"

#include "ui/controls/ControlTexts.h"

#include "shell/util/Debug.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/text/Format.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

#include <QPointer>

#include <algorithm>

namespace varnholm {

void FormProgressIndicator::OnCreated() {
    labelHome_ = stepLabel_->Object()->AnchoredPosition();
}

FormProgressIndicatorStepController* FormProgressIndicator::TakeMiddleMark(std::size_t poolIndex) {
    if (poolIndex < middlePool_.size() && middlePool_[poolIndex]) {
        return middlePool_[poolIndex].get();
    }
    scene::SceneObject* object =
        GetScene()->GetTemplates().Instantiate(middleStepTemplate_, startStep_->Object()->Parent());
    auto* mark = object ? object->GetComponent<FormProgressIndicatorStepController>() : nullptr;
    middlePool_.resize(std::max(middlePool_.size(), poolIndex + 1));
    middlePool_[poolIndex] = mark;
    return mark;
}

void FormProgressIndicator::Init(int steps) {
    if (steps < 2) {
        Debug::LogWarning(QStringLiteral("FormProgressIndicator Init: a progress bar needs at least 2 steps."));
    }
    steps_ = steps;
    currentStep_ = 0;
    marks_.clear();
    for (const auto& spare : middlePool_) {
        if (spare) {
            spare->SetStepEnabled(false);
            spare->Object()->SetActive(false);
        }
    }
    startStep_->Object()->SetAsFirstSibling();
    marks_.emplace_back(startStep_);
    for (int step = 1; step < steps - 1; ++step) {
        FormProgressIndicatorStepController* mark = TakeMiddleMark(std::size_t(step - 1));
        if (!mark) {
            continue;
        }
        mark->Object()->SetActive(true);
        mark->Object()->SetSiblingIndex(step);
        marks_.emplace_back(mark);
    }
    endStep_->Object()->SetAsLastSibling();
    marks_.emplace_back(endStep_);
    for (const auto& mark : marks_) {
        mark->SetStepEnabled(false);
    }
    if (!labelHome_) {
        labelHome_ = stepLabel_->Object()->AnchoredPosition();
    }
    FitTrackToMarks();
    Reset();
}

void FormProgressIndicator::FitTrackToMarks() {
    // The marks run evenly from the row's left end to its right end, and the track from the first
    // mark's middle to the last one's, so that a full fill ends on the last mark.
    scene::SceneObject* track = fill_ ? fill_->Object() : nullptr;
    scene::SceneObject* row = startStep_->Object()->Parent();
    if (!track || !row || marks_.size() < 2) {
        return;
    }
    const double markWidth = startStep_->Object()->Size().x();
    if (auto* layout = row->GetComponent<layout::HorizontalLayoutGroup>()) {
        const double count = double(marks_.size());
        layout->SetSpacing(std::max(0.0, (row->Size().x() - markWidth * count) / (count - 1)));
        layout::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    }
    track->SetAnchors({0, track->AnchorMin().y()}, {1, track->AnchorMax().y()});
    track->SetSizeDelta({-markWidth, track->SizeDelta().y()});
    track->SetAnchoredPosition({0, track->AnchoredPosition().y()});
}

void FormProgressIndicator::OnResized() {
    FitTrackToMarks();
    if (!(labelTween_ && labelTween_->IsActive()) && labelHome_ && labelStep_ < marks_.size()) {
        stepLabel_->Object()->SetAnchoredPosition({LabelX(int(labelStep_)), labelHome_->y()});
    }
}

double FormProgressIndicator::LabelX(int step) const {
    // The step's name stands under the middle of its mark, kept inside the row: the first one
    // starts at the form's margin and the last one ends there.
    scene::SceneObject* row = startStep_->Object()->Parent();
    const double rowWidth = row ? row->Size().x() : 0;
    const double textWidth = stepLabel_->PreferredWidth();
    const double centre = marks_[std::size_t(step)]->AnchoredPosition().x();
    return labelHome_->x() + std::clamp(centre - textWidth / 2, 0.0, std::max(0.0, rowWidth - textWidth));
}

void FormProgressIndicator::Reset() {
    running_.Clear();
    fillTween_.reset();
    labelTween_.reset();
    labelStep_ = 0;
    for (const auto& mark : marks_) {
        if (mark) {
            mark->SetStepEnabled(false);
        }
    }
    if (!marks_.empty() && marks_.front()) {
        marks_.front()->SetStepEnabled(true);
    }
    currentStep_ = 0;
    fill_->SetFillAmount(0);
    ShowLabel(0);
    if (labelHome_) {
        stepLabel_->Object()->SetAnchoredPosition(*labelHome_);
    }
}

void FormProgressIndicator::ShowLabel(int step) {
    stepLabel_->SetText(text::Format(QStringLiteral("{0} {1}"), ControlTexts::Translate(stepLabelKey_), step + 1));
}

void FormProgressIndicator::GoToStep(int step) {
    previousStep_ = currentStep_;
    if (fillTween_) {
        // A step still filling ends at once, so its mark is lit before the next one starts.
        const auto running = std::exchange(fillTween_, nullptr);
        running->Complete();
    }
    const QPointer<FormProgressIndicator> self(this);
    const double target = steps_ > 1 ? double(step) / double(steps_ - 1) : 0;
    auto grow = tween::To<double>([self] { return self ? self->fill_->FillAmount() : 0.0; },
                                  [self](const double& amount) {
                                      if (self) {
                                          self->fill_->SetFillAmount(amount);
                                      }
                                  },
                                  target, tween::Seconds(StepSeconds));
    // What happens as the fill starts; a fill finished at once, without frames, does it at its end.
    auto started = std::make_shared<bool>(false);
    const auto start = [self, step, started] {
        if (!self || std::exchange(*started, true)) {
            return;
        }
        if (step < self->previousStep_ && std::size_t(self->previousStep_) < self->marks_.size()) {
            self->marks_[std::size_t(self->previousStep_)]->SetStepEnabled(false);
        }
        self->ShowLabel(step);
        self->currentStep_ = step;
    };
    grow->OnPlay(start);
    grow->OnComplete([self, step, start] {
        start();
        if (self && step >= 0 && std::size_t(step) < self->marks_.size() && self->marks_[std::size_t(step)]) {
            self->marks_[std::size_t(step)]->SetStepEnabled(true);
        }
    });
    fillTween_ = grow;
    (void)AsyncUtils::Play(grow, running_);
    if (step >= 0 && std::size_t(step) < marks_.size() && marks_[std::size_t(step)] && labelHome_) {
        // The place under the mark is read on every frame of the move: the marks may still be
        // laid out anew while it runs, as when a form goes straight on before its first frame.
        const QPointF from = stepLabel_->Object()->AnchoredPosition();
        if (labelTween_) {
            labelTween_->Kill();
        }
        labelStep_ = std::size_t(step);
        auto move = tween::To<double>([] { return 0.0; },
                                      [self, from, step](const double& t) {
                                          if (self) {
                                              const QPointF to(self->LabelX(step), self->labelHome_->y());
                                              self->stepLabel_->Object()->SetAnchoredPosition(from + (to - from) * t);
                                          }
                                      },
                                      1.0, tween::Seconds(StepSeconds));
        labelTween_ = move;
        (void)AsyncUtils::Play(move, running_);
    }
}

}  // namespace varnholm
