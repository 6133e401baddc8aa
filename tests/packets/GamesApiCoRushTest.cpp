// A fast-fold table's snapshots: the old table's seats slide out, the new table is rebuilt and its
// seats slide in, with the seat sound, and the table's next packet waits for the last seat.
#include "packets/GamesApiCo.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

class GamesApiCoRushTest : public testtable::SeatedTableFixture {
protected:
    GamesApiCoRushTest() { engine.services().audioClips().setClip("Audio/Default/FleetorSeat", 1.0); }

    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        table()->category = std::string(inc_mode::CATEGORY_RUSH);
        state->preference = Json::parse(R"({"general":{"game-options":{"show-animations":true}}})");
        tessary()->gameChannel = 0;
    }

    // A snapshot of a new table of the pool with the user on `mySeat` and players on `others`.
    static Json poolTable(int32_t tableNumber, int32_t mySeat, std::initializer_list<int32_t> others)
    {
        Json payload = Json::object();
        payload.set("tableNumber", tableNumber);
        payload.set("maxSeatCount", 6);
        payload.set("mySeat", mySeat);
        payload.set("isParticipant", true);
        Json sitters = Json::array();
        sitters.push(sitter(mySeat, kUser, 5000));
        for (const int32_t seat : others) {
            sitters.push(sitter(seat, "ext-2" + std::to_string(seat), 4000));
        }
        payload.set("sitters", sitters);
        return payload;
    }

    bool seatSoundPlayed() const
    {
        const bool played = lib_sound::sound->isSoundPlaying(inc_mode::SOUND_FLEETOR_SEAT);
        lib_sound::sound->stopSound(inc_mode::SOUND_FLEETOR_SEAT);
        return played;
    }
    // The snapshot is followed by a packet that must wait for the seats.
    void deliverWithNext(const Json& payload)
    {
        deliver("TableState", kChannel, payload);
        deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 4})"));
        runner.frame();
    }
    bool nextHasRun() const { return view(0)->delayQueue.empty() && table()->dealerSeat == 4; }
};

TEST_F(GamesApiCoRushTest, AMoveFromAFullTableSlidesOutRebuildsSlidesInAndThenTakesTheNextPacket)
{
    // The first table: the seats come in round the user.
    deliverWithNext(poolTable(11, 1, {0, 2, 3, 4, 5}));
    EXPECT_TRUE(seatSoundPlayed());
    runner.advance(PlayerArea::kRushSlideSeconds + GamesApiCo::kSnapshotPause + 0.1);
    ASSERT_TRUE(nextHasRun());
    EXPECT_EQ(seats()->getSeatPlayerCount(), 6);
    EXPECT_EQ(table()->mySeat, 1);

    // The next table of the pool: six seats leave, the new ones come.
    table()->dealerSeat = -1;
    deliverWithNext(poolTable(12, 3, {0, 5}));
    EXPECT_TRUE(seatSoundPlayed());
    // The new table is rebuilt once the old one's seats have left.
    EXPECT_EQ(table()->mySeat, 1);
    runner.advance(PlayerArea::kRushSlideSeconds + 0.05);
    // Rebuilt: the new seats come in, with the sound again.
    EXPECT_EQ(table()->mySeat, 3);
    EXPECT_EQ(seats()->getSeatPlayerCount(), 3);
    EXPECT_TRUE(seatSoundPlayed());
    EXPECT_FALSE(nextHasRun());
    runner.advance(PlayerArea::kRushSlideSeconds);
    EXPECT_FALSE(nextHasRun());
    runner.advance(GamesApiCo::kSnapshotPause);
    EXPECT_TRUE(nextHasRun());
}

TEST_F(GamesApiCoRushTest, AloneAtTheOldTableAndAtTheNewOneTheSeatChangesAtOnceWithoutASound)
{
    deliverWithNext(poolTable(11, 1, {}));
    seatSoundPlayed();
    runner.advance(PlayerArea::kRushSlideSeconds + GamesApiCo::kSnapshotPause + 0.1);
    ASSERT_TRUE(nextHasRun());
    ASSERT_EQ(seats()->getSeatPlayerCount(), 1);

    table()->dealerSeat = -1;
    deliverWithNext(poolTable(12, 4, {}));
    EXPECT_FALSE(seatSoundPlayed());
    EXPECT_EQ(table()->mySeat, 4);
    EXPECT_EQ(seats()->getSeatPlayerCount(), 1);
    EXPECT_TRUE(seats()->getPlayerExternalId(1).empty());
    runner.advance(PlayerArea::kRushSlideSeconds + GamesApiCo::kSnapshotPause + 0.1);
    EXPECT_TRUE(nextHasRun());
}

TEST_F(GamesApiCoRushTest, ASnapshotWithoutAnyPlayerOrWithItsViewGoneStillHandsTheTurnOn)
{
    Json empty = Json::object();
    empty.set("tableNumber", 0);
    empty.set("maxSeatCount", 6);
    deliverWithNext(empty);
    runner.advance(GamesApiCo::kSnapshotPause + 0.05);
    EXPECT_TRUE(nextHasRun());

    // A table that shows players and whose view is reset while they slide out.
    deliverWithNext(poolTable(11, 1, {0, 2, 3}));
    runner.advance(PlayerArea::kRushSlideSeconds + GamesApiCo::kSnapshotPause + 0.1);
    ASSERT_TRUE(nextHasRun());
    table()->dealerSeat = -1;
    deliverWithNext(poolTable(12, 2, {5}));
    view(0)->stopTimersAndAnimations();
    runner.advance(PlayerArea::kRushSlideSeconds * 2 + GamesApiCo::kSnapshotPause + 0.1);
    EXPECT_TRUE(nextHasRun());
}

TEST_F(GamesApiCoRushTest, AFastFoldTableKeepsTheHandNumberOfAHandTheUserSitsOut)
{
    Json payload = poolTable(11, 1, {2});
    payload.set("handNumber", 501);
    deliverWithNext(payload);
    runner.advance(PlayerArea::kRushSlideSeconds + GamesApiCo::kSnapshotPause + 0.1);
    EXPECT_EQ(table()->handNumber, 501);

    payload.set("handNumber", 502);
    payload.set("isParticipant", false);
    table()->dealerSeat = -1;
    deliverWithNext(payload);
    runner.advance(PlayerArea::kRushSlideSeconds * 2 + GamesApiCo::kSnapshotPause + 0.1);
    EXPECT_EQ(table()->handNumber, 501);
    EXPECT_TRUE(nextHasRun());
}

} // namespace
