// The recording browser opener.
#include "platform/device/RecordingBrowserOpener.h"

namespace engine {

bool RecordingBrowserOpener::launch(const std::string& url)
{
    if (!m_launchSucceeds)
        return false;
    m_opened.push_back(url);
    return true;
}

} // namespace engine
