// The whole table of queued packet routes with the client's own handlers: every queued type's turn
// comes back exactly once and when it should, a packet without a member its handler needs passes
// the turn on, and a handler whose seats fail hands the turn back once. A new queued handler adds
// its row to `turnRows()`.
#include "session/TablePacketRoutes.h"

#include "core/Global.h"
#include "packets/GamesApiPlayerNote.h"
#include "platform/log/LogCapture.h"
#include "session/TableRoutes.h"
#include "session/TableTurn.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sessiontest {
namespace {

using engine::Json;

// The player-note handler of the scene, which keeps the turn of a sentinel packet: the sentinel
// after the packet under test is taken when that packet's turn came back, and a second sentinel
// behind it is taken only if the turn came back twice. Other note packets reach the real handler.
class SentinelNotes : public GamesApiPlayerNote {
public:
    void receiveMessage_PlayerNotes(TableTurn turn, const Json& payload) override
    {
        if (!payload.has("sentinel")) {
            GamesApiPlayerNote::receiveMessage_PlayerNotes(std::move(turn), payload);
            return;
        }
        ++taken;
        kept.push_back(std::move(turn));
    }

    int taken = 0;
    std::vector<TableTurn> kept;
};

// Seats whose drawing fails, in place of the view's own.
class FailingSeats : public PlayView {
public:
    void GetCard(int32_t, const std::vector<std::string>&, PlayerArea::CallbackGetCard, bool) override { fail(); }
    void flipCard(int32_t, const Json&, const Json&, PlayerArea::callbackFlipCard) override { fail(); }
    void setPlayersSeatState(const Json&) override { fail(); }
    void runTimerAnimation(int32_t, int32_t, const std::string&) override { fail(); }
    void runTimerAnimationForRebuy(int32_t, int32_t) override { fail(); }

private:
    [[noreturn]] static void fail() { throw std::runtime_error("the seats failed to draw"); }
};

constexpr int32_t kServerChannel = 30;
// A turn that comes back while its packet is delivered.
constexpr double kAtOnce = -1;

// One queued type with a minimal payload, and when its turn comes back: not before `heldFor`
// seconds after the packet arrived, and by `backBy`; `prepare` sets the table up first.
struct TurnRow {
    const char* type;
    const char* payload;
    double heldFor = kAtOnce;
    double backBy = kAtOnce;
    void (*prepare)(gameModel& table) = nullptr;
};

void noBetting(gameModel& table)
{
    table.limitType = "no betting";
}

void PrintTo(const TurnRow& row, std::ostream* out)
{
    *out << row.type << " " << row.payload;
}

const std::vector<TurnRow>& turnRows()
{
    static const std::vector<TurnRow> rows = {
        {"TableState", "{}", 0.35, 0.45},
        {"TableState", R"({"play": {"holeCards": []}})", 0.65, 0.75},
        {"Seat", R"({"seat": 1, "sitIn": true, "reserved": false})"},
        {"EmptySeat", R"({"seat": 1})"},
        {"TurnSeat", R"({"seats": [1], "timeout": 10})"},
        {"DealerSeat", R"({"dealerSeat": 1})"},
        {"KickOutReserved", R"({"seat": 1, "timeout": 10})"},
        {"PlayerNotes", R"({"notes": []})"},
        {"TableDeletion", "{}"},
        {"HandStart", R"({"handNumber": 5, "dealerSeat": 1})"},
        {"HoleCards", R"({"holeCards": []})", 0.45, 0.55},
        {"HoleCards", R"({"suggestion": true, "holeCards": []})", 0.45, 0.55},
        {"HoleCards", R"({"holeCards": [{"seat": 1, "cards": ["As", "Kd"]}]})", 1.35, 1.45},
        {"CardHand", "{}"},
        {"BombPotHandStart", "{}", 1.15, 1.3},
        {"BombPotWaiting", "{}"},
        {"LessThanFullStarted", "{}"},
        {"LessThanFullEnd", "{}"},
        {"BoardCards", R"({"cards": ["As", "Kd", "Qh"]})", 0.2, 0.6},
        {"Round", R"({"currentRound": "FirstBet"})"},
        {"Round", R"({"currentRound": "FirstBet"})", 4.95, 5.05, noBetting},
        {"Round", R"({"currentRound": "River"})", 0, 0.05, noBetting},
        {"PotGather", R"({"potChips": [300]})"},
        {"HandResult", "{}", 0.95, 1.1},
        {"HandResult", R"({"winnerHands": [{"seat": 1, "holeCards": ["As", "Kd"]}]})", 2.45, 2.55},
        {"HandResult", R"({"potResults": [{"winners": [{"seat": 1, "winChip": 300}]}]})", 2.35, 2.5},
        {"HandAbort", "{}", 0.95, 1.1},
        {"RequestSelection", R"({"timeout": 10, "timestamp": "77"})"},
        {"SelectionResult", "{}"},
        {"PreActions", "{}"},
        {"AnnouncingRandomBounty", R"({"randomBountyDistribution": []})"},
        {"Rankings", R"({"ranks": []})"},
        {"Bounties", R"({"bounties": []})"},
        {"LevelUp", R"({"level": 2})"},
        {"LevelUpReady", "{}"},
        {"BreakTime", "{}"},
        {"BreakTimeReady", "{}"},
        {"EventBreakTime", "{}"},
        {"EventBreakTimeReady", "{}"},
        {"AddonBreakTime", "{}"},
        {"AddonTimeReady", "{}"},
        {"Addon", "{}"},
        {"Rebuy", "{}"},
        {"Rebuy", R"({"remainedTime": 10, "seatsOnRebuy": [1]})", 0.45, 0.55},
        {"HandForHand", "{}"},
        {"HandForHandReady", "{}"},
        {"HandForHandWaiting", "{}"},
        {"TimeBasedFinish", "{}"},
        {"TimeBasedFinishReady", "{}"},
        {"ResumeGameReady", "{}"},
        {"ManagementSuspendGame", "{}"},
        {"RoundupWaiting", "{}"},
        {"FrozenPrizePool", "{}"},
        {"ZonePrize", "{}"},
        // Held while the player's registered games are counted, which here runs out at 10 s.
        {"RequestReplayConfirmation", "{}", 9.95, 10.1},
        {"DealMakingConfirmationResult", "{}"},
        {"RequestBuyChip", "{}"},
        {"BuyChipResult", "{}"},
        {"CashOutResult", "{}"},
        {"BuyPrizeResult", "{}"},
        {"OneTimeTopUpResult", "{}"},
        {"ZoneUnregisterResult", "{}"},
    };
    return rows;
}

// The client's table scene with its own handlers, slot 0's table of six seats bound to the server
// channel, and the sentinel's notes handler.
class TableRoutesFixture : public testsupport::TableSceneFixture {
protected:
    TableRoutesFixture()
    {
        Global* state = root->addComponent<Global>();
        state->setEnabled(false);
        state->gameNumber = 100;
        state->tableNumber = 7;
        sceneOptions.replace<GamesApiPlayerNote, SentinelNotes>();
        enterTableScene();
        deliver("TableState", kServerChannel, Json::parse(R"({"gameNumber": 100, "tableNumber": 7, "maxSeatCount": 6})"));
        runner.advance(1);
        notes = dynamic_cast<SentinelNotes*>(GamesApiPlayerNote::gamesApiPlayerNote);
    }

