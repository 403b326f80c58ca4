/*
 * Draws one calendar day and reports taps on it. The status decides the text colour and whether
 * the button reacts, while the picked circle and the range bar are laid over that and recolour the
 * text in turn. The bar's edges come from ComputeBar, whether the bar is animated, finished at
 * once or resized. The first and last flags are kept for the later recomputations and cleared by
 * ResetSelection.
 */
#include "ui/pickers/PickerDay.h"

#include "ui/pickers/DateTimeUtils.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

#include <QPointer>

namespace varnholm {

void PickerDay::OnCreated() {
    tap_ = button_->Clicked().Subscribe([this](const rx::Unit&) {
        // The date is checked as well as the status, so a cell without a day stays silent.
        if (Tapped && status_ == PickerDayStatus::Normal && date_.isValid()) {
            // The handler runs from a copy, so it may replace Tapped while it is running.
            const auto tapped = Tapped;
            tapped(*this);
        }
    });
    ResetSelection();
}

// A change of status overwrites the text colour, so on a day about to be picked it must come
// before SelectDay, or the picked colour is lost.
void PickerDay::SetStatus(PickerDayStatus status) {
    if (status == status_) {
        return;
    }
    status_ = status;
    switch (status) {
    case PickerDayStatus::Normal: SetTextColor(normalColor_); break;
    case PickerDayStatus::Unselectable: SetTextColor(unselectableColor_); break;
    case PickerDayStatus::OutOfMultiRange:
    case PickerDayStatus::OutOfRange: SetTextColor(outOfRangeColor_); break;
    }
    button_->SetInteractable(status == PickerDayStatus::Normal);
}

// Leaves the status alone, so a cell that was cleared also needs SetStatus with Normal before it
// takes taps.
void PickerDay::SetDate(QDate date, QDate today) {
    date_ = date;
    dayText_->SetText(QString::number(date.day()));
    todayMarker_->SetActive(date == today);
}

void PickerDay::Clear() {
    date_ = QDate();
    dayText_->SetText(QString());
    todayMarker_->SetActive(false);
    // An empty cell takes no taps until the calendar gives it a choosable day.
    SetStatus(PickerDayStatus::OutOfRange);
}

void PickerDay::SelectDay(bool instant) {
    // Lets go of an earlier animation first, so that it does not go on scaling the same parts.
    running_.Clear();
    picked_->SetActive(true);
    pickedShadow_->SetActive(true);
    SetTextColor(pickedColor_);
    if (instant) {
        picked_->SetLocalScale({1, 1});
        pickedShadow_->SetLocalScale({1, 1});
        return;
    }
    auto grow = tween::MakeSequence();
    for (scene::SceneObject* part : {picked_, pickedShadow_}) {
        // The tween may outlive the cell's parts, so both lambdas test this pointer before using
        // it.
        const scene::ScenePtr<scene::SceneObject> target(part);
        // Starts from nothing, as the tween reads its starting scale from the part.
        part->SetLocalScale({0, 0});
        auto scale = tween::To<QPointF>([target] { return target ? target->LocalScale() : QPointF(); },
                                        [target](const QPointF& value) {
                                            if (target) {
                                                target->SetLocalScale(value);
                                            }
                                        },
                                        QPointF(1, 1), tween::Seconds(0.2));
        scale->SetEase(QEasingCurve(QEasingCurve::OutExpo));
        grow->Join(scale);
    }
    (void)AsyncUtils::Play(grow, running_);
}

void PickerDay::ResetSelection() {
    firstOfRange_ = false;
    lastOfRange_ = false;
    running_.Clear();
    rangeBar_->SetActive(false);
    picked_->SetActive(false);
    pickedShadow_->SetActive(false);
    // A day with another status keeps the colour its text has now.
    SetTextColor(status_ == PickerDayStatus::Normal ? normalColor_ : dayText_->Color());
}

// Works out the edges relative to the cell's centre from world rectangles, so the row must be laid
// out first. Take seven cells 40 wide, 50 apart, in a row 340 wide. A middle day of the range in
// the third cell gets 0 to 51, one in the first cell -20 to 51, and one in the last cell 0 to 20.
PickerDay::BarGeometry PickerDay::ComputeBar(bool firstOfRange, bool lastOfRange) const {
    scene::SceneObject* row = Object()->Parent();
    const double rowLeft = row ? row->WorldRect().x : 0;
    const double rowWidth = row ? row->WorldRect().width : 0;
    const scene::CanvasRect cell = Object()->WorldRect();
    const double centre = cell.Center().x() - rowLeft;
    double spacing = cell.width;
    if (row && row->ChildCount() > 1) {
        // Measured between two neighbours so that the gap between cells is included; the cell's
        // own width serves when there is no neighbour.
        spacing = row->Child(1)->WorldRect().x - row->Child(0)->WorldRect().x;
    }
    // The 1st counts as a row start even in mid-row, so the bar also covers the empty cells before
    // it.
    const bool startsRow = Object()->SiblingIndex() == 0 || DateTimeUtils::IsFirstDayOfMonth(date_);
    const bool endsRow =
        (row && Object()->SiblingIndex() == row->ChildCount() - 1) || DateTimeUtils::IsLastDayOfMonth(date_);
    BarGeometry bar;
    // A day that opens a row or a month carries the bar back to the row's start.
    bar.left = !firstOfRange && startsRow ? -centre : 0;
    // The last day of the range stops at its own centre, under the circle.
    bar.right = lastOfRange ? 0 : (endsRow ? rowWidth - centre : spacing + BarOverlap);
    return bar;
}

void PickerDay::SetBarEdges(double left, double right) {
    // Only the horizontal offsets change; the bar keeps its height.
    rangeBar_->SetOffsets({left, rangeBar_->OffsetMin().y()}, {right, rangeBar_->OffsetMax().y()});
}

std::shared_ptr<tween::Tween> PickerDay::MakeBarAnimation(bool firstOfRange, bool lastOfRange) {
    // Kept because FinishBar and OnResized compute the bar again without being told its place in
    // the range.
    firstOfRange_ = firstOfRange;
    lastOfRange_ = lastOfRange;
    const BarGeometry bar = ComputeBar(firstOfRange, lastOfRange);
    // Both edges start at the left one, so the bar has no width until the tween moves the right
    // edge.
    SetBarEdges(bar.left, bar.left);
    rangeBar_->SetActive(false);
    const QPointer<PickerDay> self(this);
    auto grow = tween::To<double>([bar] { return bar.left; },
                                  [self, bar](const double& right) {
                                      if (self) {
                                          self->SetBarEdges(bar.left, right);
                                      }
                                  },
                                  bar.right, tween::Seconds(std::max(0.0, bar.right - bar.left) / BarSpeed));
    grow->SetEase(QEasingCurve(QEasingCurve::Linear));
    const auto show = [self] {
        if (self) {
            self->rangeBar_->SetActive(true);
            self->SetTextColor(self->pickedColor_);
        }
    };
    // A range finished at once, without frames, shows its bar all the same.
    grow->OnPlay(show);
    grow->OnComplete(show);
    return grow;
}

// Relies on the flags stored by MakeBarAnimation; while both are false the day is drawn as a
// middle piece.
void PickerDay::FinishBar() {
    const BarGeometry bar = ComputeBar(firstOfRange_, lastOfRange_);
    SetBarEdges(bar.left, bar.right);
    rangeBar_->SetActive(true);
    SetTextColor(pickedColor_);
}

void PickerDay::OnResized() {
    // A hidden bar needs no update, since its edges are computed again before it is shown.
    if (rangeBar_ && rangeBar_->IsSelfActive()) {
        const BarGeometry bar = ComputeBar(firstOfRange_, lastOfRange_);
        SetBarEdges(bar.left, bar.right);
    }
}

}  // namespace varnholm
