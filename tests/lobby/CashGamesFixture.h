// The lobby connected and logged in, with its cash list and registered-games tracker; rows and
// data-set answers are made by small builders.
#pragma once

#include "lobby/BodyRowController.h"
#include "lobby/CashFilterController.h"
#include "lobby/CashGamesController.h"
#include "lobby/CashGamesLayout.h"
#include "lobby/CategoryButtonController.h"
#include "platform/ui/Image.h"
#include "session/RegisteredGamesController.h"
#include "tests/lobby/LobbyFixture.h"

#include <string>
#include <vector>

namespace testlobby {

// A test must call enterConnectedLobby before it uses the helpers that read the lobby, because the
// constructor only registers a scene.
class CashGamesFixture : public LobbyFixture {
protected:
    CashGamesFixture()
    {
        // The scene has an empty body: a join can then request its load by name without a real
        // table being built.
        engine.scenes().registerScene("GameScene", [](engine::Engine&) {});
    }

    // The balance the back-end answers from now on: real money, then play money, in cents.
    void answerBalance(int64_t real, int64_t play = 100000)
    {
        // The body is put together as text, so the amounts appear as bare numbers: 250000 stands
        // for 2500.00.
        backEnd.answer("GET", "/frontend/balance",
            engine::FakeHttpClient::Answer::ok(R"({"real": {"value": )" + std::to_string(real) + R"(}, "play": {"value": )"
                + std::to_string(play) + "}}"));
    }

    void enterConnectedLobby()
    {
        // The lobby has to be entered before the lines below, which use what it sets up. The sent
        // packets are cleared last, so that a test starts with an empty record.
        enterLobby();
        tracker = RegisteredGamesController::rgames;
        state->internalToken = "internal-demo";
        bridge->isConnected = true;
        lobby->setActiveView(LobbyMenu::Intro);
        sent.clear();
    }

    // The component is looked up on every call and not kept, so the result always belongs to the
    // current view.
    CashGamesController* list() const { return lobby->cashGamesView->getComponent<CashGamesController>(); }
    CashFilterController* panel() const { return lobby->cashFilterView->getComponent<CashFilterController>(); }
    BodyRowController* row(std::size_t index) const
    {
        // at() throws on an index past the end, so a missing row fails the test instead of reading
        // invalid memory.
        return list()->tableList.at(index)->getComponent<BodyRowController>();
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> shown;
        for (engine::Node* node : list()->tableList) {
            // Inactive nodes are passed over, so the result is what a player would see, in list
            // order, and may be shorter than tableList.
            if (node->activeSelf()) {
                shown.push_back(node->getComponent<BodyRowController>()->getTitle());
            }
        }
        return shown;
    }

    // A real-money no-limit hold'em table of 6 seats with 3 seated, game `game`, table 1.
    static engine::Json table(int64_t game, const std::string& extra = "{}")
    {
        engine::Json row = engine::Json::parse(R"({"tableNumber": 1, "betLimitType": "No Limit", "gameType": "Holdem",
            "smallBlind": 500, "bigBlind": 1000, "buyInMethods": {"min": 40000, "max": 100000, "default": 100000},
            "buyInToPayout": "RealToReal", "seats": 6, "sitters": 3, "averagePot": 12345, "flopPassRatio": 30,
            "handsPerHour": 70})");
        row.set("gameNumber", game);
        row.set("title", engine::Json::parse(R"({"text": "Table )" + std::to_string(game) + R"("})"));
        const engine::Json added = engine::Json::parse(extra);
        // The extra keys go in last and win over the defaults, the number and title included:
        // {"smallBlind": 50} turns the 500 into 50. Each value is replaced whole.
        for (const auto& [key, value] : added.members()) {
            row.set(key, value);
        }
        return row;
    }

    static engine::Json pool(int64_t game, const std::string& extra = "{}")
    {
        // Unlike a table, a pool has no tableNumber and no sitters, but a players count and a
        // displayGroup. Its buy-in range of 40000 to 100000 cents is what the entry tests
        // calculate with.
        engine::Json row = engine::Json::parse(R"({"title": {"text": "Zone"}, "displayGroup": ["Zone"], "betLimitType": "No Limit",
            "gameType": "Holdem", "smallBlind": 500, "bigBlind": 1000, "buyInMethods": {"min": 40000, "max": 100000,
            "default": 100000}, "buyInToPayout": "RealToReal", "seats": 6, "players": 40})");
        row.set("gameNumber", game);
        const engine::Json added = engine::Json::parse(extra);
        // Works as in table(): a key given in extra replaces the default.
        for (const auto& [key, value] : added.members()) {
            row.set(key, value);
        }
        return row;
    }

    // The "DataSetsResult" packet of a whole list of tables and pools.
    static engine::Json answer(const std::vector<engine::Json>& tables, const std::vector<engine::Json>& pools = {})
    {
        const auto result = [](const char* first, const char* second, const std::vector<engine::Json>& rows) {
            engine::Json elements = engine::Json::object();
            for (std::size_t index = 0; index < rows.size(); ++index) {
                // The key is the position in the vector, not the game number. An incremental
                // update that names "1" therefore means the second table passed in, and the order
                // of the arguments decides the order of the keys.
                elements.set(std::to_string(index), rows[index]);
            }
            engine::Json entry = engine::Json::object();
            entry.set("classes", engine::Json::parse(std::string(R"([")") + first + R"(", ")" + second + R"("])"));
            entry.set("totalSize", static_cast<int64_t>(rows.size()));
            // Nothing is voided here; a test that needs removals writes its own packet.
            entry.set("voidElements", engine::Json::array());
            entry.set("elements", elements);
            return entry;
        };
        engine::Json results = engine::Json::array();
        // Both results are always present, tables first, so a call without pools still sends an
        // empty pool list.
        results.push(result("tables", "cash", tables));
        results.push(result("games", "zone-cash", pools));
        engine::Json packet = engine::Json::parse(R"({"header": {"type": "DataSetsResult"}})");
        engine::Json payload = engine::Json::object();
        payload.set("results", results);
        packet.set("payload", payload);
        return packet;
    }

    // `count` tables of games 1000 + i with the same stakes.
    static std::vector<engine::Json> tables(int count)
    {
        std::vector<engine::Json> rows;
        for (int index = 0; index < count; ++index) {
            // Numbers rise with the index, so number and key sort alike: of 40 tables, 1039 has
            // the highest key and comes first.
            rows.push_back(table(1000 + index));
        }
        return rows;
    }

    // The packet enters where a message from the socket would, so the lobby's own dispatch is
    // tested along with the list.
    void deliver(const engine::Json& packet) { lobby->onSocketMessage(packet); }

    // The "DataSets" requests sent, as their first query's "useCache".
    std::vector<bool> dataSetRequests() const
    {
        std::vector<bool> useCache;
        for (const testsupport::SentPacket& packet : sent.sentOf("DataSets")) {
            // One entry per packet, in the order sent: {false, true} means a full load followed by
            // a poll. Only the first query of each packet is read.
            useCache.push_back(packet.payload["requests"][0]["useCache"].asBool());
        }
        return useCache;
    }

    // Stays null until enterConnectedLobby fills it from the shared
    // RegisteredGamesController::rgames.
    RegisteredGamesController* tracker = nullptr;
};

} // namespace testlobby
