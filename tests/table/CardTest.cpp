// The card widget: card codes, the deal and its report with and without the turning steps, the
// seat deal's flight, the turns face down, the fold-and-show moves and the tap on a rabbit card.
#include "BoardFixture.h"

#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "table/scene/RabbitCard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace testtable {
namespace {

// Deals single cards onto boards and seats and steps the runner's clock to pin down when a card
// changes its picture, its place and its report. The helpers place a card through makeCard and
// MoveCard; the tests then turn, move or tap it and read its state. Reports arrive through
// callbacks that write into vectors local to the test, so a vector has to outlive any report still
// pending. Turns are counted in frames at 7 degrees a step, flights and moves in seconds.
// Animations are on unless a test switches them off before the deal.
class CardTest : public BoardFixture {
protected:
    Card* boardCardAt(int32_t slot = 0) { return Card::makeCard(board(slot)->node(), "TestCard"); }

    // Deals one board card and counts its reports.
    Card* dealBoardCard(const std::string& code, bool isUnfinished, std::vector<int32_t>& reports, int32_t slot = 0)
    {
        Card* card = boardCardAt(slot);
        // The slot picks the table, while the place on the board and the report index are both
        // fixed at 1. That is why tests using this helper expect a report of 1.
        card->MoveCard(board(slot)->getPosition(1), code, 1, true, isUnfinished,
            [&reports](int32_t index) { reports.push_back(index); });
        return card;
    }

    Card* faceUpSeatCard(int32_t seatNumber, const std::string& code)
    {
        Card* card = Card::makeCard(seat(seatNumber)->node(), "TestCard");
        // Passing true for the unfinished flag puts the card straight at its place, face up and
        // without a flight, so callers can read its position and turn it in the same frame. No
        // report is wanted, hence the null callback.
        card->MoveCard(seat(seatNumber)->getCardPosition(0), code, 0, false, true, nullptr);
        return card;
    }
};

TEST_F(CardTest, CodesMapToTheirPictureIndexAndOtherTextsAreHidden)
{
    struct Row {
        const char* code;
        int32_t index;
    };
    // The indices follow the order of the pictures, not the ranks: the king (11) comes before the
    // queen (12), and Td is 35 because other pictures, such as index 13, lie between the clubs and
    // the diamonds. The rows that give -1 cover a missing suit, an unknown suit, an unknown rank,
    // a lower-case rank and a text of three characters.
    for (const Row row : {Row{"Ac", 0}, Row{"Kc", 11}, Row{"Qc", 12}, Row{"Td", 35}, Row{"Ah", 52}, Row{"Qs", 77},
             Row{"2s", 66}, Row{"-", -1}, Row{"", -1}, Row{"A", -1}, Row{"Ax", -1}, Row{"1c", -1}, Row{"ac", -1},
             Row{"Acc", -1}}) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Card::convertCardIndex(row.code), row.index);
    }
    // The chosen deck never picks the green or blue variants; the pictures end in the code.
    const auto deck = Card::deckPictures("cards/normal");
    EXPECT_EQ(deck[0], "cards/normal/clover_a_Ac");
    EXPECT_EQ(deck[13], "cards/normal/clover_a_green");
    EXPECT_EQ(deck[35], "cards/normal/diamond_10_Td");
    EXPECT_EQ(deck[77], "cards/normal/spade_q_Qs");
    // The deck colour in the preference changes the picture folder but not the index, so 52 is
    // still the ace of hearts.
    state->preference = engine::Json::parse(R"({"mobileThemes": {"cardDeckColor": "full"}})");
    EXPECT_EQ(boardCardAt()->getCardSprite(52), "cards/full/heart_a_Ah");
}

TEST_F(CardTest, WithoutAnimationsABoardCardShowsItsFaceAtOnceAndReportsAHundredthLater)
{
    // This has to come before the deal, since MoveCard starts the turning steps right away when
    // animations are on.
    setAnimations(false);
    std::vector<int32_t> reports;
    Card* card = dealBoardCard("Td", false, reports);
    EXPECT_EQ(card->shownPicture(), "cards/normal/diamond_10_Td");
    EXPECT_FALSE(card->isFlipping);
    EXPECT_EQ(card->sortingLayer(), "BoardView");
    EXPECT_EQ(card->sortingOrder(), 3);
    // The report is due after 0.01 seconds: at 0.005 it is still pending, at 0.015 it has come.
    // Even without animations the caller is not called back from inside MoveCard.
    runner.advance(0.005);
    EXPECT_TRUE(reports.empty());
    runner.advance(0.01);
    EXPECT_EQ(reports, std::vector<int32_t>{1});
}

