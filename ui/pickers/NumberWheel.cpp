/*
 * Computes the numbers on a wheel and finds the one closest to a wanted number.
 */
#include "ui/pickers/NumberWheel.h"

#include <cstdlib>

namespace varnholm::NumberWheel {

std::vector<int> Values(int minNumber, int maxNumber, int stepSize, bool foldIntoVisible, int minVisibleNumber,
                        int maxVisibleNumber) {
    std::vector<int> values;
    // A step of zero would divide by zero below, so such input yields no values.
    if (stepSize <= 0 || maxNumber < minNumber) {
        return values;
    }
    // Integer division stops at the last full step: 0 to 59 by 15 gives 4 values, ending at 45.
    const int count = (maxNumber - minNumber) / stepSize + 1;
    const int span = maxVisibleNumber + 1 - minVisibleNumber;
    for (int k = 0; k < count; ++k) {
        int value = minNumber + k * stepSize;
        if (foldIntoVisible && span != 0) {
            // With 0 to 59 visible the span is 60, so 75 becomes 75 - 1 * 60 = 15.
            value -= ((value - minVisibleNumber) / span) * span;
        }
        values.push_back(value);
    }
    return values;
}

std::size_t NearestIndex(const std::vector<int>& values, int number) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        // The strict comparison keeps the earlier value on a tie: 15 between 10 and 20 picks 10.
        if (std::abs(values[i] - number) < std::abs(values[best] - number)) {
            best = i;
        }
    }
    return best;
}

}  // namespace varnholm::NumberWheel
