// The table scene "GameScene": the one builder of its nodes and components.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace engine {
class Engine;
}

class CtrUI;
class GameView;
class GamesApiConnect;
class MessageController;
class MultiTableBarView;
class PokerModel;
class SocketController;
class TableInfoViewController;
class Tessary;

// The scene root carries `Tessary`, the scene's flags and every controller of the table scene
// side by side: the dispatcher with the queue's turn-taking, the channel registry and table
// requests, the table controllers, the handlers of table packets, the data sets, the
// registered-games tracker, the front-end login, the back-end clients the tables use, the
// keep-alive and version polling, the tables' error reports, the sound manager and the server
// bridge. Below it stand the main camera, the top bar, the multi-table bar and slot 0's table view
// with its own popup root.
class GameScene {
public:
    // What a caller puts in place of the scene's own components: a double is a subclass of the
    // component it stands for and is added where that component would be.
    class Options {
    public:
        // Builds Double (a subclass of Base) with the arguments in place of Base.
        template <class Base, class Double, class... Args>
        Options& replace(Args... args)
        {
            static_assert(std::is_base_of_v<Base, Double>);
            m_makers[std::type_index(typeid(Base))] = [args...](engine::Node& node) -> engine::Component* {
                return node.addComponent<Double>(args...);
            };
            return *this;
        }

        // The bridge is built but stays switched off: no web view and no connection, only its
        // send path and its record of sent packets.
        Options& withQuietBridge()
        {
            m_quietBridge = true;
            return *this;
        }

        // Used by the builder.
        template <class T>
        T* add(engine::Node& node) const
        {
            auto found = m_makers.find(std::type_index(typeid(T)));
            return found != m_makers.end() ? static_cast<T*>(found->second(node)) : node.addComponent<T>();
        }
        bool isBridgeQuiet() const { return m_quietBridge; }

    private:
        std::map<std::type_index, std::function<engine::Component*(engine::Node&)>> m_makers;
        bool m_quietBridge = false;
    };

    // What the builder made.
    struct Parts {
        engine::Node* root = nullptr;
        Tessary* tessary = nullptr;
        PokerModel* pokerModel = nullptr;
        MessageController* messages = nullptr;
        GamesApiConnect* connect = nullptr;
        CtrUI* ctrUI = nullptr;
        SocketController* bridge = nullptr;
        TableInfoViewController* tableInfoView = nullptr;
        MultiTableBarView* multiTableBar = nullptr;
        // Slot 0's table view.
        GameView* firstView = nullptr;
    };

    static constexpr std::string_view kName = "GameScene";

    // Builds the scene's nodes in the engine's active scene.
    static Parts build(engine::Engine& engine);
    static Parts build(engine::Engine& engine, const Options& options);
    // Registers "GameScene" with this builder; `onBuilt` receives the parts each time the scene
    // is built (every load and reload).
    static void registerIn(engine::Engine& engine);
    // Whether the game-server connection is up.
    static bool isGameServerConnected();
    static void registerIn(engine::Engine& engine, Options options, std::function<void(const Parts&)> onBuilt);
};
