// Completion result codes of a script evaluation in a web view; only "0" means it ran.
#pragma once

#include <string_view>

namespace engine::script_result {

inline constexpr std::string_view kOk = "0";
// The text is not a call expression the page understands.
inline constexpr std::string_view kSyntaxError = "1";
// The page has no function of that name.
inline constexpr std::string_view kUnknownFunction = "2";
// The function exists but its arguments are missing, extra or of the wrong kind.
inline constexpr std::string_view kBadArguments = "3";
// No page is loaded (or it has not finished loading).
inline constexpr std::string_view kNoPage = "4";
// The page ran the call but its game-server connection is not open, so nothing was sent.
inline constexpr std::string_view kNotConnected = "5";

} // namespace engine::script_result
