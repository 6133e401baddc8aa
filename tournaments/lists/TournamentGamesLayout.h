// Node names of the tournament list view and its rows, shared by their builder, their controllers
// and tests.
#pragma once

#include <string_view>

namespace tournament_layout {

// Under the tournament list view.
inline constexpr std::string_view kFilterBar = "FilterBar";
inline constexpr std::string_view kPlayNow = "FilterBar/PlayNow";
inline constexpr std::string_view kStakesBar = "FilterBar/StakesBar";
inline constexpr std::string_view kStateBar = "FilterBar/StateBar";
inline constexpr std::string_view kDisplayBar = "FilterBar/DisplayBar";
inline constexpr std::string_view kStakesChipNames[] = {"High", "Medium", "Low", "Micro", "Freeroll"};
inline constexpr std::string_view kStateChipNames[] = {"LateReg", "Registering", "Announced", "Running", "Finished"};
inline constexpr std::string_view kTableBody = "TableBody";
inline constexpr std::string_view kScrollRect = "TableBody/ScrollRect";
inline constexpr std::string_view kContents = "TableBody/ScrollRect/Contents";

// Rows, under the contents.
inline constexpr std::string_view kRow = "Row";
inline constexpr float kRowHeight = 160;

} // namespace tournament_layout
