#pragma once

#include "ui/pickers/ItemScrollerView.h"

#include <QDateTime>

namespace varnholm {

/// A looping wheel of consecutive days showing the day of the month, with the selected day's
/// month above it.
class DateScroller : public ItemScrollerView<QDateTime> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::RecyclingList* list MEMBER list_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* monthLabel MEMBER monthLabel_ REQUIRED)
    Q_PROPERTY(double cellSize MEMBER cellSize_)
    Q_PROPERTY(double fontSize MEMBER fontSize_)
    Q_PROPERTY(QString cellTemplate MEMBER cellTemplate_)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor_)
    Q_PROPERTY(QColor color MEMBER color_)

public:
    /// `days` days from the date of `min` on, at midnight; the first is selected.
    void Init(const QDateTime& min, int days, const QString& format);
    /// Selects the date part of `time`.
    void SetDate(const QDateTime& time);

protected:
    void OnValueChanged() override;

private:
    widgets::TextElement* monthLabel_ = nullptr;
};

}  // namespace varnholm
