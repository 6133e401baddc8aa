// Node names of the cash-game view, its rows and the cash filter panel, shared by their builder,
// their controllers and tests.
#pragma once

#include <string_view>

namespace cash_layout {

// Under the cash-game view.
inline constexpr std::string_view kFilterBar = "FilterBar";
inline constexpr std::string_view kStakesBar = "FilterBar/StakesBar";
inline constexpr std::string_view kChipNames[] = {"High", "Medium", "Low", "Micro"};
inline constexpr std::string_view kFilterButton = "FilterButton";
inline constexpr std::string_view kTakeMySeatButton = "TakeMySeatButton";
inline constexpr std::string_view kTableBody = "TableBody";
inline constexpr std::string_view kScrollRect = "TableBody/ScrollRect";
inline constexpr std::string_view kContents = "TableBody/ScrollRect/Contents";

// Rows, under the contents.
inline constexpr std::string_view kRow = "Row";
inline constexpr float kRowHeight = 150;

// The cash filter panel hangs from an anchor on the right edge of the screen, over its dim.
inline constexpr std::string_view kFilterDim = "CashFilterDim";
inline constexpr std::string_view kFilterAnchor = "CashFilterAnchor";
inline constexpr std::string_view kFilterApplyButton = "ApplyButton";
inline constexpr std::string_view kFilterResetButton = "FilterHeader/ResetButton";
inline constexpr std::string_view kFilterCloseButton = "FilterHeader/CloseButton";

} // namespace cash_layout
