// The lobby connected with the tournament page open on one tournament; its data-set answers are
// made by small builders.
#pragma once

#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "session/RegisteredGamesController.h"
#include "tests/tournaments/TournamentListFixture.h"
#include "tournaments/page/LobbyperController.h"

#include <string>
#include <vector>

namespace testtournaments {

class TournamentPageFixture : public TournamentListFixture {
protected:
    static constexpr int32_t kGame = 1;

    LobbyperController* page() const { return lobby->bigLobbyView->getComponent<LobbyperController>(); }
    CommonUiPopup* box() const { return CommonUiPopup::popup; }
    CommonUiZephraRegisterPopup* sheet() const { return CommonUiZephraRegisterPopup::zephraRegisterPopup; }
    RegisteredGamesController* tracker() const { return RegisteredGamesController::rgames; }
    std::string boxText() const { return box()->bodyText() != nullptr ? box()->bodyText()->text() : std::string(); }

    // The balance every later fetch answers (queued answers are used in order, so the earlier
    // ones are dropped first).
    void answerBalance(int64_t cash, int64_t dollars)
    {
        http.clearAnswers();
        http.answer("GET", std::string(kApiHost) + "/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        http.answer("POST", std::string(kApiHost) + "/frontend/logout", engine::FakeHttpClient::Answer::ok("{}"));
        backEnd.answer("GET", "/frontend/balance",
            engine::FakeHttpClient::Answer::ok(R"({"real": {"value": )" + std::to_string(cash)
                + R"(}, "tournamentDollars": {"value": )" + std::to_string(dollars) + R"(}, "play": {"value": 0}})"));
    }

    // Opens the page of the game as a list row would.
    void openPage(int32_t game = kGame, const std::string& playType = "Scheduled")
    {
        state->selectedBigLobbyGameNumber = game;
        state->selectedBigLobbyTournamentType = playType;
        lobby->OnClickBigLobby();
        runner.frames(1);
    }

    // Leaves the page for the home view, which hides it.
    void leavePage()
    {
        lobby->setActiveView(LobbyMenu::Intro);
        runner.frames(1);
    }

    // A "DataSetResult" of the classes with the elements keyed as given.
    static engine::Json dataSet(const std::string& classes, const engine::Json& elements)
    {
        engine::Json payload = engine::Json::object();
        payload.set("classes", engine::Json::parse(classes));
        payload.set("elements", elements);
        engine::Json packet = engine::Json::parse(R"({"header": {"type": "DataSetResult"}})");
        packet.set("payload", payload);
        return packet;
    }

    static engine::Json keyed(const engine::Json& element)
    {
        engine::Json elements = engine::Json::object();
        elements.set(element["gameNumber"].asString(), element);
        return elements;
    }

    void answerGame(const engine::Json& element)
    {
        deliver(dataSet(R"(["games", "tournament", "scheduled", ")" + element["gameNumber"].asString() + R"("])", keyed(element)));
    }
    void answerDetails(const std::string& details)
    {
        engine::Json element = engine::Json::parse(details);
        element.set("gameNumber", page()->gameNumber);
        deliver(dataSet(R"(["game-details", "tournament", "scheduled"])", keyed(element)));
        runner.frames(3);
    }
    // `count` levels whose big blind is 200 times the level (in hundredths), with an ante from
    // level 4.
    void answerLevels(int count)
    {
        engine::Json levels = engine::Json::object();
        for (int level = 1; level <= count; ++level) {
            engine::Json row = engine::Json::object();
            row.set("smallBlind", 100 * level);
            row.set("bigBlind", 200 * level);
            if (level >= 4) {
                row.set("ante", 25 * level);
            }
            row.set("ordinal", level);
            row.set("matchRound", 1);
            row.set("interval", 10);
            levels.set(std::to_string(level), row);
        }
        deliver(dataSet(R"(["levels", "tournament", "scheduled", "1"])", levels));
    }
    void answer(const std::string& type, const std::string& payload)
    {
        deliver(engine::Json::parse(R"({"header": {"type": ")" + type + R"("}, "payload": )" + payload + "}"));
        runner.frames(2);
    }
    void answerRegisteredGames(const std::string& elements = "[]")
    {
        bridge->callback_socketMessage(R"({"header": {"type": "RegisteredGames"}, "payload": {"elements": )" + elements + "}}");
        runner.frames(2);
    }

    // The classes of each "DataSet" query sent, in order.
    std::vector<std::string> dataSetClasses() const
    {
        std::vector<std::string> classes;
        for (const testsupport::SentPacket& packet : sent.sentOf("DataSet")) {
            classes.push_back(packet.payload["classes"][0].asString());
        }
        return classes;
    }
    engine::Json lastSent(const std::string& type) const
    {
        const auto packets = sent.sentOf(type);
        return packets.empty() ? engine::Json() : packets.back().payload;
    }
    static bool shown(const engine::Node* node) { return node != nullptr && node->activeSelf(); }
};

} // namespace testtournaments
