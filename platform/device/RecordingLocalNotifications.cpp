// The recording local-notification facility.
#include "platform/device/RecordingLocalNotifications.h"

#include <algorithm>

namespace engine {

bool RecordingLocalNotifications::registerChannel(const NotificationChannel& channel)
{
    if (!m_available || channel.id.empty())
        return false;
    m_channels[channel.id] = channel;
    ++m_channelRegistrations;
    return true;
}

int RecordingLocalNotifications::schedule(const LocalNotification& notification, std::string_view channelId)
{
    if (!m_available)
        return kNoNotification;
    const int id = m_nextId++;
    m_scheduled.push_back({id, std::string(channelId), notification});
    return id;
}

bool RecordingLocalNotifications::cancel(int id)
{
    return std::erase_if(m_scheduled, [id](const Scheduled& entry) { return entry.id == id; }) > 0;
}

} // namespace engine
