// The seats' own moves: the fast-fold slides between tables, the survivor-satellite discard, the
// bomb-pot dealer round and the avatar wheel.
#include "SeatedTableFixture.h"

#include "platform/ui/Image.h"
#include "table/scene/Card.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AvatarWheel.h"
#include "table/seats/DealerChip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

// Shared helpers for the seat tests. Seat 0 is treated as the user's own seat, and time passes
// only through `runner.advance`, so a check placed straight after a call sees what the call did
// synchronously.
class SeatMovesTest : public SeatedTableFixture {
protected:
    PlayerArea* seat(int32_t number) const { return seats()->player(number); }

    // Slides need both settings here: the `show-animations` preference and a `gameChannel` of 0
    // for the table under test. With the channel at 1, a move-out finishes inside the call and
    // marks no seat as moved.
    void animationsOn() const
    {
        state->preference = engine::Json::parse(R"({"general":{"game-options":{"show-animations":true}}})");
        tessary()->gameChannel = 0;
    }

    // Expected resting place worked out from `positionNum` and `maxSeat` rather than read from the
    // node, so it stays valid while the seat is displaced by a slide.
    engine::Vec2 rowPosition(int32_t number) const
    {
        return PlayView::seatPosition(seat(number)->positionNum, table()->maxSeat, -1);
    }

    // The new table's packets have named the players of seats 0, 2 and 5.
    void fillSeats() const
    {
        // A non-empty `externalId` is what makes a seat count as taken for the move-in. A move-out
        // empties these ids, so this has to run again before the next move-in that should show
        // players.
        for (int32_t number : {0, 2, 5}) {
            seat(number)->externalId = "p" + std::to_string(number);
        }
    }
};

