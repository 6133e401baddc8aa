// The scoped log sink used by tests.
#include "platform/log/LogCapture.h"

namespace engine::log {

// Collects log lines in memory by installing a sink that captures this object's address, so the
// object must outlive its time as the sink. Captures do not nest: destroying one restores the
// default, not an earlier capture.
LogCapture::LogCapture()
{
    setSink([this](Level level, std::string_view text) { m_lines.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { resetSink(); }

bool LogCapture::contains(std::string_view text) const
{
    for (const Line& line : m_lines)
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::contains(Level level, std::string_view text) const
{
    for (const Line& line : m_lines)
        if (line.level == level && line.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace engine::log
