/*
 * Builds a wheel's numbers with NumberWheel, picks the start among them and leaves the scrolling
 * to the base class.
 */
#include "ui/pickers/NumberScrollerView.h"

#include "ui/pickers/NumberWheel.h"

namespace varnholm {

QString FormatWheelNumber(int number, const QString& numberFormat) {
    // The width is one more than the count of zeros: "0#" has one, so 7 becomes "07", while "#"
    // has none and gives "7".
    const int digits = static_cast<int>(numberFormat.count(QLatin1Char('0'))) + 1;
    const int width = numberFormat.contains(QLatin1Char('0')) ? digits : 0;
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

void NumberScrollerView::Init(int minNumber, int maxNumber, int defaultNumber, int stepSize,
                              const QString& numberFormat, bool loopLargeNumbers, int minVisibleNumber,
                              int maxVisibleNumber, ColorGetter colorGetter) {
    std::vector<int> values =
        NumberWheel::Values(minNumber, maxNumber, stepSize, loopLargeNumbers, minVisibleNumber, maxVisibleNumber);
    // Steps of 5 from 0 to 55 with a default of 13 start on 15. An empty list has no element to
    // index, so it starts from 0.
    const int start = values.empty() ? 0 : values[NumberWheel::NearestIndex(values, defaultNumber)];
    ItemScrollerView<int>::Init(
        std::move(values), start, true, [numberFormat](const int& n) { return FormatWheelNumber(n, numberFormat); },
        std::move(colorGetter));
}

}  // namespace varnholm
