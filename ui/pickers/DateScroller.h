#pragma once

#include "ui/pickers/ItemScrollerView.h"

#include <QDateTime>

namespace varnholm {

/// A looping wheel of consecutive days showing the day of the month, with the selected day's
/// month above it.
class DateScroller : public ItemScrollerView<QDateTime> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* monthLabel MEMBER monthLabel_ REQUIRED)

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
