// The lobby connected and logged in, with its tournament list; game elements and data-set answers
// are made by small builders.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "tests/lobby/LobbyFixture.h"
#include "tournaments/lists/TournamentBodyRowController.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testtournaments {

// One of the accounts the packaged configuration lists as next-phase.
inline constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

class TournamentListFixture : public testlobby::LobbyFixture {
protected:
    TournamentListFixture()
    {
        engine.scenes().registerScene("GameScene", [](engine::Engine&) {});
    }

    void enterConnectedLobby()
    {
        enterLobby();
        state->internalToken = "internal-demo";
        state->externalId = "someone-else";
        bridge->isConnected = true;
        lobby->setActiveView(LobbyMenu::Intro);
        sent.clear();
        // The tests' times are counted from 2026-01-01T00:00:00Z.
        wallClock->setNowUtcMillis(1767225600000);
    }

    // A chip drawn checked.
    static bool isChecked(const engine::Node* chip)
    {
        const engine::Node* checked = chip->find("Checked", engine::Lookup::IncludeInactive);
        return checked != nullptr && checked->activeSelf();
    }

    // The types sent of the list's own requests, in order.
    std::vector<std::string> listRequests() const
    {
        std::vector<std::string> types;
        for (const std::string& type : sent.types()) {
            if (type == "OwnedTickets" || type == "DataSets" || type == "RegisteredGames" || type == "TicketUsableGames") {
                types.push_back(type);
            }
        }
        return types;
    }

    // The scheduled tab (or the sit-and-go tab) of the "All" category, as the home view opens it.
    void openScheduled()
    {
        lobby->OnClickTournamentGames();
        lobby->OnClickAll();
    }
    void openSitAndGo()
    {
        lobby->OnClickSngGames();
        lobby->OnClickAll();
    }

    TournamentGamesController* list() const { return lobby->tournamentGamesView->getComponent<TournamentGamesController>(); }
    TournamentBodyRowController* row(std::size_t index) const
    {
        return list()->tableList.at(index)->getComponent<TournamentBodyRowController>();
    }
    int rowCount() const { return static_cast<int>(list()->tableList.size()); }
    // The titles of the rows that show, in order.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> shown;
        for (engine::Node* node : list()->tableList) {
            if (node->activeSelf()) {
                shown.push_back(node->getComponent<TournamentBodyRowController>()->title->text());
            }
        }
        return shown;
    }
    bool spinning() const { return CommonUiLoading::loading != nullptr && CommonUiLoading::loading->isSpinning(); }

    static engine::Json with(engine::Json element, const std::string& extra)
    {
        const engine::Json added = engine::Json::parse(extra);
        for (const auto& [key, value] : added.members()) {
            element.set(key, value);
        }
        return element;
    }

    // A scheduled tournament of game `game` in late registration at high stakes ($109), which the
    // default chips show; its late registration ends `game` minutes from now, so a higher game
    // number sorts lower.
    static engine::Json scheduled(int64_t game, const std::string& extra = "{}")
    {
        engine::Json element = engine::Json::parse(R"({"playType": "Scheduled", "displayGroup": [], "state": "Running",
            "registrationState": "Registering", "startedTime": "2025-12-31T23:00:00Z", "levelStartedTime": "2025-12-31T23:00:00Z",
            "registeredPlayers": 120, "minRegistrationPlayers": 2, "maxRegistrationPlayers": 500, "players": 100, "seats": 9,
            "buyInMethods": {"buyIn": 10000, "buyInFee": 900, "methods": ["Cash"]}, "buyInToPayout": "RealToReal",
            "betLimitType": "No Limit", "gameType": "Holdem", "betSpeedType": "Normal", "isGuaranteed": false, "level": 4})");
        element.set("gameNumber", game);
        element.set("title", engine::Json::parse(R"({"text": "Tournament )" + std::to_string(game) + R"("})"));
        element.set("lateRegisterableDuration", 3600 + game * 60);
        const std::string hours = std::to_string(game / 60);
        const std::string minutes = std::to_string(game % 60);
        element.set("lateRegisterableExpiryTime", "2026-01-01T" + std::string(hours.size() < 2 ? "0" : "") + hours + ":"
                + std::string(minutes.size() < 2 ? "0" : "") + minutes + ":00Z");
        return with(element, extra);
    }

    // A registering six-seat sit-and-go of $109.
    static engine::Json sitAndGo(int64_t game, const std::string& extra = "{}")
    {
        engine::Json element = engine::Json::parse(R"({"playType": "SitGo", "displayGroup": [], "state": "Announced",
            "registrationState": "Registering", "registeredPlayers": 2, "minRegistrationPlayers": 6,
            "maxRegistrationPlayers": 6, "players": 2, "seats": 6, "buyInMethods": {"buyIn": 10000, "buyInFee": 900,
            "methods": ["Cash"]}, "buyInToPayout": "RealToReal", "betLimitType": "No Limit", "gameType": "Holdem",
            "betSpeedType": "Turbo", "isGuaranteed": false, "level": 1})");
        element.set("gameNumber", game);
        element.set("title", engine::Json::parse(R"({"text": "Sit )" + std::to_string(game) + R"("})"));
        return with(element, extra);
    }

    // `count` late-registration tournaments of games 1 to count.
    static std::vector<engine::Json> scheduledList(int count)
    {
        std::vector<engine::Json> elements;
        for (int game = 1; game <= count; ++game) {
            elements.push_back(scheduled(game));
        }
        return elements;
    }

    // One result of a "DataSetsResult": the classes and the whole list of elements, keyed by their
    // game numbers.
    static engine::Json result(const char* classes, const std::vector<engine::Json>& elements)
    {
        engine::Json keyed = engine::Json::object();
        for (const engine::Json& element : elements) {
            keyed.set(element["gameNumber"].asString(), element);
        }
        engine::Json entry = engine::Json::object();
        entry.set("classes", engine::Json::parse(classes));
        entry.set("totalSize", static_cast<int64_t>(elements.size()));
        entry.set("voidElements", engine::Json::array());
        entry.set("elements", keyed);
        return entry;
    }

    static engine::Json answer(std::initializer_list<engine::Json> results)
    {
        engine::Json list = engine::Json::array();
        for (const engine::Json& entry : results) {
            list.push(entry);
        }
        engine::Json payload = engine::Json::object();
        payload.set("results", list);
        engine::Json packet = engine::Json::parse(R"({"header": {"type": "DataSetsResult"}})");
        packet.set("payload", payload);
        return packet;
    }

    // The answer of the scheduled class alone (the others empty).
    static engine::Json scheduledAnswer(const std::vector<engine::Json>& elements)
    {
        return answer({result(R"(["games","tournament","scheduled"])", elements), result(R"(["games","tournament","sit-and-go"])", {}),
            result(R"(["games","zone-sit-and-go"])", {})});
    }

    void deliver(const engine::Json& packet) { lobby->onSocketMessage(packet); }

    // The "DataSets" requests sent, as their first query's "useCache".
    std::vector<bool> dataSetRequests() const
    {
        std::vector<bool> useCache;
        for (const testsupport::SentPacket& packet : sent.sentOf("DataSets")) {
            useCache.push_back(packet.payload["requests"][0]["useCache"].asBool());
        }
        return useCache;
    }
};

} // namespace testtournaments
