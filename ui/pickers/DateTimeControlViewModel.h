#pragma once

#include "shell/binding/ICustomControlViewModel.h"
#include "shell/binding/TextOptions.h"

#include "platform/rx/ReactiveProperty.h"

#include <QDateTime>

#include <functional>

namespace varnholm {

/// A date and a time in airport local time under their headers, each tappable by the caller.
class DateTimeControlViewModel : public ICustomControlViewModel {
public:
    DateTimeControlViewModel(QString dateHeaderKey, QString timeHeaderKey, QDateTime defaultTime,
                             TextAlignmentOptions textAlignment)
        : DateHeaderKey(std::move(dateHeaderKey)),
          TimeHeaderKey(std::move(timeHeaderKey)),
          Date(std::move(defaultTime)),
          TextAlignment(textAlignment) {}

    rx::ReactiveProperty<QString> DateHeaderKey;
    rx::ReactiveProperty<QString> TimeHeaderKey;
    /// In UTC.
    rx::ReactiveProperty<QDateTime> Date;
    rx::ReactiveProperty<TextAlignmentOptions> TextAlignment;
    /// What a tap on the date or the time does; set by the caller after construction.
    rx::ReactiveProperty<std::function<void()>> OnDateTapped;
    rx::ReactiveProperty<std::function<void()>> OnTimeTapped;
};

}  // namespace varnholm
