// The device facts instance and its defaults.
#include "platform/device/DeviceInfo.h"

namespace engine {

// Fills the device facts with fixed defaults and lets the orientation change later. reset assigns
// the fields directly and emits no signal, whereas setOrientation announces a real change through
// orientationChanged.
void DeviceInfo::reset()
{
    m_platformKind = PlatformKind::Android;
    m_model = "Desktop Linux";
    m_operatingSystem = "Android OS 13 / API-33 (desktop)";
    m_osVersion = "13";
    m_apiLevel = 33;
    m_productName = "Poker Client";
    m_applicationIdentifier = std::string(kDefaultApplicationIdentifier);
    m_screenSize = {1080, 1920};
    m_safeArea = {0, 0, 1080, 1920};
    m_orientation = ScreenOrientation::Portrait;
    m_reachability = NetworkReachability::ViaLocalArea;
}

void DeviceInfo::setOrientation(ScreenOrientation orientation)
{
    if (orientation == m_orientation) {
        return;
    }
    // Stored before the signal so that receivers reading the orientation get the new value.
    m_orientation = orientation;
    orientationChanged.emit(orientation);
}

} // namespace engine
