// Facts about the device the client runs on; all settable so tests can choose them.
#pragma once

#include "platform/signal/Signal.h"

#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android, IOS, Other };

// How the device is held; landscape-left has the top of the device on the left.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A rectangle in screen pixels, origin at the bottom left as the layout code expects.
struct SafeArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class DeviceInfo {
public:
    static constexpr std::string_view kDefaultApplicationIdentifier = "com.example.pokerclient";

    // The engine's instance is `engine.services().device()`; reset() restores the defaults below.
    DeviceInfo() { reset(); }

    // Defaults describe the phone build the client behaves as: an Android 13 device (API 33).
    void reset();

    PlatformKind platformKind() const { return m_platformKind; }
    void setPlatformKind(PlatformKind kind) { m_platformKind = kind; }
    bool isAndroid() const { return m_platformKind == PlatformKind::Android; }
    bool isIOS() const { return m_platformKind == PlatformKind::IOS; }

    const std::string& model() const { return m_model; }
    void setModel(std::string model) { m_model = std::move(model); }

    // The operating-system description as the device reports it, for example
    // "Android OS 13 / API-33 (TQ3A.230901.001/10750268)".
    const std::string& operatingSystem() const { return m_operatingSystem; }
    void setOperatingSystem(std::string description) { m_operatingSystem = std::move(description); }

    const std::string& osVersion() const { return m_osVersion; }
    void setOsVersion(std::string version) { m_osVersion = std::move(version); }

    // -1 when the level cannot be read (as on a device that hides it).
    int apiLevel() const { return m_apiLevel; }
    void setApiLevel(int level) { m_apiLevel = level; }

    const std::string& productName() const { return m_productName; }
    void setProductName(std::string name) { m_productName = std::move(name); }

    const std::string& applicationIdentifier() const { return m_applicationIdentifier; }
    void setApplicationIdentifier(std::string identifier) { m_applicationIdentifier = std::move(identifier); }

    ScreenSize screenSize() const { return m_screenSize; }
    void setScreenSize(ScreenSize size) { m_screenSize = size; }

    SafeArea safeArea() const { return m_safeArea; }
    void setSafeArea(SafeArea area) { m_safeArea = area; }

    ScreenOrientation orientation() const { return m_orientation; }
    // Emits orientationChanged when the orientation changes.
    void setOrientation(ScreenOrientation orientation);
    bool isLandscape() const
    {
        return m_orientation == ScreenOrientation::LandscapeLeft || m_orientation == ScreenOrientation::LandscapeRight;
    }
    // Whoever connects disconnects before going away; reset() keeps the connections.
    Signal<ScreenOrientation> orientationChanged;

    NetworkReachability networkReachability() const { return m_reachability; }
    void setNetworkReachability(NetworkReachability reachability) { m_reachability = reachability; }
    bool isNetworkReachable() const { return m_reachability != NetworkReachability::NotReachable; }

private:
    PlatformKind m_platformKind = PlatformKind::Android;
    std::string m_model;
    std::string m_operatingSystem;
    std::string m_osVersion;
    int m_apiLevel = -1;
    std::string m_productName;
    std::string m_applicationIdentifier;
    ScreenSize m_screenSize;
    SafeArea m_safeArea;
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
    NetworkReachability m_reachability = NetworkReachability::ViaLocalArea;
};

} // namespace engine
