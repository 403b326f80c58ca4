#pragma once

#include "ui/pickers/ItemScrollerView.h"

namespace varnholm {

/// Formats a number as a wheel's format string says: "0#" gives at least two digits, "#" the plain number.
QString FormatWheelNumber(int number, const QString& numberFormat);

/// A looping wheel of whole numbers from a minimum to a maximum in steps.
class NumberScrollerView : public ItemScrollerView<int> {
    Q_OBJECT

public:
    /// The wheel starts on the value nearest to `defaultNumber` (the earlier one on a tie).
    void Init(int minNumber, int maxNumber, int defaultNumber, int stepSize, const QString& numberFormat,
              bool loopLargeNumbers = false, int minVisibleNumber = 0, int maxVisibleNumber = 0,
              ColorGetter colorGetter = {});
};

}  // namespace varnholm