TEST_F(CardTest, AnAnimatedTurnShowsTheFaceAtTheThirteenthStepAndReportsAtTheTwentySixth)
{
    std::vector<int32_t> reports;
    Card* card = dealBoardCard("Ah", false, reports);
    // One step at the deal, then one per frame.
    EXPECT_FLOAT_EQ(card->rotation().y, 7);
    EXPECT_EQ(card->shownPicture(), "cards/card_back");
    // Twelve steps have run by now, 12 x 7 = 84 degrees, so the back is still towards the player.
    // The next step reaches 91, past the edge-on 90, and swaps the picture.
    runner.frames(11);
    EXPECT_EQ(card->shownPicture(), "cards/card_back");
    runner.frame();
    EXPECT_EQ(card->shownPicture(), "cards/normal/heart_a_Ah");
    // Past 90 degrees the card is seen from behind, which would mirror the face; the negative x
    // scale turns it the right way round again.
    EXPECT_LT(card->scale().x, 0);
    // This makes 25 steps, or 175 degrees. Step 26 would reach 182, so the card is set to exactly
    // 180 and reports then.
    runner.frames(12);
    EXPECT_TRUE(reports.empty());
    runner.frame();
    EXPECT_EQ(reports, std::vector<int32_t>{1});
    EXPECT_EQ(card->rotation(), (Card::Rotation{0, 180, 0}));
    // Further frames must not report again, or whoever counts the reports would count one card
    // twice.
    runner.frames(30);
    EXPECT_EQ(reports.size(), 1U);
}

TEST_F(CardTest, AHiddenOrUnknownCodeStaysFaceDownAndReportsAtOnce)
{
    for (const char* code : {"-", "Zz"}) {
        SCOPED_TRACE(code);
        std::vector<int32_t> reports;
        Card* card = dealBoardCard(code, false, reports);
        // Animations are on here, yet the report has come before any frame ran: with no face to
        // show there is no turn to wait for, and a caller waiting on the card still gets its
        // answer.
        EXPECT_EQ(reports, std::vector<int32_t>{1});
        EXPECT_EQ(card->myCardIndex, -1);
        EXPECT_EQ(card->shownPicture(), "cards/card_back");
    }
}

TEST_F(CardTest, ASeatCardFliesFromTheDealerPointAndGrowsAtThePlayersOwnSeat)
{
    // The seat becomes the player's own before the deal; that is what makes the card grow to
    // kBiggerScale at the end of its flight.
    model(0)->mySeat = 0;
    PlayerArea* own = seat(0);
    Card* card = Card::makeCard(own->node(), "TestCard");
    std::vector<int32_t> reports;
    const engine::Vec2 target = own->getCardPosition(0);
    card->MoveCard(target, "Kd", 0, false, false, [&reports](int32_t index) { reports.push_back(index); });
    // The dealer point is an offset from the table view's node, so it is added to the view's world
    // position before comparing.
    const engine::Vec2 dealer = view(0)->node()->worldPosition() + Card::kDealerPoint;
    EXPECT_NEAR(card->worldPosition().x, dealer.x, 1e-4);
    EXPECT_NEAR(card->worldPosition().y, dealer.y, 1e-4);
    EXPECT_TRUE(card->isMoved);
    // The face is already up during the flight; a seat card dealt with a known code does not turn
    // over on landing.
    EXPECT_EQ(card->shownPicture(), "cards/normal/diamond_k_Kd");
    // The flight takes about 0.4 seconds: at 0.39 the card is still under way, at 0.41 it has
    // landed, reported and cleared isMoved.
    runner.advance(0.39);
    EXPECT_TRUE(reports.empty());
    runner.advance(0.02);
    EXPECT_EQ(reports, std::vector<int32_t>{0});
    EXPECT_FALSE(card->isMoved);
    EXPECT_NEAR(card->worldPosition().x, target.x, 1e-4);
    EXPECT_NEAR(card->worldPosition().y, target.y, 1e-4);
    EXPECT_NEAR(card->scale().x, Card::kBiggerScale, 0.01);
}

TEST_F(CardTest, ASeatCardOfATableInTheBackgroundLandsAtOnce)
{
    // The second argument of seat is the table slot, here 1. Animations are on, so it is the table
    // being in the background that skips the flight and makes the report come inside MoveCard.
    Card* card = Card::makeCard(seat(2, 1)->node(), "TestCard");
    std::vector<int32_t> reports;
    card->MoveCard(seat(2, 1)->getCardPosition(0), "-", 0, false, false, [&reports](int32_t index) { reports.push_back(index); });
    EXPECT_EQ(reports, std::vector<int32_t>{0});
    EXPECT_FALSE(card->isMoved);
    EXPECT_EQ(card->shownPicture(), "cards/card_back");
}

