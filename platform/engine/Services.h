// The engine's registry of services: one typed slot per service, owned by the engine.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class AppFolder;
class AudioClips;
class AudioMixer;
class BrowserOpener;
class DeviceInfo;
class DisplaySettings;
class Engine;
class EventSystem;
class Haptics;
class HttpClient;
class KeyValueStore;
class Keyboard;
class LocalNotifications;
class PackageInstaller;
class PackagedFiles;
class PushMessages;
class SecureStore;
class SpriteManifest;
class TweenManager;
class Vibrator;
class WebView;
struct ConnectorPageSettings;

// Every service an engine runs with lives here and dies with the engine, so two engines (two
// tests) never share one. A slot is made with its default the first time it is asked for;
// `ScopedService` replaces one for a scope and puts the previous one back.
class Services {
public:
    explicit Services(Engine& engine);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The registry of the engine constructed last that is still alive. Code that has no engine
    // at hand (static helpers) reaches its services here; without a running engine it throws
    // std::logic_error, as no service exists then.
    static Services& current();

    Engine& engine() const { return m_engine; }

    // The named services. A slot nobody set holds the desktop's own implementation, or one that
    // says the facility is unavailable (vibration, push, installing packages, ...).
    // The HTTP client the REST code sends on; null until the application or a test sets one.
    HttpClient* http();
    // A web view for the bridge: the native one with our connector page unless a test put a
    // WebViewFactory of its own in the slot.
    std::unique_ptr<WebView> createWebView();
    // The settings of the connector pages that createWebView makes.
    ConnectorPageSettings& pageSettings();
    DeviceInfo& device();
    // The on-screen keyboard as the platform reports it (the desktop has none).
    Keyboard& keyboard();
    // The application-wide display settings (background running, frame rate, sleep, rotation).
    DisplaySettings& display();
    BrowserOpener& browser();
    PackageInstaller& installer();
    PushMessages& push();
    LocalNotifications& notifications();
    Vibrator& vibrator();
    Haptics& haptics();
    SecureStore& secureStore();
    AudioMixer& audio();
    AudioClips& audioClips();
    // The packaged read-only files and the writable per-application folder with its store.
    PackagedFiles& packagedFiles();
    AppFolder& appFolder();
    KeyValueStore& keyValueStore();
    // The sprite manifest and the event system live on root nodes that survive scene loads;
    // they are made on first use. find... answers null when none was made.
    SpriteManifest& sprites();
    SpriteManifest* findSprites() const;
    EventSystem& events();
    EventSystem* findEvents() const;
    TweenManager& tweens();

    // The object of the slot, made with `makeDefault` when the slot is empty.
    template <class T>
    T& get(const std::function<std::unique_ptr<T>()>& makeDefault)
    {
        TypedSlot<T>& slot = slotOf<T>();
        if (!slot.object) {
            slot.object = makeDefault ? makeDefault() : nullptr;
        }
        return *slot.object;
    }
    // The object of the slot made with its default constructor when empty.
    template <class T>
    T& get()
    {
        return get<T>([] { return std::make_unique<T>(); });
    }
    // The object of the slot, or null when none was made.
    template <class T>
    T* find() const
    {
        auto found = m_slots.find(std::type_index(typeid(T)));
        if (found == m_slots.end() || !found->second) {
            return nullptr;
        }
        return static_cast<TypedSlot<T>*>(found->second.get())->object.get();
    }
    // Puts an object in the slot and returns the one it held (null for none).
    template <class T>
    std::unique_ptr<T> exchange(std::unique_ptr<T> object)
    {
        return std::exchange(slotOf<T>().object, std::move(object));
    }

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual void clear() = 0;
    };
    template <class T>
    struct TypedSlot : Slot {
        std::unique_ptr<T> object;
        void clear() override { object.reset(); }
    };

    template <class T>
    TypedSlot<T>& slotOf()
    {
        auto& slot = m_slots[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<TypedSlot<T>>();
            m_order.push_back(slot.get());
        }
        return *static_cast<TypedSlot<T>*>(slot.get());
    }

    Engine& m_engine;
    std::unordered_map<std::type_index, std::unique_ptr<Slot>> m_slots;
    // Slots in the order they were made; they are emptied in the reverse order.
    std::vector<Slot*> m_order;
};

// The slot of a service that is a component on a node of the engine: the component records
// itself while it lives.
template <class T>
struct ComponentSlot {
    T* component = nullptr;
};

// Replaces the service of one slot for the life of this object and then puts the previous one
// back: `ScopedService<Vibrator, RecordingVibrator> vibrator(engine.services());`.
template <class Interface, class Implementation = Interface>
class ScopedService {
public:
    template <class... Args>
    explicit ScopedService(Services& services, Args&&... args)
        : m_services(services)
    {
        auto object = std::make_unique<Implementation>(std::forward<Args>(args)...);
        m_object = object.get();
        m_previous = m_services.exchange<Interface>(std::move(object));
    }
    ~ScopedService() { m_services.exchange<Interface>(std::move(m_previous)); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Implementation* get() const { return m_object; }
    Implementation* operator->() const { return m_object; }
    Implementation& operator*() const { return *m_object; }

private:
    Services& m_services;
    Implementation* m_object = nullptr;
    std::unique_ptr<Interface> m_previous;
};

} // namespace engine
