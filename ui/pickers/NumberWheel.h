#pragma once

#include <cstddef>
#include <vector>

namespace varnholm {

/// The values of a number wheel and the choice of its starting value.
namespace NumberWheel {

/// min, min + step, ... up to max; with `foldIntoVisible` each value is folded into the visible span.
std::vector<int> Values(int minNumber, int maxNumber, int stepSize, bool foldIntoVisible = false,
                        int minVisibleNumber = 0, int maxVisibleNumber = 0);

/// The index of the value nearest to `number`; on a tie the earlier value wins; 0 without values.
std::size_t NearestIndex(const std::vector<int>& values, int number);

}  // namespace NumberWheel
}  // namespace varnholm