TEST_F(CardTest, TurningFaceDownEndsHalfWayForThePlayersOwnCardAndRoundTheFullCircleForOthers)
{
    struct Row {
        bool isMySeatCard;
        float endAngle;
    };
    // The player's own card lies face up at 0 degrees and ends at 180. Another seat's card was
    // turned up to 180 and goes on to 360, so the end angle depends on the flag and the start
    // angle must match it.
    for (const Row row : {Row{true, 180}, Row{false, 360}}) {
        SCOPED_TRACE(row.isMySeatCard);
        Card* card = faceUpSeatCard(2, "9s");
        if (!row.isMySeatCard) {
            // Another seat's card was turned up, to 180 degrees.
            card->setRotation({0, 180, 0});
        }
        std::vector<int32_t> reports;
        card->runRevertCard(4, row.isMySeatCard, [&reports](int32_t index) { reports.push_back(index); });
        // The index is cleared as the turn begins, not when the back appears, so code reading it
        // during the turn already finds a hidden card.
        EXPECT_EQ(card->myCardIndex, -1);
        // Both turn 182 degrees: one step now and 25 in the frames after.
        runner.frames(24);
        // After 25 steps the card has turned 175 degrees. The last step would overshoot by 2, so
        // the angle is set to exactly 180 or 360.
        EXPECT_TRUE(reports.empty());
        runner.frame();
        EXPECT_EQ(reports, std::vector<int32_t>{4});
        EXPECT_EQ(card->rotation(), (Card::Rotation{0, row.endAngle, 0}));
        EXPECT_EQ(card->shownPicture(), "cards/card_back");
        // Both rows use seat 2, so the first card is removed before the second is made there.
        card->node()->destroy();
    }
}

TEST_F(CardTest, TurningUpACardThatIsFaceUpReportsAtOnceWithTheGivenIndex)
{
    Card* card = faceUpSeatCard(2, "Qh");
    std::vector<int32_t> reports;
    // The request is for another code, but a card already face up keeps Qh and starts no turn. It
    // still reports the index it was given, so a caller counting turned cards does not wait for
    // good.
    card->flipCardWithString("2c", 6, [&reports](int32_t index) { reports.push_back(index); });
    EXPECT_EQ(reports, std::vector<int32_t>{6});
    EXPECT_EQ(card->myCard, "Qh");
}

TEST_F(CardTest, FoldAndShowOfASingleHoldemCardKeepsItsAngleAndReportsBothMoves)
{
    model(0)->gameType = "holdem";
    Card* card = faceUpSeatCard(2, "Ah");
    card->setRotation({0, 0, 8});
    std::vector<std::string> reports;
    const engine::Vec2 home = card->worldPosition();
    card->moveForwardForFoldAndShowAnimation(home + engine::Vec2{0.3F, -0.5F}, 1,
        [&reports](int32_t index) { reports.push_back("forward " + std::to_string(index)); });
    // The extra 0.02 seconds carry the clock just past the end of the move. The reported index is
    // 0 although 1 was passed in, so that argument is not the index of the report.
    runner.advance(Card::kFoldAndShowSeconds + 0.02);
    EXPECT_EQ(reports, std::vector<std::string>{"forward 0"});
    EXPECT_FLOAT_EQ(card->rotation().z, 8);
    card->moveBackForFoldAndShowAnimation(home, [&reports](int32_t index) { reports.push_back("back " + std::to_string(index)); });
    runner.advance(Card::kFoldAndShowSeconds + 0.02);
    EXPECT_EQ(reports.back(), "back 0");
    // The tilt of 8 degrees lasts through the forward move and is levelled to 0 by the way back.
    EXPECT_FLOAT_EQ(card->rotation().z, 0);
    EXPECT_NEAR(card->worldPosition().y, home.y, 1e-4);
}

