#pragma once

namespace varnholm {

/// The dots under a long list: at most seven, the middle one standing for most of the list.
namespace ScrollPositionDots {

inline constexpr int MaximumDots = 7;

/// How many dots a list of `cellCount` cells shows.
inline int DotCount(int cellCount) {
    return cellCount < MaximumDots ? cellCount : MaximumDots;
}

/// The lit dot: the index itself near the start, the middle dot for the long stretch, and the
/// last three dots for the last three items.
inline int ActiveDot(int dataIndex, int cellCount) {
    if (dataIndex >= 4 && cellCount >= MaximumDots) {
        const int fromEnd = dataIndex + MaximumDots - cellCount;
        return fromEnd > 3 ? fromEnd : 3;
    }
    return dataIndex;
}

}  // namespace ScrollPositionDots
}  // namespace varnholm
