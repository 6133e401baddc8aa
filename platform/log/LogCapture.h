// A scoped log sink that collects lines, for tests that check what was logged.
#pragma once

#include "platform/log/Log.h"

#include <string>
#include <vector>

namespace engine::log {

class LogCapture {
public:
    struct Line {
        Level level;
        std::string text;
    };

    // Installs itself as the sink; the destructor restores stderr.
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    // True when any captured line at the level (or any level when omitted) contains the text.
    bool contains(std::string_view text) const;
    bool contains(Level level, std::string_view text) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
};

} // namespace engine::log
