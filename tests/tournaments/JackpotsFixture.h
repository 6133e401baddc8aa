// The lobby connected and logged in with its jackpot view open: jackpot games, list answers and
// the player's registered games are made by small builders and reach the client through the
// bridge, as the connector page hands them over.
#pragma once

#include "platform/http/FakeHttpClient.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiJackpotRegisterPopup.h"
#include "tests/tournaments/TournamentListFixture.h"
#include "tournaments/lists/JackpotBodyRowController.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/WaitingToStartRow.h"

#include <string>
#include <vector>

namespace testtournaments {

class JackpotsFixture : public TournamentListFixture {
protected:
    using Type = JackpotsController::JackpotItemType;

    // The lobby on the jackpot view, its first requests forgotten.
    void openJackpots()
    {
        enterConnectedLobby();
        lobby->OnClickJackpots();
        runner.frames(1);
    }

    JackpotsController* jackpots() const { return lobby->jackpotsView->getComponent<JackpotsController>(); }

    // A packet as the connector page hands it to the bridge.
    void receive(const std::string& type, const engine::Json& payload)
    {
        engine::Json packet = engine::Json::object();
        engine::Json header = engine::Json::object();
        header.set("type", type);
        packet.set("header", header);
        packet.set("payload", payload);
        bridge->callback_socketMessage(packet.dump());
    }

    // A registering cash hold'em jackpot game of that buy-in (cents, a tenth more as the fee),
    // whose top prize is a thousand buy-ins.
    static engine::Json jackpot(int64_t game, int64_t buyIn, const std::string& extra = "{}")
    {
        engine::Json element = engine::Json::parse(R"({"playType": "SitGo", "state": "Announced",
            "registrationState": "Registering", "displayGroup": ["Lottery", "Pooled"], "gameType": "Holdem",
            "betLimitType": "No Limit", "buyInToPayout": "RealToReal", "seats": 3})");
        element.set("gameNumber", game);
        element.set("title", engine::Json::parse(R"({"text": "Jackpot )" + std::to_string(game) + R"("})"));
        engine::Json methods = engine::Json::parse(R"({"methods": ["Cash", "Tournament Dollars"]})");
        methods.set("buyIn", buyIn);
        methods.set("buyInFee", buyIn / 10);
        element.set("buyInMethods", methods);
        element.set("maxLotteryPrize", buyIn * 1000);
        return with(element, extra);
    }
    static engine::Json omaha(int64_t game, int64_t buyIn, const std::string& extra = "{}")
    {
        return with(jackpot(game, buyIn, R"({"gameType": "Omaha", "betLimitType": "Pot Limit"})"), extra);
    }

    // The payload of a "DataSetResult" of the whole sit-and-go list (or of other classes).
    static engine::Json listAnswer(
        const std::vector<engine::Json>& elements, const char* classes = R"(["games","tournament","sit-and-go"])")
    {
        engine::Json answer = result(classes, elements);
        return answer;
    }

    // A waiting jackpot entry of the player as the registered games list it.
    static engine::Json waiting(int64_t game, const char* entries, const std::string& extra = "{}")
    {
        engine::Json element = engine::Json::parse(R"({"playType": "SitGo", "redefinedPlayType": "Jackpot",
            "gameState": "Announced", "state": "Announced", "unjoiningAllowed": true, "displayGroup": ["Lottery", "Pooled"]})");
        element.set("gameNumber", game);
        element.set("title", engine::Json::parse(R"({"text": "Jackpot )" + std::to_string(game) + R"("})"));
        element.set("entryIndexes", engine::Json::parse(entries));
        return with(element, extra);
    }
    static engine::Json running(int64_t game, const char* entries)
    {
        return with(waiting(game, entries), R"({"gameState": "Running", "state": "Running", "unjoiningAllowed": false})");
    }

    void registeredGames(const std::vector<engine::Json>& elements)
    {
        engine::Json list = engine::Json::array();
        for (const engine::Json& element : elements) {
            list.push(element);
        }
        engine::Json payload = engine::Json::object();
        payload.set("elements", list);
        receive("RegisteredGames", payload);
    }

    void balanceIs(int64_t cash, int64_t tournamentDollars)
    {
        http.clearAnswers();
        backEnd.answer("GET", "/frontend/balance",
            engine::FakeHttpClient::Answer::ok(R"({"real":{"value":)" + std::to_string(cash)
                + R"(},"tournamentDollars":{"value":)" + std::to_string(tournamentDollars) + R"(},"play":{"value":0}})"));
    }

    std::vector<engine::Node*>& rowsOf(Type type) const { return jackpots()->itemsOf(type); }
    JackpotBodyRowController* rowOf(Type type, std::size_t index) const
    {
        return rowsOf(type).at(index)->getComponent<JackpotBodyRowController>();
    }
    // The game numbers bound to a category's rows, in order.
    std::vector<int64_t> gamesOf(Type type) const
    {
        std::vector<int64_t> games;
        for (engine::Node* row : rowsOf(type)) {
            games.push_back(row->getComponent<JackpotBodyRowController>()->dataSet["gameNumber"].asInt());
        }
        return games;
    }
    // How many of a category's rows show.
    int shownOf(Type type) const
    {
        int shown = 0;
        for (engine::Node* row : rowsOf(type)) {
            shown += row->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    std::vector<std::string> waitingTitles() const
    {
        std::vector<std::string> titles;
        for (engine::Node* row : jackpots()->waitingToStartInstanceList) {
            titles.push_back(row->getComponent<WaitingToStartRow>()->title->text());
        }
        return titles;
    }
};

} // namespace testtournaments
