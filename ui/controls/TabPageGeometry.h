#pragma once

namespace varnholm {

/// How the tab page follows its paged content: where it is, which tab that selects and where the bar goes.
namespace TabPageGeometry {

/// The scroll position from 0 (first page) to 1 (last page); 0 with fewer than two tabs.
double NormalisedPosition(double contentX, double contentWidth, int tabCount);

/// The tab under the scroll position, rounding halves to the even index.
int SelectedIndex(double position, int tabCount);

/// The bar's horizontal offset under the tab row.
double BarPosition(double maskWidth, double position, int tabCount);

/// The bar's width: one tab's share of the row.
double BarWidth(double maskWidth, int tabCount);

}  // namespace TabPageGeometry
}  // namespace varnholm