TEST_F(CardTest, TheSurvivorRedBorderIsAddedOnceAndShownOnRequestAndARebuiltDiscardShowsItsLastFrame)
{
    Card* card = faceUpSeatCard(2, "Qh");
    // Asking for the border before it has been loaded must neither fail nor create it.
    card->setHiddenRedBorderWithCardIndex(true);
    EXPECT_EQ(card->node()->find(Card::kRedBorderName, engine::Lookup::IncludeInactive), nullptr);
    card->loadBorderImageForSurvivorSats("red_border", "red_border_button");
    // The second load finds the border in place and leaves it alone: the card still has two
    // children, the picture and the border, and the first sprite stays.
    card->loadBorderImageForSurvivorSats("other_border", "other_button");
    engine::Node* border = card->node()->find(Card::kRedBorderName, engine::Lookup::IncludeInactive);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(card->node()->children().size(), 2U);
    auto* borderImage = border->getComponent<engine::Image>();
    auto* buttonImage = border->find(Card::kRedBorderButtonName)->getComponent<engine::Image>();
    EXPECT_EQ(borderImage->sprite(), "red_border");
    // A loaded border starts switched off; passing true enables both its image and its button
    // image, passing false disables them.
    EXPECT_FALSE(borderImage->enabled());
    card->setHiddenRedBorderWithCardIndex(true);
    EXPECT_TRUE(borderImage->enabled());
    EXPECT_TRUE(buttonImage->enabled());
    card->setHiddenRedBorderWithCardIndex(false);
    EXPECT_FALSE(buttonImage->enabled());

    card->setSortingOrder(4);
    // With true the discard goes straight to its last picture instead of playing, as needed when a
    // table is rebuilt after the discard has happened.
    card->startSurvivorAnimation(0, true);
    engine::Node* discard = card->node()->find("SurvivorAnimation", engine::Lookup::IncludeInactive);
    ASSERT_NE(discard, nullptr);
    EXPECT_EQ(discard->getComponent<engine::Image>()->sprite(), "cards/survivor_discard_last");
    // The discard picture takes the card's drawing order: right over its face, under the border.
    EXPECT_EQ(card->survivorPictureOrder(), 4);
    EXPECT_EQ(discard->siblingIndex(), card->node()->find(Card::kPictureName)->siblingIndex() + 1);
    EXPECT_LT(discard->siblingIndex(), border->siblingIndex());
    card->resetSurvivorAnimation();
    EXPECT_EQ(discard->getComponent<engine::Image>()->sprite(), "");
}

TEST_F(CardTest, ATapOnAMarkedRabbitCardOpensTheOverlaysOnceWhileTheWindowIsOpen)
{
    setAnimations(false);
    board()->setCardArry(codes({"Qs", "Jh", "2c"}), engine::Json(), false, nullptr);
    board()->setRabbitCard(codes({"Tc", "7d"}), false);
    // Lets the reports of the cards dealt without animation, due after a hundredth, come in before
    // the tap.
    runner.advance(0.05);
    Card* rabbit = board()->boardCard(3);
    ASSERT_TRUE(rabbit != nullptr && rabbit->IsRabbitCam());
    const engine::Vec2 centre = rabbit->worldPosition();
    // Press and release get a frame each, so that the event system handles them as two separate
    // steps of one tap.
    auto tap = [&](engine::Vec2 world) {
        engine.services().events().touchBegan(screenOf(world));
        runner.frame();
        engine.services().events().touchEnded(screenOf(world));
        runner.frame();
    };
    // Closed window: nothing opens.
    tap(centre);
    EXPECT_FALSE(board()->rabbitCardOverlay(0)->isOpenRabbitCardAnimation);
    model(0)->isPossibleClickRabbitCard = true;
    // Beside the card, past its tap area.
    tap(centre + engine::Vec2{0.35F, 0});
    // A miss leaves the window open. The next tap, 0.2 aside and 0.4 up, still hits, so the tap
    // area reaches further up than 0.35 does sideways.
    EXPECT_TRUE(model(0)->isPossibleClickRabbitCard);
    tap(centre + engine::Vec2{0.2F, 0.4F});
    EXPECT_FALSE(model(0)->isPossibleClickRabbitCard);
    // The three dealt cards leave two rabbit cards, in board places 3 and 4. Their overlays count
    // from 0, and one tap opens both, while overlay 2 has no card to open.
    EXPECT_TRUE(board()->rabbitCardOverlay(0)->isOpenRabbitCardAnimation);
    EXPECT_TRUE(board()->rabbitCardOverlay(1)->isOpenRabbitCardAnimation);
    EXPECT_FALSE(board()->rabbitCardOverlay(2)->isOpenRabbitCardAnimation);
    EXPECT_TRUE(model(0)->isRunningOpenRabbitCardAni);
    // The opening's end reaches the board through the overlay's relay.
    runner.advance(RabbitCard::kOpeningSeconds + 0.1);
    EXPECT_FALSE(model(0)->isRunningOpenRabbitCardAni);
}

} // namespace
} // namespace testtable
