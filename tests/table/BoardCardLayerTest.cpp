// The board's cards: deals and their one completion, snapshots, the second board of a
// run-it-twice hand and its reveal times, rabbit cards, the stud and background tables, a reset
// during a deal, and the splash-pot layout.
#include "BoardFixture.h"

#include "platform/ui/Image.h"
#include "table/scene/RabbitCard.h"
#include "table/seats/inc_position.h"

#include <gtest/gtest.h>

#include <vector>

namespace testtable {
namespace {

// Deals cards through the board layer and steps the runner to check where cards lie, when they
// turn and when the caller is told. deal passes a callback that appends the reported count to
// completions, so a test can check the moment, the count and the number of calls together. Tests
// that call setCardArry directly choose their own callback or none, which matters because the
// second board's reveal depends on having one. Time moves only through the runner, so checks made
// before it steps see the state right after the call.
class BoardCardLayerTest : public BoardFixture {
protected:
    // Deals through the board and records its completions.
    void deal(const engine::Json& cards, const engine::Json& secondBoard, bool isUnfinished, int32_t slot = 0)
    {
        // The count reported is the board's total, not the size of this deal: a flop gives 3, the
        // single turn card after it gives 4, and a reset during a deal gives 0.
        board(slot)->setCardArry(cards, secondBoard, isUnfinished, [this](int32_t count) { completions.push_back(count); });
    }

    bool isFaceUp(int32_t place, int32_t slot = 0) const
    {
        // Judged by the picture shown, so a card still showing its back counts as face down, and
        // so does a place without a card.
        const Card* card = board(slot)->boardCard(place);
        return card != nullptr && card->shownPicture() != "cards/card_back";
    }

