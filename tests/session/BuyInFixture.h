// The table scene with the real buy-in and balance handlers, the balance answered by a scripted
// back-end, the failure handler and the handlers of play replaced by recording doubles, and the
// table chosen in the lobby (cash game 100, table 7) in slot 0, bound to server channel 12.
#pragma once

#include "core/Global.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBuyInPopup.h"
#include "server/LogController.h"
#include "session/GamesApiBalance.h"
#include "session/GamesApiBuy.h"
#include "session/PreferenceDocument.h"
#include "table/controls/padViewController.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/RecordingDataSet.h"
#include "tests/support/TableSceneDoubles.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sessiontest {

using engine::Json;

// Buying and balance code runs for real, while its neighbours only record what reaches them. A
// test scripts the balance, triggers a handler and then reads the bridge, the log or the recording
// doubles.
class BuyInFixture : public testsupport::TableSceneFixture {
protected:
    // Deliberately different from slot 0, so code that confuses slot and server channel is
    // noticed.
    static constexpr int32_t kServerChannel = 12;

    // The order matters: the global state and the replacements must exist before the scene is
    // entered, the handlers can be looked up only afterwards, and the recorders are emptied once
    // the setup traffic has passed.
    BuyInFixture()
        : backEnd(engine)
    {
        state = engine.scenes().createRoot("GlobalRoot")->addComponent<Global>();
        state->gameNumber = 100;
        state->tableNumber = 7;
        reports = root->addComponent<LogController>();
        // The replacements take effect when the scene builds its components, so they have to be
        // registered before enterTableScene.
        sceneOptions.replace<GamesApi, testsupport::RecordingFailures>()
            .replace<GamesApiDataSet, testsupport::RecordingDataSet>()
            .replace<GamesApiPlay, testsupport::RecordingPlay>(&log)
            .replace<GamesApiCo, testsupport::RecordingCo>(&log)
            .replace<GamesApiTournament, testsupport::RecordingTournament>(&log);
        enterTableScene();
        // The static instances are set by entering the scene, so reading them earlier would not
        // give the handlers of this scene.
        buy = GamesApiBuy::gamesApiBuy;
        balance = GamesApiBalance::gamesApiBalance;
        // The cast yields null if the double did not take the place of the real handler.
        failures = dynamic_cast<testsupport::RecordingFailures*>(GamesApi::gamesApi);
        tournamentHandler = dynamic_cast<testsupport::RecordingTournament*>(GamesApiTournament::gamesApiTournament);
        // The first table state binds slot 0 to its server channel.
        Json snapshot = Json::object();
        snapshot.set("gameNumber", 100);
        snapshot.set("tableNumber", 7);
        deliver("TableState", kServerChannel, snapshot);
        // Drops what the binding message itself triggered, so tests see only their own calls.
        log.handled.clear();
        // What the start-up of the global state read is replaced by what the tests need.
        state->websiteConfig = Json::parse(std::string(R"({"apiHost": ")") + testsupport::FakeBackEnd::kApiHost + "\"}");
        state->internalToken = "internal-demo";
        state->preference = PreferenceDocument::defaultDocument();
        // Short texts with visible placeholders let a test check which values were filled in and
        // in what order, for example "Added %1.".
        const Json messages = Json::parse(R"({
            "GC-autotopup-insufficient-fund": "Not enough funds.",
            "GC-add-chip-nomoney-fail": "Not enough money to add chips.",
            "GC-add-chip-success": "Added %1.",
            "GC-message": "[%1]",
            "GT-success-rebuy-transaction": "%1 rebuy(s), %2 left, %3 chips for %4",
            "GT-success-addon-transaction": "Add-on: %1 chips for %2",
            "WL-not-enough-for-ftw": "Not enough for the prize.",
            "GT-fleetor-satellite-win-no-confirm": "You won %1!",
            "GT-jackpot-win": "You won %1.",
            "GT-jackpot-lose": "Better luck next time.",
            "GT-jackpot-again": "Play again?",
            "WL-interrupted": "Interrupted"
        })");
        const Json gameView = Json::parse(R"({"reenter": {"unlimited": "unlimited"},
            "atm": {"atm-info": "Paid in advance:"}, "common": {"will-be-charged": "%1 will be charged."}})");
        // Beside the packaged texts the global state has read.
        for (const auto& [key, text] : messages.members()) {
            state->langCommonMessage.set(key, text);
        }
        for (const auto& [section, entries] : gameView.members()) {
            state->langGameView.set(section, entries);
        }
        // A real-money no-limit cash table is the starting point; tests for other kinds change
        // these fields before they act.
        gameModel* table = model(0);
        table->category = "cash";
        table->mode = "real";
        table->limitType = "no";
        table->bblindAmount = 200;
        table->tableTitle = "Mistvale 7";
        table->currencyType = "USD";
        // Comes last, so that sentTexts begins empty for every test.
        bridge.clear();
    }

    // The balances the back-end answers from now on (in cents).
    void answerBalance(int64_t real, int64_t play = 0, int64_t tournamentDollars = 0, double delaySeconds = 0)
    {
        backEnd.http().clearAnswers();
        thenAnswerBalance(real, play, tournamentDollars, delaySeconds);
    }
    // One more answer after those queued; the last one repeats.
    void thenAnswerBalance(int64_t real, int64_t play = 0, int64_t tournamentDollars = 0, double delaySeconds = 0)
    {
        engine::FakeHttpClient::Answer answer = engine::FakeHttpClient::Answer::ok("{\"real\":{\"value\":"
            + std::to_string(real) + "},\"tournamentDollars\":{\"value\":" + std::to_string(tournamentDollars)
            + "},\"play\":{\"value\":" + std::to_string(play) + "}}");
        answer.delaySeconds = delaySeconds;
        backEnd.answer("GET", "/frontend/balance", answer);
    }
    // Every balance request from here on fails with 503, because the only answer left repeats.
    void refuseBalance()
    {
        backEnd.http().clearAnswers();
        thenRefuseBalance();
    }
    void thenRefuseBalance() { backEnd.answer("GET", "/frontend/balance", engine::FakeHttpClient::Answer::withStatus(503)); }
    // Counts by a part of the address, so host and query do not matter. Refused requests count
    // too, which shows whether a handler asked again or reused a balance.
    std::size_t balanceRequests() const
    {
        std::size_t count = 0;
        for (const engine::HttpRequest& request : backEnd.http().requests()) {
            count += request.url.find("/frontend/balance") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> sentTexts() const { return bridge.texts(); }

    CommonUiBuyInPopup* buyInPopupOf(int32_t slot) const { return CommonUi::ofChannel<CommonUiBuyInPopup>(slot); }
    // The slot must have a view, since it is used without a null check.
    padViewController* padOf(int32_t slot) const { return view(slot)->padView(); }

    testsupport::FakeBackEnd backEnd;
    // The recording doubles share this one log by pointer, so calls to different handlers appear
    // in their common order.
    testsupport::HandlerLog log;
    // This and the pointers below refer to components of the scene; the fixture does not delete
    // them.
    Global* state = nullptr;
    LogController* reports = nullptr;
    GamesApiBuy* buy = nullptr;
    GamesApiBalance* balance = nullptr;
    testsupport::RecordingFailures* failures = nullptr;
    testsupport::RecordingTournament* tournamentHandler = nullptr;
};

} // namespace sessiontest
