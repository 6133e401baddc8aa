// A seat's name box: the nickname and stack texts, the action texts and their return to the
// nickname, and the touches that join a free seat, open a player's note or switch the table's
// amounts to big blinds.
#include "SeatedTableFixture.h"

#include "core/Format.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiPlayerNote.h"
#include "popups/CommonUiPopup.h"
#include "session/RegisteredGamesController.h"
#include "table/seats/PlayerBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testtable {
namespace {

class PlayerBoxTest : public SeatedTableFixture {
protected:
    PlayerArea* seat(int32_t number) const { return seats()->player(number); }
    PlayerBox* box(int32_t number) const { return seat(number)->playerBox(); }

    // A missing node gives a marker text instead of a crash, so a wrong path shows up in the
    // failure message. A node that exists must carry a text, since that is not checked.
    static std::string textAt(const PlayerBox* box, std::string_view path)
    {
        const engine::Node* node = box->node()->find(path, engine::Lookup::IncludeInactive);
        return node != nullptr ? node->getComponent<engine::Text>()->text() : "<none>";
    }
    std::string nickname(int32_t number) const { return textAt(box(number), PlayerBox::kNickNameText); }
    std::string stack(int32_t number) const { return textAt(box(number), PlayerBox::kInfoText); }
    std::string joinText(int32_t number) const { return textAt(box(number), PlayerBox::kJoinTableTxt); }
    engine::Color nicknameColour(int32_t number) const
    {
        return box(number)->node()->find(PlayerBox::kNickNameText, engine::Lookup::IncludeInactive)->getComponent<engine::Text>()->color();
    }

    // A touch that begins at a world point, in a frame of its own.
    void tapAt(engine::Vec2 world)
    {
        engine.services().events().touchBegan(screenOf(world));
        runner.frame();
        engine.services().events().touchEnded(screenOf(world));
        runner.frame();
    }
    void tapBox(int32_t number) { tapAt(box(number)->node()->worldPosition()); }