    std::vector<int32_t> completions;
};

TEST_F(BoardCardLayerTest, AFlopOnAnEmptyBoardFillsTheFirstThreePlacesAndCompletesOnce)
{
    deal(codes({"Qs", "Jh", "2c"}), engine::Json(), false);
    EXPECT_TRUE(isSoundPlaying(inc_mode::SOUND_SHOWCARD));
    EXPECT_EQ(board()->cardCount, 3);
    // Cards wait in reqGetCards while the deal runs; the list is empty again once the completion
    // has been called.
    EXPECT_EQ(board()->reqGetCards.size(), 3U);
    const engine::Vec2 origin = board()->node()->worldPosition();
    for (int32_t place = 0; place < 3; ++place) {
        const engine::Vec2 centre = board()->boardCard(place)->worldPosition();
        // Places are 0.68 apart and place 2 sits on the board's centre line: place 0 is at -1.36,
        // place 1 at -0.68, place 2 at 0.
        EXPECT_NEAR(centre.x, origin.x - 1.36F + 0.68F * static_cast<float>(place), 1e-4);
        EXPECT_NEAR(centre.y, origin.y + 0.5F, 1e-4);
        EXPECT_FLOAT_EQ(board()->boardCard(place)->scale().y, 0.64F);
    }
    // An index past the fifth place gets the last place's x instead of reading out of range.
    EXPECT_EQ(board()->getPosition(7).x, board()->getPosition(4).x);
    // A flop completes on its 25th frame: nothing after 24, one call after the next. Other tests
    // step 25 frames for this reason.
    runner.frames(24);
    EXPECT_TRUE(completions.empty());
    runner.frame();
    EXPECT_EQ(completions, std::vector<int32_t>{3});
    EXPECT_TRUE(board()->reqGetCards.empty());
    // The turn goes to place 3.
    deal(codes({"Tc"}), engine::Json(), false);
    runner.frames(30);
    EXPECT_EQ(completions, (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(isFaceUp(3));
}

TEST_F(BoardCardLayerTest, ASnapshotShowsItsWholeBoardAtOnceWithoutACompletion)
{
    // With isUnfinished true the cards are face up inside the call, before a frame has run, and a
    // null callback is accepted.
    board()->setCardArry(codes({"Qs", "Jh", "2c", "Tc", "7d"}), engine::Json(), true, nullptr);
    for (int32_t place = 0; place < 5; ++place) {
        EXPECT_TRUE(isFaceUp(place)) << place;
        EXPECT_FALSE(board()->boardCard(place)->isFlipping);
    }
    runner.advance(0.05);
    EXPECT_TRUE(board()->reqGetCards.empty());
}

TEST_F(BoardCardLayerTest, AnEmptyDealPlaysTheSoundAndDealsNothing)
{
    deal(engine::Json::array(), engine::Json(), false);
    EXPECT_TRUE(isSoundPlaying(inc_mode::SOUND_SHOWCARD));
    EXPECT_EQ(board()->cardCount, 0);
    // With no card to finish, the callback is not called at all, so a caller can't wait on an
    // empty deal.
    runner.advance(1);
    EXPECT_TRUE(completions.empty());
}

TEST_F(BoardCardLayerTest, ASecondBoardFromTheFlopOnShowsItsFlopAtThreeTurnAtSixAndRiverAtNineSeconds)
{
    // The second board comes as a list of boards, hence the nested array.
    const engine::Json second = engine::Json::parse(R"([["9c", "8c", "3d", "4h", "5s"]])");
    deal(codes({"Qs", "Jh", "2c", "Tc", "7d"}), second, false);
    EXPECT_TRUE(model(0)->isRunItTwiceHand);
    for (int32_t place = 0; place < 5; ++place) {
        ASSERT_NE(board()->secondBoardCard(place), nullptr);
        // The second board's cards are created with the deal but stay inactive until their street
        // is due.
        EXPECT_FALSE(board()->secondBoardCard(place)->node()->activeSelf());
        EXPECT_FLOAT_EQ(board()->secondBoardCard(place)->scale().x, 0.57F);
    }
    // Each second card is smaller than the main one (0.57 against 0.64); measured at place 2, it
    // lies 0.1 to the right and 0.4 below.
    const engine::Vec2 offset = board()->secondBoardCard(2)->worldPosition() - board()->getPosition(2);
    EXPECT_NEAR(offset.x, 0.1F, 1e-4);
    EXPECT_NEAR(offset.y, -0.4F, 1e-4);
    // The main board completes, then the second one is revealed street by street.
    runner.frames(25);
    auto shown = [this] {
        std::vector<int32_t> places;
        for (int32_t place = 0; place < 5; ++place) {
            if (board()->secondBoardCard(place)->node()->activeSelf()) {
                places.push_back(place);
            }
        }
        return places;
    };
    // The clock starts when the main board completes. The steps add up to 2.95, 3.05, 5.95, 6.05,
    // 8.95 and 9.05 seconds, so each pair brackets one reveal.
    runner.advance(2.95);
    EXPECT_TRUE(shown().empty());
    runner.advance(0.1);
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 1, 2}));
    runner.advance(2.9);
    EXPECT_EQ(shown().size(), 3U);
    runner.advance(0.1);
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 1, 2, 3}));
    runner.advance(2.9);
    EXPECT_TRUE(completions.empty());
    runner.advance(0.1);
    EXPECT_EQ(shown().size(), 5U);
    // The caller hears of the deal when the last card of the second board shows.
    EXPECT_EQ(completions, std::vector<int32_t>{5});
    EXPECT_EQ(board()->secondBoardCard(4)->myCard, "5s");
}

TEST_F(BoardCardLayerTest, ASecondBoardThatDiffersOnlyFromTheTurnMakesNoCardsWhereBothRunsAgree)
{
    deal(codes({"Qs", "Jh", "2c", "Tc", "7d"}), engine::Json::parse(R"([["Qs", "Jh", "2c", "4h", "5s"]])"), false);
    for (int32_t place = 0; place < 3; ++place) {
        // Places where both runs agree hold null, so code that walks the second board has to check
        // before using a card.
        EXPECT_EQ(board()->secondBoardCard(place), nullptr) << place;
    }
    runner.frames(25);
    // Delays count from the first street that differs: here the turn shows at 3 seconds and the
    // river at 6, not at 6 and 9.
    runner.advance(3.05);
    EXPECT_TRUE(board()->secondBoardCard(3)->node()->activeSelf());
    EXPECT_FALSE(board()->secondBoardCard(4)->node()->activeSelf());
    runner.advance(3);
    EXPECT_TRUE(board()->secondBoardCard(4)->node()->activeSelf());
    EXPECT_EQ(completions, std::vector<int32_t>{5});
}

