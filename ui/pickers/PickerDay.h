#pragma once

#include "ui/pickers/CalendarSelection.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextElement.h"

#include <QColor>
#include <QDate>

#include <functional>
#include <memory>

namespace varnholm {

/// One day cell of the calendar: its number, the picked circle with its shadow, today's marker
/// and the range bar that joins it to its neighbours.
class PickerDay : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* dayText MEMBER dayText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* rangeBar MEMBER rangeBar_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* todayMarker MEMBER todayMarker_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* picked MEMBER picked_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* pickedShadow MEMBER pickedShadow_ REQUIRED)
    Q_PROPERTY(QColor outOfRangeColor MEMBER outOfRangeColor_)
    Q_PROPERTY(QColor unselectableColor MEMBER unselectableColor_)
    Q_PROPERTY(QColor pickedColor MEMBER pickedColor_)
    Q_PROPERTY(QColor normalColor MEMBER normalColor_)

public:
    /// Units per second at which the range bar grows.
    static constexpr double BarSpeed = 1000;
    /// How far a bar that runs on to the next day reaches under that day's bar, so that the two
    /// antialiased edges at a fractional position leave no pale seam between them.
    static constexpr double BarOverlap = 1;

    PickerDayStatus Status() const { return status_; }
    /// Applies the look of the status; the status it already has changes nothing.
    void SetStatus(PickerDayStatus status);

    QDate Date() const { return date_; }
    /// Shows today's marker when the date is today.
    void SetDate(QDate date, QDate today);
    /// Clears the cell: no number, no date, normal look.
    void Clear();

    /// The picked look, growing in over 0.2 s unless `instant`.
    void SelectDay(bool instant);
    /// Drops the picked look and the range bar.
    void ResetSelection();
    bool IsPicked() const { return picked_->IsSelfActive(); }

    /// Makes this day's part of the range bar, paused and hidden until the returned tween plays.
    std::shared_ptr<tween::Tween> MakeBarAnimation(bool firstOfRange, bool lastOfRange);
    /// Shows this day's part of the bar at its full length, as at the end of its animation.
    void FinishBar();
    bool IsBarShown() const { return rangeBar_->IsSelfActive(); }
    /// The bar's left and right edge, relative to the cell's centre.
    QPointF BarEdges() const { return {rangeBar_->OffsetMin().x(), rangeBar_->OffsetMax().x()}; }

    /// What a tap on the cell does.
    std::function<void(PickerDay&)> Tapped;

protected:
    void OnCreated() override;
    void OnResized() override;
    void OnDestroying() override { running_.Dispose(); }

private:
    struct BarGeometry {
        double left = 0;
        double right = 0;
    };
    BarGeometry ComputeBar(bool firstOfRange, bool lastOfRange) const;
    void SetBarEdges(double left, double right);
    void SetTextColor(const QColor& color) { dayText_->SetColor(color); }

    widgets::TextElement* dayText_ = nullptr;
    widgets::Button* button_ = nullptr;
    scene::SceneObject* rangeBar_ = nullptr;
    scene::SceneObject* todayMarker_ = nullptr;
    scene::SceneObject* picked_ = nullptr;
    scene::SceneObject* pickedShadow_ = nullptr;
    QColor outOfRangeColor_ = QColor(0xc3, 0xcc, 0xd8);
    QColor unselectableColor_ = QColor(0x9f, 0xb3, 0xc8);
    QColor pickedColor_ = Qt::white;
    QColor normalColor_ = QColor(0x0c, 0x26, 0x45);
    PickerDayStatus status_ = PickerDayStatus::Normal;
    QDate date_;
    bool firstOfRange_ = false;
    bool lastOfRange_ = false;
    rx::CompositeDisposable running_;
    rx::Disposable tap_;
};

}  // namespace varnholm
