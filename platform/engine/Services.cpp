// The engine's service registry.
#include "platform/engine/Services.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/BrowserOpener.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Haptics.h"
#include "platform/device/Keyboard.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/PackageInstaller.h"
#include "platform/device/PushMessages.h"
#include "platform/device/UnavailableHaptics.h"
#include "platform/device/UnavailableLocalNotifications.h"
#include "platform/device/UnavailablePackageInstaller.h"
#include "platform/device/UnavailablePushMessages.h"
#include "platform/device/UnavailableVibrator.h"
#include "platform/device/Vibrator.h"
#include "platform/device/XdgBrowserOpener.h"
#include "platform/engine/DisplaySettings.h"
#include "platform/engine/Engine.h"
#include "platform/files/AppFolder.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/HttpClient.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SecureStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SpriteManifest.h"
#include "platform/webview/ConnectorPage.h"
#include "platform/webview/NativeWebView.h"
#include "platform/webview/WebView.h"

#include <stdexcept>

namespace engine {

// Keeps the services of one engine in typed slots and makes them on first request. The named
// getters wrap get, which fills an empty slot from a default, or find, which creates nothing.
// Services that are scene components go another way: their slot holds a bare pointer that the
// component itself fills in. A slot joins m_order when it is first touched, and the destructor
// empties the slots backwards along that list. A service that needs another one until its own end
// must therefore have the other's slot made first.
Services::Services(Engine& engine)
    : m_engine(engine)
{
}

Services::~Services()
{
    // Later services may use earlier ones while they go, so they go in the reverse order.
    // A service may still ask for another one while it goes; emptied slots stay in place.
    for (std::size_t index = m_order.size(); index > 0; --index) {
        m_order[index - 1]->clear();
    }
}

namespace {

template <class T>
T* findComponentService(const Services& services)
{
    // Null covers two cases: the slot was never touched, or it exists but no component is recorded
    // in it at the moment.
    const auto* slot = services.find<ComponentSlot<T>>();
    return slot != nullptr ? slot->component : nullptr;
}

} // namespace

Services& Services::current()
{
    Engine* running = Engine::current();
    if (running == nullptr) {
        throw std::logic_error("services: no engine is running");
    }
    return running->services();
}

HttpClient* Services::http()
{
    return find<HttpClient>();
}

std::unique_ptr<WebView> Services::createWebView()
{
    // A factory whose make is empty counts as no factory, and the native view is built.
    if (const WebViewFactory* factory = find<WebViewFactory>(); factory != nullptr && factory->make) {
        return factory->make();
    }
    // The page maker can run long after this call, so it holds the engine by pointer and looks up
    // the page settings when it runs. The engine must outlive the view.
    Engine* owner = &m_engine;
    auto view = std::make_unique<NativeWebView>(m_engine);
    view->registerPage(std::string(ConnectorPage::kPagePath),
        [owner]() { return std::make_unique<ConnectorPage>(*owner, owner->services().pageSettings()); });
    return view;
}

ConnectorPageSettings& Services::pageSettings()
{
    return get<ConnectorPageSettings>();
}

DeviceInfo& Services::device()
{
    return get<DeviceInfo>();
}

Keyboard& Services::keyboard()
{
    return get<Keyboard>();
}

BrowserOpener& Services::browser()
{
    // The maker runs just when the slot is empty. An implementation put in with exchange
    // beforehand is returned as it is.
    return get<BrowserOpener>([] { return std::make_unique<XdgBrowserOpener>(); });
}

PackageInstaller& Services::installer()
{
    return get<PackageInstaller>([] { return std::make_unique<UnavailablePackageInstaller>(); });
}

PushMessages& Services::push()
{
    return get<PushMessages>([] { return std::make_unique<UnavailablePushMessages>(); });
}

LocalNotifications& Services::notifications()
{
    return get<LocalNotifications>([] { return std::make_unique<UnavailableLocalNotifications>(); });
}

DisplaySettings& Services::display()
{
    return get<DisplaySettings>();
}

Vibrator& Services::vibrator()
{
    return get<Vibrator>([] { return std::make_unique<UnavailableVibrator>(); });
}

Haptics& Services::haptics()
{
    return get<Haptics>([] { return std::make_unique<UnavailableHaptics>(); });
}

SecureStore& Services::secureStore()
{
    return get<SecureStore>([] { return SecureStore::createDefault(); });
}

AudioMixer& Services::audio()
{
    return get<AudioMixer>();
}

AudioClips& Services::audioClips()
{
    return get<AudioClips>();
}

PackagedFiles& Services::packagedFiles()
{
    return get<PackagedFiles>();
}

AppFolder& Services::appFolder()
{
    return get<AppFolder>();
}

KeyValueStore& Services::keyValueStore()
{
    // The folder is fetched before get is called. get makes its slot before it runs the maker, so
    // a folder first asked for inside the maker would stand after the store in m_order and be
    // destroyed while the store still lives.
    AppFolder& folder = appFolder();
    return get<KeyValueStore>([&folder] {
        auto store = std::make_unique<KeyValueStore>();
        store->openDefault(folder);
        return store;
    });
}

namespace {

// A service that lives as a component on its own root node, which survives scene loads; the
// component records itself in its slot when it wakes.
template <class T>
T& componentService(Services& services, const char* rootName)
{
    // Later calls end here with the recorded component; without this check each call would add
    // another root node.
    if (T* existing = findComponentService<T>(services)) {
        return *existing;
    }
    Node* node = services.engine().scenes().createRoot(rootName);
    // Set before the component is added, so the component never sits on a node that a scene load
    // would remove.
    node->setSurvivesSceneLoad(true);
    return *node->addComponent<T>();
}

} // namespace

SpriteManifest& Services::sprites()
{
    return componentService<SpriteManifest>(*this, "SpriteManifest");
}

SpriteManifest* Services::findSprites() const
{
    return findComponentService<SpriteManifest>(*this);
}

EventSystem& Services::events()
{
    return componentService<EventSystem>(*this, "EventSystem");
}

EventSystem* Services::findEvents() const
{
    return findComponentService<EventSystem>(*this);
}

TweenManager& Services::tweens()
{
    Engine& owner = m_engine;
    return get<TweenManager>([&owner] { return std::make_unique<TweenManager>(owner); });
}

} // namespace engine
