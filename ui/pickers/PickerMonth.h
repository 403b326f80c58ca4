#pragma once

#include "ui/pickers/PickerDay.h"

#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/TextElement.h"

#include <QLocale>

#include <optional>
#include <vector>

namespace varnholm {

class CalendarPickerControl;

/// One month of the calendar: its name, the weekday headers and a row of seven cells per week.
class PickerMonth : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* monthLabel MEMBER monthLabel_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* weekRoot MEMBER weekRoot_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* weekdayHeaders MEMBER weekdayHeaders_ REQUIRED)
    Q_PROPERTY(QString weekTemplate MEMBER weekTemplate_)
    Q_PROPERTY(QString dayTemplate MEMBER dayTemplate_)

public:
    /// Builds the month's rows for `calendar`; `lastDate`, the last shown day when it falls in this
    /// month, ends the choosable days (the calendar itself knows its period).
    void Init(int month, int year, CalendarPickerControl& calendar, std::optional<QDate> lastDate);
    /// Empties the month for reuse: every week row goes.
    void ResetObject();

    /// The cells in display order, seven per row.
    std::vector<PickerDay*> Days() const;
    QString MonthText() const { return monthLabel_->Text(); }

private:
    widgets::TextElement* monthLabel_ = nullptr;
    scene::SceneObject* weekRoot_ = nullptr;
    scene::SceneObject* weekdayHeaders_ = nullptr;
    QString weekTemplate_ = QStringLiteral("controls/PickerWeek");
    QString dayTemplate_ = QStringLiteral("controls/PickerDay");
    std::vector<scene::ScenePtr<PickerDay>> days_;
};

}  // namespace varnholm
