#pragma once

#include "ui/forms/FormInputController.h"
#include "ui/pickers/DateScroller.h"
#include "ui/pickers/NumberScrollerView.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

#include <QDateTime>

namespace varnholm {

/// A date and a time picked on three wheels (day, hour, minute) between a minimum and a maximum.
/// The wheels' first values count as picked, so a user who turns only the hour books what they see.
class FormDateTimeInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::DateScroller* dateScroller MEMBER dateScroller_ REQUIRED)
    Q_PROPERTY(varnholm::NumberScrollerView* hourScroller MEMBER hourScroller_ REQUIRED)
    Q_PROPERTY(varnholm::NumberScrollerView* minuteScroller MEMBER minuteScroller_ REQUIRED)
    Q_PROPERTY(int minuteStep MEMBER minuteStep_)

public:
    /// The selected date-time.
    QVariant GetContent() const override { return selected_; }
    /// Takes a date-time as the selection; the wheels stay where they are.
    void SetContent(const QVariant& value) override;

    /// Stores the default and the bounds and selects the default.
    void Init(const QDateTime& defaultTime, const QDateTime& minTime, const QDateTime& maxTime);

    QDateTime SelectedDate() const { return selected_; }
    /// Every new selection.
    rx::Observable<QDateTime> SelectedDateAsObservable() const { return selectedChanges_.AsObservable(); }

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override;
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override { wheels_.Clear(); }
    void OnDestroying() override;

private:
    void Select(const QDateTime& time);

    DateScroller* dateScroller_ = nullptr;
    NumberScrollerView* hourScroller_ = nullptr;
    NumberScrollerView* minuteScroller_ = nullptr;
    int minuteStep_ = 1;
    QDateTime default_;
    QDateTime minimum_;
    QDateTime maximum_;
    QDateTime selected_;
    rx::Subject<QDateTime> selectedChanges_;
    rx::CompositeDisposable wheels_;
    rx::Disposable pendingDateMove_;
};

}  // namespace varnholm
