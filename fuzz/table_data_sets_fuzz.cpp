// The table data sets and failure codes: each line of the input is a "DataSetResult" payload, a
// failure text and a jackpot rate text at once. Payloads are applied to a table scene with cash,
// tournament and jackpot tables of the games they may name; the rates must always share out the
// whole prize when they add up to one.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/time/WallClock.h"
#include "session/GamesApi.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/JackpotDealRates.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <memory>
#include <string>

namespace {

using engine::Json;

// A deal of two shares that add up to one gives the whole prize, whatever the line says it is.
void checkRates(std::string_view line)
{
    const std::optional<int32_t> multiplier = JackpotDealRates::multiplierOf(line);
    (void)multiplier;
    Json rates = Json::object();
    rates.set("1", std::string(line));
    rates.set("2", "0/1");
    JackpotDealRates::toPrizeAmounts(rates, 1001);

    Json halves = Json::object();
    halves.set("1", "1/2");
    halves.set("2", "1/2");
    const int64_t prize = static_cast<int64_t>(line.size()) * 7919 + 1;
    JackpotDealRates::toPrizeAmounts(halves, prize);
    const int64_t total = halves["1"].asInt() + halves["2"].asInt() + halves["3"].asInt();
    if (total != prize) {
        fuzz::fail("the deal amounts do not add up to the prize", halves.dump());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();

    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    fuzz::enterTableScene(engine, runner);
    GamesApiConnect* connect = GamesApiConnect::gamesApiConnect;
    if (GamesApiDataSet::gamesApiDataSet == nullptr || Tessary::tessary == nullptr) {
        fuzz::fail("the table scene has no data sets");
    }
    // Beside the cash table of game 100, a scheduled tournament and a jackpot entry of the
    // games the seeds name.
    connect->addNewChannel(300, -1, -1, false, -1, "Scheduled");
    connect->addNewChannel(9001, -1, -1, false, 0, "Jackpot");
    if (GameView* view = Tessary::tessary->viewAt(1)) {
        view->model()->category = "scheduled";
    }
    if (GameView* view = Tessary::tessary->viewAt(2)) {
        view->model()->category = "sit-and-go";
        view->tournament()->isJackpot = true;
    }

    for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
        checkRates(line);
        if (GamesApiDataSet* dataSet = GamesApiDataSet::gamesApiDataSet) {
            dataSet->receiveMessage_DataSetResult(Json::parse(line));
            dataSet->sendMessage_DataSetForGamesForStatistics(static_cast<int32_t>(line.size() % 4));
            dataSet->sendDataSetsForStatistics(static_cast<int32_t>(line.size() % 4), 1);
        }
        if (GamesApi* failures = GamesApi::gamesApi) {
            failures->receiveMessage_callback_failure(std::string(line), static_cast<int32_t>(line.size() % 5) - 1);
            failures->receiveMessage_callback_failure(Json::parse(line), 1);
        }
        runner.frame();
    }
    runner.advance(2.0);
    engine.scenes().destroyAll();
    return 0;
}
