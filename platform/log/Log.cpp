// The logger's sink, level filter and stderr writer.
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace engine::log {

namespace {

// Function-local statics so that logging from other static initialisers is safe.
Sink& currentSink()
{
    static Sink sink;
    return sink;
}

Level& currentMinimum()
{
    static Level level = Level::Debug;
    return level;
}

void writeToStderr(Level level, std::string_view message)
{
    const std::string_view name = levelName(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
}

} // namespace

std::string_view levelName(Level level)
{
    switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
    }
    return "?";
}

void write(Level level, std::string_view message)
{
    if (static_cast<int>(level) < static_cast<int>(currentMinimum()))
        return;
    const Sink& sink = currentSink();
    if (sink)
        sink(level, message);
    else
        writeToStderr(level, message);
}

void debug(const std::string& message) { write(Level::Debug, message); }
void info(const std::string& message) { write(Level::Info, message); }
void warn(const std::string& message) { write(Level::Warn, message); }
void error(const std::string& message) { write(Level::Error, message); }

void setSink(Sink sink) { currentSink() = std::move(sink); }
void resetSink() { currentSink() = nullptr; }

void setMinimumLevel(Level level) { currentMinimum() = level; }
Level minimumLevel() { return currentMinimum(); }

} // namespace engine::log