TEST_F(BoardCardLayerTest, ASnapshotOfARunItTwiceHandRevealsItsSecondBoardWithoutDelay)
{
    // The callback does nothing, but it has to be there for the second board to be revealed.
    board()->setCardArry(codes({"Qs", "Jh", "2c", "Tc", "7d"}), engine::Json::parse(R"([["9c", "8c", "3d", "4h", "5s"]])"),
        true, [](int32_t) {});
    runner.advance(0.1);
    for (int32_t place = 0; place < 5; ++place) {
        EXPECT_TRUE(board()->secondBoardCard(place)->node()->activeSelf()) << place;
    }
    // Without a completion nothing of the second board shows.
    board()->initLayer();
    board()->setCardArry(codes({"Qs", "Jh", "2c", "Tc", "7d"}), engine::Json::parse(R"([["9c", "8c", "3d", "4h", "5s"]])"),
        true, nullptr);
    runner.advance(4);
    EXPECT_FALSE(board()->secondBoardCard(0)->node()->activeSelf());
}

TEST_F(BoardCardLayerTest, RabbitCardsAfterAFlopTakeTheLastTwoPlacesUnderTheirOverlays)
{
    setAnimations(false);
    board()->setCardArry(codes({"Qs", "Jh", "2c"}), engine::Json(), false, nullptr);
    board()->setRabbitCard(codes({"Tc", "7d"}), false);
    // Indexes count overlays from 0, not board places: after a flop, overlay 0 covers place 3 and
    // overlay 1 covers place 4.
    EXPECT_EQ(board()->rabbitCardIndexes, (std::vector<int32_t>{0, 1}));
    for (std::size_t overlay = 0; overlay < 2; ++overlay) {
        const RabbitCard* rabbit = board()->rabbitCardOverlay(overlay);
        EXPECT_TRUE(rabbit->node()->activeSelf());
        EXPECT_TRUE(rabbit->jumpingRabbitCardAnimation()->activeSelf());
        const engine::Vec2 at = rabbit->node()->worldPosition() - board()->getPosition(3 + static_cast<int32_t>(overlay));
        EXPECT_NEAR(at.length(), 0, 1e-4);
    }
    EXPECT_FALSE(board()->rabbitCardOverlay(2)->node()->activeSelf());
    // The rabbit marks on the cards are checked after a short step; places 0 to 2 belong to the
    // real flop and must stay unmarked.
    runner.advance(0.05);
    EXPECT_FALSE(board()->boardCard(2)->IsRabbitCam());
    EXPECT_TRUE(board()->boardCard(3)->IsRabbitCam());
    EXPECT_TRUE(board()->boardCard(4)->IsRabbitCam());
    // A snapshot shows them opened; the reset hides them.
    board()->initLayer();
    EXPECT_FALSE(board()->rabbitCardOverlay(0)->node()->activeSelf());
    board()->setCardArry(codes({"Qs", "Jh", "2c"}), engine::Json(), true, nullptr);
    board()->setRabbitCard(codes({"Tc"}), true);
    EXPECT_TRUE(board()->rabbitCardOverlay(0)->openRabbitCardAnimation()->activeSelf());
    EXPECT_FALSE(board()->rabbitCardOverlay(0)->jumpingRabbitCardAnimation()->activeSelf());
    // None shows nothing.
    board()->setRabbitCard(engine::Json::array(), false);
    // The empty list leaves the earlier index in place, so the size is still 1 from the "Tc" call.
    EXPECT_EQ(board()->rabbitCardIndexes.size(), 1U);
}

TEST_F(BoardCardLayerTest, AnEightSeatStudTableDealsToTheCentrePlace)
{
    model(0)->gameType = "7stud";
    model(0)->maxSeat = 8;
    board()->setCardArry(codes({"Qs"}), engine::Json(), true, nullptr);
    // The card is stored at index 0 but lies at the position of place 2, the middle of the board.
    const engine::Vec2 at = board()->boardCard(0)->worldPosition() - board()->getPosition(2);
    EXPECT_NEAR(at.length(), 0, 1e-4);
    board()->setHiddenBoardCardBgForStud();
    // The lookup must include inactive nodes, since the group is expected to be hidden by now.
    EXPECT_FALSE(board()->node()->find(BoardCardLayer::kCardBgGroup, engine::Lookup::IncludeInactive)->activeSelf());
}

