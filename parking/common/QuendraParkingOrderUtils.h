#pragma once

#include <QDateTime>

namespace varnholm::QuendraParkingOrderUtils {

/// The parking days that pick a hall's price row: the airport-local difference, rounded up.
int CalculateParkingDays(const QDateTime& startUtc, const QDateTime& endUtc);

/// Whole days from start to end as held, rounded up.
int CeilingDays(const QDateTime& start, const QDateTime& end);

}  // namespace varnholm::QuendraParkingOrderUtils