    // Gives the join requests sent since the test began, not just the latest, so an empty result
    // means that none has gone out so far.
    std::vector<testsupport::SentPacket> tryJoins() const { return bridge.sentOf("TryJoin"); }
    // Plays the answer to the question about registered games. A tap on a free seat goes no
    // further until this has been called.
    void answerCount(int32_t count) const { RegisteredGamesController::rgames->CallbackRegisteredCount(count); }
};

TEST_F(PlayerBoxTest, AStackShowsInMoneyOrBigBlindsAndAHiddenStackNeverAsANumber)
{
    sendTableState(0);
    table()->mode = "real";
    // Amounts are in hundredths, so 12345 reads "$123.45", while a whole amount such as 1234500
    // drops its decimals and reads "$12,345". In big blinds the stack is divided by this 100: 2500
    // gives 25. A stack of -1 is hidden and shows asterisks in either form.
    table()->bblindAmount = 100;
    struct Case {
        int64_t stack;
        bool isBigBlinds;
        const char* expected;
    };
    const Case cases[] = {
        {12345, false, "$123.45"},
        {1234500, false, "$12,345"},
        {-1, false, "$***"},
        {-1, true, "*** BB"},
        {2500, true, "25 BB"},
    };
    for (const Case& row : cases) {
        // The flag is set before the balance, because setting the balance writes the text.
        table()->isShowChipsBB = row.isBigBlinds;
        box(2)->setPlayerBalance(row.stack);
        EXPECT_EQ(stack(2), row.expected) << row.stack << (row.isBigBlinds ? " in big blinds" : "");
    }
    // A play-money table shows no currency sign.
    table()->mode = "play";
    table()->isShowChipsBB = false;
    box(2)->setPlayerBalance(1234500);
    EXPECT_EQ(stack(2), "12,345");
}

TEST_F(PlayerBoxTest, ActionTextsShowInTheirColourAndGiveWayToTheNicknameAfterTwoSeconds)
{
    sendTableState(0);
    EXPECT_EQ(nickname(2), "ext-1101");
    // The shown text is not the action's own name: "FoldAndStay" reads "Fold" and "RaiseTo" reads
    // "Raise". An action with no text of its own, like "Straddle" below, shows its name unchanged.
    box(2)->setPlayerAction("FoldAndStay");
    EXPECT_EQ(nickname(2), "Fold");
    EXPECT_EQ(nicknameColour(2), PlayerBox::kRed);
    // 1.9 s and then 0.2 s put one check on either side of the two seconds after which the
    // nickname returns.
    runner.advance(1.9);
    EXPECT_EQ(nickname(2), "Fold");
    runner.advance(0.2);
    EXPECT_EQ(nickname(2), "ext-1101");
    EXPECT_EQ(nicknameColour(2), PlayerBox::kNicknameColour);

    box(2)->setPlayerAction("RaiseTo");
    EXPECT_EQ(nickname(2), "Raise");
    EXPECT_EQ(nicknameColour(2), PlayerBox::kYellow);
    // A flag without a text shows as it is.
    box(2)->setPlayerAction("Straddle");
    EXPECT_EQ(nickname(2), "Straddle");
    EXPECT_EQ(nicknameColour(2), PlayerBox::kGreen);
}

TEST_F(PlayerBoxTest, ANewerActionsTextIsNotCutShortByTheReturnOfAnOlderOne)
{
    sendTableState(0);
    box(2)->setPlayerAction("Bet");
    // The bet would give way at 2.0 s. The call comes at 1.5 s and starts two seconds of its own,
    // so at 2.1 s its text must still stand, and at 3.6 s, just past 3.5 s, the nickname is back.
    runner.advance(1.5);
    box(2)->setPlayerAction("Call");
    // The bet's return would have come now.
    runner.advance(0.6);
    EXPECT_EQ(nickname(2), "Call");
    runner.advance(1.5);
    EXPECT_EQ(nickname(2), "ext-1101");
    EXPECT_FALSE(box(2)->isNicknameReturnPending());
}

TEST_F(PlayerBoxTest, SittingOutShowsInGreenAndNeverRollsBack)
{
    sendTableState(0);
    box(5)->setPlayerAction("SitOut");
    EXPECT_EQ(nickname(5), "Sitting out");
    EXPECT_EQ(nicknameColour(5), PlayerBox::kGreen);
    // No return is scheduled at all for this text, so the five seconds below cannot bring the
    // nickname back.
    EXPECT_FALSE(box(5)->isNicknameReturnPending());
    runner.advance(5);
    EXPECT_EQ(nickname(5), "Sitting out");
}

TEST_F(PlayerBoxTest, ATapOnAFreeSeatReservesItOnceTheCountAnswersAndAsksTheServerForIt)
{
    sendTableState(0, -1);
    ASSERT_EQ(joinText(0), "JOIN");
    // The tap only asks how many games the user is registered in. The seat is reserved when the
    // answer comes, and the join request leaves after a further delay, so three separate steps
    // have to be driven here.
    tapBox(0);
    ASSERT_EQ(bridge.sentOf("RegisteredGames").size(), 1U);
    EXPECT_EQ(table()->reservedSeat, -1);
    answerCount(3);
    runner.frame();
    EXPECT_EQ(table()->reservedSeat, 0);
    EXPECT_TRUE(seat(0)->model_reserved);
    EXPECT_EQ(joinText(0), "RESERVED");
    EXPECT_TRUE(tryJoins().empty());
    runner.advance(PlayerBox::kJoinDelaySeconds + 0.01);
    ASSERT_EQ(tryJoins().size(), 1U);
    // The whole payload is compared, which also shows that an open table's request carries no
    // password field.
    EXPECT_EQ(tryJoins()[0].payload.dump(), R"({"request":{"tableSeat":0}})");
    // The server's record of the reservation: the other free seats no longer offer to join.
    engine::Json reserved = sitter(0, kUser, 0);
    reserved.set("reserved", true);
    deliver("Seat", kChannel, reserved);
    runner.frame();
    EXPECT_EQ(joinText(0), "RESERVED");
    EXPECT_EQ(joinText(1), "");
}

TEST_F(PlayerBoxTest, TheGatesHoldATapBackAndMoreThanThreeGamesRefuseTheJoin)
{
    // Each entry closes a single gate and leaves the others open. The loop undoes them all
    // afterwards, so a tap that is held back can be put down to the named gate.
    const std::vector<std::pair<std::string, std::function<void()>>> gates = {
        {"seated", [this] { table()->mySeat = 2; }},
        {"reserved", [this] { table()->reservedSeat = 4; }},
        {"watching only", [this] { table()->isObserved = true; }},
        {"restricted", [this] { table()->isRestrictedJoinTable = true; }},
        {"fast-fold", [this] { table()->category = "rush"; }},
        {"message box", [this] { popupOf(0)->openPopUpWithOneButton("Hello", inc_mode::ONE_CLOSE); }},
    };
    sendTableState(0, -1);
    for (const auto& [name, close] : gates) {
        close();
        tapBox(0);
        // A closed gate stops the tap before the count is even asked for, so no request goes out
        // at all.
        EXPECT_TRUE(bridge.sentOf("RegisteredGames").empty()) << name;
        table()->mySeat = -1;
        table()->reservedSeat = -1;
        table()->isObserved = false;
        table()->isRestrictedJoinTable = false;
        table()->category = "cash";
        popupOf(0)->closePopUp();
    }
    // A tap beside the box is no tap on it.
    tapAt(box(0)->node()->worldPosition() + engine::Vec2{0, -0.3F});
    EXPECT_TRUE(bridge.sentOf("RegisteredGames").empty());

    tapBox(0);
    // Four registered games are one more than the limit. Here the gates are open and the count has
    // been asked for, so the refusal comes from the answer: a message appears and nothing is
    // reserved. Three games still passed in the test before.
    answerCount(4);
    runner.advance(0.1);
    EXPECT_EQ(table()->reservedSeat, -1);
    EXPECT_FALSE(seat(0)->model_reserved);
    EXPECT_FALSE(popupOf(0)->getHidden());
    EXPECT_TRUE(tryJoins().empty());
}

TEST_F(PlayerBoxTest, TwoQuickTapsOnTwoFreeSeatsReserveOneSeatOnly)
{
    sendTableState(0, -1);
    // Both taps come before any answer, so neither finds a reserved seat yet. The single answer
    // that follows must settle on the first seat and send one request.
    tapBox(0);
    tapBox(1);
    answerCount(0);
    runner.advance(0.1);
    EXPECT_EQ(table()->reservedSeat, 0);
    EXPECT_FALSE(seat(1)->model_reserved);
    EXPECT_EQ(tryJoins().size(), 1U);
}

TEST_F(PlayerBoxTest, AProtectedTableAsksForThePasswordAndACancelGivesTheSeatUp)
{
    sendTableState(0, -1);
    // On a private table the password question takes the place of the direct request. The join is
    // sent when the password is confirmed, not when the delay is over.
    table()->isPrivate = true;
    tapBox(3);
    answerCount(1);
    runner.advance(0.1);
    ASSERT_TRUE(popupOf(0)->isPrivatePopupShown());
    EXPECT_TRUE(tryJoins().empty());
    popupOf(0)->privateContinueButtonCallBack("s3cret");
    ASSERT_EQ(tryJoins().size(), 1U);
    EXPECT_EQ(tryJoins()[0].payload["request"]["tableSeat"].asInt(), 3);
    EXPECT_EQ(tryJoins()[0].payload["request"]["password"].asString(), "s3cret");
    // The password stays out of the table's packet log.
    EXPECT_EQ(view(0)->messageBuffer.text().find("s3cret"), std::string::npos);

    // The cancel comes after a request has already been sent and must still undo the reservation
    // in the table and in the seat, and bring back the offer to join.
    popupOf(0)->privateCancelButtonCallBack();
    EXPECT_EQ(table()->reservedSeat, -1);
    EXPECT_FALSE(seat(3)->model_reserved);
    EXPECT_EQ(joinText(3), "JOIN");
}

TEST_F(PlayerBoxTest, ATapOnAnotherPlayersBoxOpensTheNoteAndASecondOnlyClosesIt)
{
    sendTableState(0);
    // The note popup is looked up among inactive nodes too, because it may be hidden until a tap
    // opens it.
    auto* note = view(0)->node()->getComponentInChildren<CommonUiPlayerNote>(engine::Lookup::IncludeInactive);
    ASSERT_NE(note, nullptr);
    tapBox(2);
    EXPECT_TRUE(note->playerNotePopUp);
    EXPECT_EQ(note->playerNum, 2);
    // While a note is open, a tap on another player's box is used up by closing it. Seat 5's note
    // does not open with the same tap.
    tapBox(5);
    EXPECT_FALSE(note->playerNotePopUp);
}

TEST_F(PlayerBoxTest, ATapOnTheUsersOwnBoxSwitchesTheTablesAmountsUnlessAPopupIsOpen)
{
    sendTableState(0);
    table()->bblindAmount = 100;
    EXPECT_EQ(stack(0), "80");
    // The unit belongs to the table, so one tap rewrites the other boxes as well. With a big blind
    // of 100, the user's 8000 becomes 80 BB and seat 2's 12345 becomes 123.45 BB.
    tapBox(0);
    EXPECT_TRUE(table()->isShowChipsBB);
    EXPECT_EQ(stack(0), "80 BB");
    EXPECT_EQ(stack(2), "123.45 BB");
    popupOf(0)->openPopUpWithOneButton("Hello", inc_mode::ONE_CLOSE);
    // With the message box open the tap must not switch the unit back, so the flag keeps the value
    // from the first tap.
    tapBox(0);
    EXPECT_TRUE(table()->isShowChipsBB);
}

// The conversion is a static function of the text alone, so this test does without the seated
// table. The address may be bare or in quotation marks and comes out quoted either way. A
// backslash followed by the letter n, two characters in the source text, becomes a line break.
TEST(PlayerBoxMarkupTest, SpanMarkersBecomeUnderlinedLinks)
{
    EXPECT_EQ(PlayerBox::MigrateMsg("Read <span https://example.test/help>the help</span>."),
        "Read <link=\"https://example.test/help\"><color=#00B3ED><u>the help</u></color></link>.");
    EXPECT_EQ(PlayerBox::MigrateMsg("<span www.a.test/x>one</span> and <span \"http://b.test/?q=1\">two</span>\\nend"),
        "<link=\"www.a.test/x\"><color=#00B3ED><u>one</u></color></link> and "
        "<link=\"http://b.test/?q=1\"><color=#00B3ED><u>two</u></color></link><br>end");
}

} // namespace
} // namespace testtable