TEST_F(BoardCardLayerTest, ATableInTheBackgroundShowsItsCardsWithoutTurning)
{
    // Slot 1 is not the table shown, so its cards are face up straight away and the completion
    // arrives within 0.02 seconds instead of 25 frames.
    deal(codes({"Qs", "Jh", "2c"}), engine::Json(), false, 1);
    EXPECT_TRUE(isFaceUp(0, 1));
    EXPECT_FALSE(board(1)->boardCard(0)->isFlipping);
    runner.advance(0.02);
    EXPECT_EQ(completions, std::vector<int32_t>{3});
}

TEST_F(BoardCardLayerTest, AResetDuringADealCompletesItOnceAndLaterDealsUseTheSamePlaces)
{
    deal(codes({"Qs", "Jh", "2c"}), engine::Json(), false);
    runner.frames(5);
    // The reset comes 5 frames into a 25-frame deal. It has to call the pending callback, with 0
    // cards, or whoever waits for the deal would never hear back.
    board()->initLayer();
    EXPECT_EQ(completions, std::vector<int32_t>{0});
    EXPECT_TRUE(board()->reqGetCards.empty());
    EXPECT_EQ(board()->cardCount, 0);
    // 40 frames outlast the interrupted deal, so a leftover timer would show up here as a second
    // completion.
    runner.frames(40);
    EXPECT_EQ(completions.size(), 1U);
    deal(codes({"9c", "8c", "3d"}), engine::Json(), false);
    runner.frames(25);
    EXPECT_EQ(completions, (std::vector<int32_t>{0, 3}));
    // The new card replaces the one from the interrupted deal at place 0.
    EXPECT_EQ(board()->boardCard(0)->myCard, "9c");
}

TEST_F(BoardCardLayerTest, TheSplashPotLayoutTiltsAndRaisesTheCardsAndPlaysItsChipFrames)
{
    board()->setCardArry(codes({"Qs", "Jh", "2c"}), engine::Json(), true, nullptr);
    board()->runSplashPotHandAnimation();
    ASSERT_TRUE(board()->isSplashPotEffectOn());
    // Looks the chip up afresh on each call, so the name returned is that of the frame showing
    // now.
    auto chipFrame = [this] {
        return board()->node()->find(BoardCardLayer::kSplashPotChip)->getComponent<engine::Image>()->sprite();
    };
    EXPECT_EQ(chipFrame(), "splash_pot_chip_0");
    board()->rotateBoardCardForSplashPotHandAnimation();
    runner.advance(0.45);
    for (int32_t place = 0; place < 3; ++place) {
        const auto at = static_cast<std::size_t>(place);
        // Tilt and height come from tables indexed by place; the height is an offset added to the
        // place's normal y.
        EXPECT_FLOAT_EQ(board()->boardCard(place)->rotation().z, inc_position::POS_BOARDCARD_ANGLE_FOR_SPLASHPOT[at]);
        EXPECT_NEAR(board()->boardCard(place)->worldPosition().y,
            board()->getPosition(place).y + inc_position::POS_BOARDCARD_FOR_SPLASHPOT[at], 1e-4);
    }
    runner.advance(1);
    // About 1.45 seconds in, the chip has reached frame 13.
    EXPECT_EQ(chipFrame(), "splash_pot_chip_13");
    // A card dealt meanwhile is tilted the other way before it turns, and keeps its tilt.
    board()->setCardArry(codes({"Tc"}), engine::Json(), false, nullptr);
    runner.frames(30);
    // The fourth card ends at a tilt of 5 after its turn, so turning it over must not reset the
    // rotation.
    EXPECT_FLOAT_EQ(board()->boardCard(3)->rotation().z, 5);
    board()->clearSplashPotHandAnimationObj();
    EXPECT_FALSE(board()->isSplashPotEffectOn());
}

} // namespace
} // namespace testtable