// One full table change: out to the left, in from the right, then a second move-out cut short. The
// counters show that each call reports exactly once.
TEST_F(SeatMovesTest, FastFoldSeatsSlideOutAndInWhileTheUsersSeatStays)
{
    sendTableState(0);
    animationsOn();
    // Taken before the slide so that the user's seat can be compared exactly afterwards; its
    // neighbours travel, it must not.
    const engine::Vec2 own = seat(0)->node()->transform().localPosition;
    int out = 0;
    seats()->moveOutSeatsForRush(0, [&] { ++out; });
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(seat(2)->isMovedSeat);
    EXPECT_FALSE(seat(0)->isMovedSeat);
    // The extra 0.1 s carries the clock past the end of the slide, so the callback has run
    // whatever the frame rounding.
    runner.advance(PlayerArea::kRushSlideSeconds + 0.1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(seat(0)->node()->transform().localPosition, own);
    const engine::Vec2 left = rowPosition(2) - engine::Vec2{PlayerArea::kRushSlideDistance, 0};
    EXPECT_NEAR(seat(2)->node()->transform().localPosition.x, left.x, 1e-4);
    EXPECT_TRUE(seat(2)->externalId.empty());

    fillSeats();
    int in = 0;
    // The return value is the number of named seats, here 0, 2 and 5. The user's seat is in place
    // at once, while seat 5 starts one slide distance to the right of its place.
    EXPECT_EQ(seats()->moveInSeatsForRush(0, [&] { ++in; }), 3);
    EXPECT_EQ(seat(0)->node()->transform().localPosition, rowPosition(0));
    EXPECT_NEAR(seat(5)->node()->transform().localPosition.x, rowPosition(5).x + PlayerArea::kRushSlideDistance, 1e-4);
    // Seat 3 has no `externalId`, so the move-in hides its node instead of sliding it.
    EXPECT_FALSE(seat(3)->node()->activeSelf());
    // Half a slide must not report yet; the full slide time added next brings the total to 1.5
    // slides, past the end.
    runner.advance(PlayerArea::kRushSlideSeconds / 2);
    EXPECT_EQ(in, 0);
    runner.advance(PlayerArea::kRushSlideSeconds);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(seat(5)->node()->transform().localPosition, rowPosition(5));

    // A stopped slide lands and reports once.
    seats()->moveOutSeatsForRush(0, [&] { ++out; });
    // Stopping runs the pending callback before it returns, which takes `out` from 1 to 2. The two
    // seconds that follow would expose a second call from a slide left running.
    seats()->stopTimersAndAnimations();
    EXPECT_EQ(out, 2);
    runner.advance(2);
    EXPECT_EQ(out, 2);
}

TEST_F(SeatMovesTest, ARebuiltOrUnshownMoveInPlacesEverySeatAtOnceAndAnEmptyOneStillCallsBack)
{
    sendTableState(0);
    animationsOn();
    fillSeats();
    int in = 0;
    // The last argument marks a rebuilt table: seats are placed and the callback runs before the
    // call returns, so no time is advanced before the checks.
    EXPECT_EQ(seats()->moveInSeatsForRush(0, [&] { ++in; }, true), 3);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(seat(2)->node()->transform().localPosition, rowPosition(2));

    // With the table off the current channel the move-out skips the slide but still clears the
    // names, which is why the next move-in finds nobody.
    tessary()->gameChannel = 1;
    seats()->moveOutSeatsForRush(0, [&] { ++in; });
    EXPECT_EQ(in, 2);
    EXPECT_FALSE(seat(2)->isMovedSeat);

    // Nobody named: every seat hides, and the waiting caller still gets its call.
    EXPECT_EQ(seats()->moveInSeatsForRush(0, [&] { ++in; }), 0);
    EXPECT_EQ(in, 3);
    EXPECT_FALSE(seat(0)->node()->activeSelf());
}

// Checks the hop list as pure arithmetic over counts 1 to 9, each possible start and each dealer
// index, including -1 for no dealer.
TEST(BombPotDealerSteps, TheLastHopIsTheDealerForEveryCountStartAndDealer)
{
    for (int32_t count = 1; count <= 9; ++count) {
        for (int32_t draw = 1; draw <= 99; ++draw) {
            const int32_t start = draw % count;
            for (int32_t dealer = -1; dealer < count; ++dealer) {
                const std::vector<float> steps = PlayView::bombPotDealerSteps(count, start, dealer);
                const auto hops = static_cast<int32_t>(steps.size());
                // The limits allow `count` consecutive lengths, and exactly one of them ends on a
                // given seat, so together with the modulo check they fix the length. With count 4
                // and start 2, dealer 0 needs 51 hops and dealer 3 needs 54.
                ASSERT_GE(hops, 51);
                ASSERT_LE(hops, 50 + count);
                // A dealer of -1 makes the round end on the last index, `count - 1`.
                const int32_t expected = dealer < 0 ? count - 1 : dealer;
                // The first hop rests on `start` itself, hence the minus one: start 2 with 51 hops
                // ends on index 52 % 4 = 0.
                ASSERT_EQ((start + hops - 1) % count, expected) << count << " " << start << " " << dealer;
            }
        }
    }
    // The dealer's index equal to the base run's end gives exactly one extra step.
    EXPECT_EQ(PlayView::bombPotDealerSteps(4, 2, (50 + 2) % 4).size(), 51U);
}

TEST_F(SeatMovesTest, TheBombPotRoundRestsOnTheDealerAndEndsOnceAlsoWhenStoppedOrEmpty)
{
    sendTableState(0, -1);
    DealerChip* chip = seats()->dealerChip();
    ASSERT_NE(chip, nullptr);
    seats()->setDealer(5);
    // Seat 5's chip position is recorded by putting the dealer there. The dealer then goes back to
    // 2, so the later match with `onFive` can only come from the round moving the chip.
    const engine::Vec2 onFive = chip->node()->transform().localPosition;
    seats()->setDealer(2);
    for (int32_t draw : {1, 2, 99}) {
        // Replaces the draw for the starting seat with a fixed number, so each pass is repeatable.
        // The last one, 99, stays in force for the rounds after the loop.
        seats()->bombPotStartDraw = [draw] { return draw; };
        int ended = 0;
        seats()->startDealerRoundForBombPot(5, [&] { ++ended; });
        // The round is still running after 5 s and has ended by 6.5 s, whichever seat it started
        // from.
        runner.advance(5);
        EXPECT_EQ(ended, 0);
        runner.advance(1.5);
        EXPECT_EQ(ended, 1) << draw;
        EXPECT_EQ(chip->node()->transform().localPosition, onFive) << draw;
        seats()->setDealer(2);
    }
    int ended = 0;
    seats()->startDealerRoundForBombPot(5, [&] { ++ended; });
    runner.advance(1);
    seats()->stopTimersAndAnimations();
    EXPECT_EQ(ended, 1);
    // Seven seconds have now passed since the start, longer than a whole round, so a stopped round
    // that kept its timer would have reported again.
    runner.advance(6);
    EXPECT_EQ(ended, 1);

    // With no seat marked as taken there is nowhere for the chip to hop, and the callback must run
    // within the call so that the caller is not left waiting.
    for (int32_t number = 0; number < table()->maxSeat; ++number) {
        seat(number)->model_isSeat = false;
    }
    seats()->startDealerRoundForBombPot(5, [&] { ++ended; });
    EXPECT_EQ(ended, 2);
}

// A survivor satellite in which the user holds three cards and must give one up. The set-up order
// matters: the tournament flag comes before the deal, and the dump-card calls come after the cards
// have had a second to arrive.
class SurvivorDiscardTest : public SeatMovesTest {
protected:
    void SetUp() override
    {
        SeatMovesTest::SetUp();
        sendTableState(0);
        tournamentOf(0)->isSurvivorSates = true;
        animationsOn();
        mine()->GetCard({"As", "Kd", "Qh"}, nullptr, true);
        runner.advance(1);
        mine()->loadBorderImageForSurvivorSats();
        mine()->initPlayerAreaVariables();
        mine()->initDumpCardForSurvivalSats();
    }
    PlayerArea* mine() const { return seat(0); }
    Card* card(int32_t index) const { return mine()->playercards[static_cast<std::size_t>(index)].get(); }
    // The lookup includes inactive nodes, so a hidden border is still found; the answer is the
    // image's enabled flag.
    bool border(int32_t index) const
    {
        return card(index)->node()->find(Card::kRedBorderName, engine::Lookup::IncludeInactive)->getComponent<engine::Image>()->enabled();
    }
    // Builds the discard message as an object keyed by card index, such as {"2": "Kd"}. The tests
    // reuse the same card text for each index, so it is the key that picks the card.
    static engine::Json discard(int32_t index)
    {
        engine::Json cards = engine::Json::object();
        cards.set(std::to_string(index), "Kd");
        return cards;
    }
};

TEST_F(SurvivorDiscardTest, TheChosenCardRisesFromTheRestingHeightAndTapsAreBlockedOnceSent)
{
    const float rest = mine()->originalYCardPosForDumpCardSelectionAni;
    // The set-up already leaves the middle card chosen and raised, before any tap.
    EXPECT_EQ(mine()->selectedDumpCard, 1);
    EXPECT_FLOAT_EQ(card(1)->node()->transform().localPosition.y, rest + PlayerArea::kDumpCardRise);
    EXPECT_TRUE(border(1));
    EXPECT_FALSE(border(0));
    mine()->selectCardForSurvivorSats(2);
    EXPECT_FLOAT_EQ(card(1)->node()->transform().localPosition.y, rest);
    EXPECT_FLOAT_EQ(card(2)->node()->transform().localPosition.y, rest + PlayerArea::kDumpCardRise);
    EXPECT_TRUE(border(2));
    EXPECT_FALSE(border(1));
    // Hiding all the borders stands for the choice having been sent. The tap on card 0 that
    // follows is ignored and the selection stays at 2.
    mine()->setHiddenRedBorderWithCardIndex(PlayerArea::kHideAllRedBorders);
    mine()->selectCardForSurvivorSats(0);
    EXPECT_EQ(mine()->selectedDumpCard, 2);
    EXPECT_FALSE(border(2));
}

TEST_F(SurvivorDiscardTest, DiscardingCardZeroMovesOnlyItDownWhileCardTwoSwapsWithIt)
{
    const engine::Vec2 p0 = card(0)->worldPosition();
    const engine::Vec2 p1 = card(1)->worldPosition();
    int done = 0;
    mine()->startDiscardAnimationForSurvivorSats(discard(0), false, [&] { ++done; });
    // The test calls the completion handler itself under the animation's name; the caller's
    // callback has run by the time it returns, while the cards still need the next 0.3 s to move.
    mine()->AnimationCompleteHandler("SurvivorAni");
    EXPECT_EQ(done, 1);
    runner.advance(0.3);
    EXPECT_FLOAT_EQ(card(0)->worldPosition().x, p0.x);
    EXPECT_FLOAT_EQ(card(0)->worldPosition().y, mine()->getCardPosition(0).y);
    EXPECT_FLOAT_EQ(card(1)->worldPosition().x, p1.x);

    // Card 2 and card 0 change places and drawing orders.
    for (int32_t index = 0; index < 3; ++index) {
        // Puts the cards back in their slots, so the second discard starts from the same layout as
        // the first.
        card(index)->setCardPosition(mine()->getCardPosition(index));
    }
    const engine::Vec2 q0 = card(0)->worldPosition();
    const engine::Vec2 q2 = card(2)->worldPosition();
    const int32_t order0 = card(0)->sortingOrder();
    const int32_t order2 = card(2)->sortingOrder();
    mine()->startDiscardAnimationForSurvivorSats(discard(2), false, [&] { ++done; });
    mine()->AnimationCompleteHandler("SurvivorAni");
    runner.advance(0.3);
    EXPECT_EQ(done, 2);
    // Card 0 takes the discarded card's column at its own earlier height, and card 2 takes card
    // 0's whole position.
    EXPECT_FLOAT_EQ(card(0)->worldPosition().x, q2.x);
    EXPECT_FLOAT_EQ(card(0)->worldPosition().y, q0.y);
    EXPECT_EQ(card(2)->worldPosition(), q0);
    EXPECT_EQ(card(0)->sortingOrder(), order2);
    EXPECT_EQ(card(2)->sortingOrder(), order0);
}

// A live discard is left unfinished and a rebuilt one with no callback replaces it. The swap shows
// with no time advanced, and the first callback stays silent for the following second.
TEST_F(SurvivorDiscardTest, ARebuiltDiscardSwapsAtOnceAndNeverFiresAnEarlierLiveCallback)
{
    int live = 0;
    mine()->startDiscardAnimationForSurvivorSats(discard(1), false, [&] { ++live; });
    const engine::Vec2 p0 = card(0)->worldPosition();
    const engine::Vec2 p2 = card(2)->worldPosition();
    mine()->startDiscardAnimationForSurvivorSats(discard(2), true, nullptr);
    EXPECT_EQ(card(2)->worldPosition(), p0);
    EXPECT_EQ(card(0)->worldPosition(), p2);
    runner.advance(1);
    EXPECT_EQ(live, 0);
}

class AvatarWheelTest : public SeatMovesTest {
protected:
    void SetUp() override
    {
        SeatMovesTest::SetUp();
        sendTableState(0);
        wheel = seats()->avatarWheel();
    }
    // Pro list entries carry just the `avatar` number, coded like the others: 601 is picture 60
    // with expression 1.
    static std::vector<engine::Json> proList(std::initializer_list<int32_t> avatars)
    {
        std::vector<engine::Json> list;
        for (int32_t avatar : avatars) {
            engine::Json entry = engine::Json::object();
            entry.set("avatar", avatar);
            list.push_back(entry);
        }
        return list;
    }
    std::string centre() const { return wheel->avatar()->getComponent<engine::Image>()->sprite(); }
    AvatarWheel* wheel = nullptr;
};

TEST_F(AvatarWheelTest, AvatarNumbersDecodeToAPictureAndAnExpression)
{
    struct Case {
        int32_t number;
        int32_t picture;
        int32_t expression;
    };
    // The tens give the picture and the last digit the expression, so 23 is picture 2, expression
    // 3. Digits 7 and 0 fall back to expression 1, and 10 is a special case that selects the
    // default picture 0.
    for (const Case& item : {Case{23, 2, 3}, Case{27, 2, 1}, Case{20, 2, 1}, Case{10, 0, 1}}) {
        wheel->showAvatarWheelView(true, item.number, 0, 0, {});
        EXPECT_EQ(wheel->avatarNum, item.picture) << item.number;
        EXPECT_EQ(wheel->faceCategoryNum, item.expression) << item.number;
        EXPECT_EQ(wheel->selectedAvatarNum, item.number);
        EXPECT_TRUE(wheel->isShown());
        // The default picture has no expressions to choose from, so its face buttons are hidden.
        EXPECT_EQ(wheel->face(1)->activeSelf(), item.picture != 0) << item.number;
    }
    EXPECT_EQ(centre(), AvatarWheel::kDefaultPicture);
    wheel->showAvatarWheelView(true, 23, 0, 0, {});
    // The sprite's suffix counts from zero: expression 3 of picture 2 is `Avatar2_2`.
    EXPECT_EQ(centre(), "DynamicImg/SelectAvatar/Avatar2/Avatar2_2");
    EXPECT_FLOAT_EQ(wheel->avatar()->transform().scale.x, AvatarWheel::kCentreScale);
}

TEST_F(AvatarWheelTest, SteppingGoesRoundTheOrdinaryPicturesAndThenTheProList)
{
    // 491 is picture 49, the last ordinary one, so with no pro list a step right wraps to 0 and a
    // step left returns.
    wheel->showAvatarWheelView(true, 491, 0, 0, {});
    wheel->changeAvatar("right");
    EXPECT_EQ(wheel->avatarNum, 0);
    wheel->changeAvatar("left");
    EXPECT_EQ(wheel->avatarNum, 49);

    // With pros 601 and 702 the ring runs 49, 60, 70, 0. Stepping also resets the expression, from
    // 3 to 1 here.
    wheel->showAvatarWheelView(true, 493, 0, 0, proList({601, 702}));
    wheel->changeAvatar("right");
    EXPECT_EQ(wheel->avatarNum, 60);
    EXPECT_EQ(wheel->faceCategoryNum, 1);
    wheel->changeAvatar("right");
    EXPECT_EQ(wheel->avatarNum, 70);
    wheel->changeAvatar("right");
    EXPECT_EQ(wheel->avatarNum, 0);
    wheel->changeAvatar("left");
    EXPECT_EQ(wheel->avatarNum, 70);
    wheel->changeAvatar("left");
    wheel->changeAvatar("left");
    EXPECT_EQ(wheel->avatarNum, 49);
    // An unknown direction leaves the picture as it is.
    wheel->changeAvatar("up");
    EXPECT_EQ(wheel->avatarNum, 49);
}

TEST_F(AvatarWheelTest, TheCentreAppliesTheChosenFaceToTheSeatAndCloses)
{
    wheel->showAvatarWheelView(true, 23, 0, 0, {});
    wheel->OnFaceClicked(5);
    // The face replaces the last digit: picture 2 with face 5 gives 2 * 10 + 5 = 25. The seat
    // changes only on the centre click.
    EXPECT_EQ(wheel->selectedAvatarNum, 25);
    wheel->OnCenterFaceClicked();
    EXPECT_EQ(seat(0)->avatar, "25");
    EXPECT_FALSE(wheel->isShown());
    EXPECT_FALSE(wheel->face(1)->activeSelf());
}

TEST_F(AvatarWheelTest, AProPlayersChoiceReachesTheSeatOnlyAfterThePreferenceIsSaved)
{
    std::vector<engine::Json> profiles;
    std::function<void(bool)> pending;
    AvatarWheel::saveProfile = [&](const engine::Json& profile, std::function<void(bool)> done) {
        profiles.push_back(profile);
        done(true);
    };
    // Keeps the completion callback instead of answering, so the test can look at the seat while
    // the save is still open and then decide its result.
    AvatarWheel::savePreference = [&](const engine::Json&, std::function<void(bool)> done) { pending = std::move(done); };
    wheel->showAvatarWheelView(true, 493, 0, 0, proList({601}));
    wheel->changeAvatar("right");
    wheel->OnCenterFaceClicked();
    EXPECT_EQ(wheel->selectedAvatarNum, 601);
    // The preference is changed in memory before the save has answered; the seat's avatar still
    // waits for that answer.
    EXPECT_TRUE(state->preference["modifiedProPlayerAvatar"].asBool(false));
    EXPECT_NE(seat(0)->avatar, "601");
    ASSERT_TRUE(pending);
    pending(true);
    EXPECT_EQ(seat(0)->avatar, "601");
    ASSERT_EQ(profiles.size(), 1U);
    EXPECT_EQ(profiles[0]["avatar"].asString(), "601");

    // A failed preference save leaves the seat and the profile alone.
    state->preference.set("modifiedProPlayerAvatar", false);
    wheel->showAvatarWheelView(true, 601, 0, 0, proList({601}));
    wheel->OnFaceClicked(3);
    wheel->OnCenterFaceClicked();
    pending(false);
    EXPECT_EQ(seat(0)->avatar, "601");
    EXPECT_EQ(profiles.size(), 1U);
    // The two hooks belong to the class, not to one wheel, and capture this test's locals by
    // reference, so they must not stay set beyond it.
    AvatarWheel::saveProfile = nullptr;
    AvatarWheel::savePreference = nullptr;
}

} // namespace
} // namespace testtable
