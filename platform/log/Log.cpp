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

// The length in bytes of a control character that starts at `at`, or 0: the C0 controls and DEL
// (one byte), the C1 controls (two bytes in UTF-8) and U+2028 and U+2029 (three bytes).
size_t controlLength(std::string_view text, size_t at)
{
    const auto byte = [&](size_t index) { return index < text.size() ? static_cast<unsigned char>(text[index]) : 0; };
    const unsigned char first = byte(at);
    if (first < 0x20 || first == 0x7F) {
        return 1;
    }
    if (first == 0xC2 && byte(at + 1) >= 0x80 && byte(at + 1) < 0xA0) {
        return 2;
    }
    if (first == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9)) {
        return 3;
    }
    return 0;
}

} // namespace

std::string escapeControls(std::string_view message)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(message.size() + 8);
    for (size_t i = 0; i < message.size(); ++i) {
        const size_t length = controlLength(message, i);
        const auto first = static_cast<unsigned char>(message[i]);
        if (length == 0) {
            escaped.push_back(message[i]);
        } else if (first == '\n') {
            escaped += "\\n";
        } else if (first == '\r') {
            escaped += "\\r";
        } else if (first == '\t') {
            escaped += "\\t";
        } else if (length == 1) {
            escaped += "\\x";
            escaped.push_back(kHex[first >> 4]);
            escaped.push_back(kHex[first & 0x0F]);
        } else if (length == 2) {
            const auto code = static_cast<unsigned char>(message[i + 1]);
            escaped += "\\u00";
            escaped.push_back(kHex[code >> 4]);
            escaped.push_back(kHex[code & 0x0F]);
        } else {
            escaped += message[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
        }
        i += length > 0 ? length - 1 : 0;
    }
    return escaped;
}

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
    // A line is one line: a text from outside (a server message, a name) that holds a line
    // break or a terminal control cannot forge a line of its own.
    std::string escaped;
    for (size_t i = 0; i < message.size(); ++i) {
        if (controlLength(message, i) > 0) {
            escaped = escapeControls(message);
            message = escaped;
            break;
        }
    }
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
