// A tiny logger for the whole code base: level-prefixed lines to stderr, with a test sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

// Receives every line that passes the minimum level; the default sink writes to stderr.
using Sink = std::function<void(Level, std::string_view)>;

void debug(const std::string& message);
void info(const std::string& message);
void warn(const std::string& message);
void error(const std::string& message);
void write(Level level, std::string_view message);

// Replaces the sink (tests capture lines with it); an empty function restores stderr.
void setSink(Sink sink);
void resetSink();

// Lines below this level are dropped before they reach the sink; the default is Debug.
void setMinimumLevel(Level level);
Level minimumLevel();

std::string_view levelName(Level level);

// Every line passes through this before it reaches the sink: line breaks, tabs and the other
// C0 and C1 control characters, DEL and the Unicode line and paragraph separators are written
// as escapes ("\n", "\x1b", "\u0085", "\u2028"); everything else stays as it is.
std::string escapeControls(std::string_view message);

} // namespace engine::log