    void deliverSentinel() { deliver("PlayerNotes", kServerChannel, Json::parse(R"({"sentinel": true})")); }
    // The packet, then two sentinels behind it.
    void deliverWithSentinels(const TurnRow& row)
    {
        // A bounty list is queued only after the hand's result.
        model(0)->isGetHandResult = true;
        deliver(row.type, kServerChannel, Json::parse(row.payload));
        deliverSentinel();
        deliverSentinel();
    }
    // Lets the sentinel's turn go, so the next packet is taken.
    void releaseSentinel()
    {
        notes->kept.back().handBack();
    }
    std::size_t waiting() const { return view(0)->delayQueue.size(); }

    SentinelNotes* notes = nullptr;
};

class TurnRouteTest : public TableRoutesFixture, public ::testing::WithParamInterface<TurnRow> {};

TEST_P(TurnRouteTest, AMinimalPacketHandsItsTurnBackExactlyOnceWhenItShould)
{
    const TurnRow& row = GetParam();
    if (row.prepare != nullptr) {
        row.prepare(*model(0));
    }
    engine::log::LogCapture capture;
    deliverWithSentinels(row);
    if (row.heldFor == kAtOnce) {
        EXPECT_EQ(notes->taken, 1) << "the turn did not come back during the delivery";
    } else {
        runner.advance(row.heldFor);
        EXPECT_EQ(notes->taken, 0) << "the turn came back before " << row.heldFor << " s";
        runner.advance(row.backBy - row.heldFor);
        EXPECT_EQ(notes->taken, 1) << "the turn did not come back by " << row.backBy << " s";
    }
    // A second hand-back would have taken the second sentinel.
    runner.advance(10);
    EXPECT_EQ(notes->taken, 1);
    EXPECT_EQ(waiting(), 1U);
    EXPECT_FALSE(capture.contains(engine::log::Level::Error, "failed"));
    // It came back by the way its handler meant: not by a keeper's drop, and not by another way
    // beside it, whose second hand-back the turn context would have ignored.
    EXPECT_FALSE(capture.contains("dropped keeper"));
    EXPECT_FALSE(capture.contains("was ignored"));
}

INSTANTIATE_TEST_SUITE_P(EveryQueuedType, TurnRouteTest, ::testing::ValuesIn(turnRows()),
    [](const ::testing::TestParamInfo<TurnRow>& info) {
        return std::string(info.param.type) + "_" + std::to_string(info.index);
    });

TEST(TurnRouteTableTest, EveryQueuedTypeHasItsRowAndEveryRowIsAQueuedType)
{
    std::set<std::string_view> routed;
    for (const TableRoute* route : TablePacketRoutes::turnRoutes()) {
        routed.insert(route->type);
    }
    std::set<std::string_view> tested;
    for (const TurnRow& row : turnRows()) {
        tested.insert(row.type);
        EXPECT_TRUE(TablePacketRoutes::hasTurnHandler(row.type)) << row.type;
    }
    EXPECT_EQ(routed, tested);
}

TEST_F(TableRoutesFixture, APacketWithoutAMemberItsHandlerNeedsIsLoggedAndPassesTheTurnOn)
{
    int checked = 0;
    for (const TableRoute* route : TablePacketRoutes::turnRoutes()) {
        for (const TurnRow& row : turnRows()) {
            if (row.type != route->type) {
                continue;
            }
            for (std::string_view member : route->needs) {
                SCOPED_TRACE(std::string(row.type) + " without " + std::string(member));
                engine::log::LogCapture capture;
                Json payload = Json::parse(row.payload);
                ASSERT_TRUE(payload.has(member)) << "the minimal payload lacks a needed member";
                payload.remove(member);
                const int before = notes->taken;
                deliver(row.type, kServerChannel, payload);
                deliverSentinel();
                EXPECT_EQ(notes->taken, before + 1);
                EXPECT_TRUE(capture.contains(engine::log::Level::Warn,
                    "\"" + std::string(row.type) + "\" at slot 0 lacks its \"" + std::string(member) + "\""));
                releaseSentinel();
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 4);
}

// A handler whose seats fail, and when its turn must be back.
struct FailingRow {
    const char* type;
    const char* payload;
    double backBy;
};

void PrintTo(const FailingRow& row, std::ostream* out)
{
    *out << row.type << " " << row.payload;
}

class FailingSeatsTest : public TableRoutesFixture, public ::testing::WithParamInterface<FailingRow> {
protected:
    FailingSeatsTest()
    {
        PlayView* seats = view(0)->playerView();
        engine::Node* place = seats->node();
        place->destroyComponent(seats);
        runner.frame();
        place->addComponent<FailingSeats>();
    }
};

TEST_P(FailingSeatsTest, AHandlerWhoseSeatsFailHandsItsTurnBackOnce)
{
    const FailingRow& row = GetParam();
    ASSERT_NE(dynamic_cast<FailingSeats*>(view(0)->playerView()), nullptr);
    engine::log::LogCapture capture;
    deliverWithSentinels({row.type, row.payload});
    runner.advance(row.backBy);
    EXPECT_EQ(notes->taken, 1);
    runner.advance(10);
    EXPECT_EQ(notes->taken, 1);
    EXPECT_EQ(waiting(), 1U);
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "the seats failed to draw"));
}

INSTANTIATE_TEST_SUITE_P(DuringTheCallADealOrARoutine, FailingSeatsTest,
    ::testing::Values(FailingRow {"Seat", R"({"seat": 1, "sitIn": true, "reserved": false})", 0},
        FailingRow {"TurnSeat", R"({"seats": [1], "timeout": 10})", 0},
        FailingRow {"RequestSelection", R"({"timeout": 10, "timestamp": "77"})", 0},
        FailingRow {"Rebuy", R"({"remainedTime": 10, "seatsOnRebuy": [1]})", 0},
        FailingRow {"HoleCards", R"({"holeCards": [{"seat": 1, "cards": ["As", "Kd"]}]})", 0},
        FailingRow {"HandResult", R"({"winnerHands": [{"seat": 1, "holeCards": ["As", "Kd"]}]})", 1.6}),
    [](const ::testing::TestParamInfo<FailingRow>& info) { return std::string(info.param.type); });

} // namespace
} // namespace sessiontest
