// The tournament page's actions and answers: the buttons by tournament and player state, the
// registration check, register, re-enter and unregister with the entry limit and the password box,
// the owned and usable tickets feeding the buy-in choice, and the boxes of the join, unjoin, spin
// and re-entrance results.
#include "tests/tournaments/TournamentPageFixture.h"

#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;

// Both amounts are 0 and no method is listed, so a registration asks for no tickets, opens no
// sheet and joins with the currency "Free" right after the entry count.
constexpr const char* kFree = R"({"buyInMethods": {"buyIn": 0, "buyInFee": 0, "methods": []}})";

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

// The tests play the server by hand: a press sends a query, an answer helper delivers the reply
// and runs frames, and the checks read the page, the box or the packets kept in `sent`. A paid
// registration passes the entry count, the owned tickets, the balance and the register sheet in
// that order. After the sheet the count is answered again, and a protected tournament then asks
// its password before "TryJoin" goes out.
class TournamentPageRegistrationTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        // 250000 is $2,500 in hundredths. It is set before the page opens because the answer
        // serves only later fetches; a test that needs another balance calls answerBalance again.
        answerBalance(250000, 0);
        openPage();
        answerGame(scheduled(kGame));
        // Drops the packets sent while connecting and opening, so that a test can count its own
        // from zero.
        sent.clear();
    }

    void pressRegister()
    {
        page()->OnClickRegisterBtn();
        runner.frames(2);
    }
    void answerCount(int32_t count)
    {
        // Calls the tracker directly instead of delivering a "RegisteredGames" packet. A
        // registration waits for this count: 3 lets it go on, 4 stops it with the limit box.
        tracker()->CallbackRegisteredCount(count);
        runner.frames(2);
    }
    void answerNoTickets()
    {
        // An empty list still counts as an answer and releases the waiting buy-in choice. That
        // choice fetches the balance, so three more frames follow the two that answer() runs.
        answer("OwnedTicketsResult", R"({"tickets": []})");
        runner.frames(3);
    }
    // Null when no "TryJoin" has been sent since the last clear, so a test that expects a second
    // join clears `sent` first.
    Json lastJoin() const { return lastSent("TryJoin"); }
    bool buttonEnabled(engine::Node* node) const { return node->getComponent<engine::Button>()->interactable(); }
};

TEST_F(TournamentPageRegistrationTest, TheButtonsFollowTheTournamentAndPlayerState)
{
    // The first row of flags is copied onto the page and the second is what must be visible.
    // `extra` overrides fields of the scheduled game; "{}" leaves it as the builder makes it,
    // which the case names treat as running.
    struct Case {
        const char* name;
        const char* extra;
        bool registered, unjoinable, reEnter, ranked, seat;
        bool showsRegister, showsUnregister, showsReEnter, showsSeat;
    };
    // A registered player who may unjoin sees Unregister only while the tournament is announced,
    // and no button at all once it runs. A seat is offered even when registration is closed.
    const Case cases[] = {
        {"registering", R"({"state": "Announced"})", false, false, false, false, false, true, false, false, false},
        {"registered", R"({"state": "Announced"})", true, true, false, false, false, false, true, false, false},
        {"registered while running", R"({})", true, true, false, false, false, false, false, false, false},
        {"busted with a re-entry", R"({})", false, false, true, true, false, false, false, true, false},
        {"seated", R"({})", false, false, false, false, true, false, false, false, true},
        {"seated, closed", R"({"registrationState": "Closed"})", false, false, false, false, true, false, false, false, true},
        {"finished", R"({"state": "Finished", "registrationState": "Closed"})", false, false, false, false, false, false, false,
            false, false},
    };
    for (const Case& each : cases) {
        answerGame(with(scheduled(kGame), each.extra));
        // The flags are set after the game answer and applied by an explicit
        // updateButtonsStatus(), so each case depends on its own row and not on the one before.
        page()->isRegistered = each.registered;
        page()->unJoinAllowed = each.unjoinable;
        page()->isReEnterPossible = each.reEnter;
        page()->isRanked = each.ranked;
        page()->isTakeMySeat = each.seat;
        page()->updateButtonsStatus();
        EXPECT_EQ(shown(page()->registerBtnTransform), each.showsRegister) << each.name;
        EXPECT_EQ(shown(page()->unRegisterBtnTransform), each.showsUnregister) << each.name;
        EXPECT_EQ(shown(page()->reEnterBtnTransform), each.showsReEnter) << each.name;
        EXPECT_EQ(shown(page()->takeMySeatBtnTransform), each.showsSeat) << each.name;
    }

    // A private tournament never offers a spin; a paid real-money one that registers does.
    page()->enableSpinToGetIn = true;
    answerGame(scheduled(kGame, R"({"state": "Announced"})"));
    page()->isRegistered = page()->unJoinAllowed = page()->isReEnterPossible = page()->isRanked = page()->isTakeMySeat = false;
    page()->updateButtonsStatus();
    EXPECT_TRUE(shown(page()->spinToGetInBtnTransform));
    // No updateButtonsStatus() call follows here: the game answer alone has to refresh the
    // buttons.
    answerGame(scheduled(kGame, R"({"state": "Announced", "displayGroup": ["Private"]})"));
    EXPECT_FALSE(shown(page()->spinToGetInBtnTransform));
}

TEST_F(TournamentPageRegistrationTest, TheRegistrationCheckDisablesRegisterUntilAWayToPayIsFound)
{
    // The new balance must be in place before the details answer, because that answer is what sets
    // off the check. With nothing to pay with, the button stays visible but cannot be pressed.
    answerBalance(0, 0);
    answerDetails("{}");
    runner.frames(5);
    EXPECT_FALSE(page()->isPossibleToRegister);
    EXPECT_TRUE(shown(page()->registerBtnTransform));
    EXPECT_FALSE(buttonEnabled(page()->registerBtnTransform));

    answerBalance(250000, 0);
    answerDetails("{}");
    runner.frames(5);
    EXPECT_TRUE(page()->isPossibleToRegister);
    EXPECT_TRUE(buttonEnabled(page()->registerBtnTransform));
}

TEST_F(TournamentPageRegistrationTest, AFreeRegistrationJoinsAtOnceWithinTheEntryLimitAndASecondPressStartsNothing)
{
    answerGame(scheduled(kGame, kFree));
    pressRegister();
    // The first press is still waiting for its count, so this one must not send a second
    // "RegisteredGames".
    pressRegister();
    EXPECT_EQ(sent.sentOf("RegisteredGames").size(), 1u);
    // The limit box must also end the spinner and release the press, or the next pressRegister()
    // would start nothing.
    answerCount(4);
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-maxgc-alert"));
    EXPECT_FALSE(spinning());
    box()->OnClickOneButton();

    pressRegister();
    answerCount(3);
    ASSERT_EQ(sent.sentOf("TryJoin").size(), 1u);
    EXPECT_EQ(lastJoin()["request"]["currency"].asString(), "Free");
    EXPECT_EQ(lastJoin()["request"]["password"].asString(), "");
    EXPECT_FALSE(sheet()->isOpend());

    // The success shows the free text, not an amount; ticking the box keeps the next one away
    // but not the unregistration's.
    answer("JoinResult", R"({"gameNumber": 1, "result": {}})");
    EXPECT_EQ(boxText(), tournamentText("successfully-registered-nonecashinfo"));
    EXPECT_TRUE(page()->unJoinAllowed);
    box()->checkBox()->setIsOn(true);
    box()->OnClickOneButton();
    const int opened = box()->openCount();
    // The same success arrives again, and the open count stays put because the ticked box silenced
    // it. The unregistration keeps its own setting, so its box still opens.
    answer("JoinResult", R"({"gameNumber": 1, "result": {}})");
    EXPECT_EQ(box()->openCount(), opened);
    answer("UnjoinResult", R"({"gameNumber": 1, "result": {}})");
    EXPECT_EQ(box()->openCount(), opened + 1);
    EXPECT_EQ(boxText(), tournamentText("successfully-unregistered-nonecashinfo"));
    EXPECT_FALSE(page()->unJoinAllowed);
}

TEST_F(TournamentPageRegistrationTest, APaidRegistrationAsksTicketsOpensTheSheetAndJoinsWithTheChoice)
{
    answerGame(scheduled(kGame, R"({"buyInMethods": {"buyIn": 10000, "buyInFee": 900, "methods": ["Cash", "Tournament Dollars"]}})"));
    // The price is 10000 + 900 = 10900, while cash and tournament dollars together hold only 600 +
    // 500 = 1100, so even a combined payment fails.
    answerBalance(600, 500);
    pressRegister();
    answerCount(0);
    EXPECT_EQ(sent.types().back(), "OwnedTickets");
    // The flag marks a choice that waits for the tickets answer; handling that answer clears it.
    EXPECT_TRUE(page()->isOwnedRequested);
    answerNoTickets();
    // Not enough to pay: the money box, and no sheet.
    EXPECT_FALSE(page()->isOwnedRequested);
    EXPECT_FALSE(sheet()->isOpend());
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-money-error"));
    box()->OnClickOneButton();

    answerBalance(5000, 500);
    answerGame(scheduled(kGame, R"({"buyInMethods": {"buyIn": 500, "buyInFee": 500, "methods": ["Cash", "Tournament Dollars"]}})"));
    pressRegister();
    answerCount(0);
    answerNoTickets();
    ASSERT_TRUE(sheet()->isOpend());
    EXPECT_EQ(sheet()->popupType, TournamentRegisterPopupType::BigLobby);
    // The price is 500 + 500 = 1000. The tournament dollars give all 500 they hold and cash pays
    // the other 500, although the 5000 in cash would cover the whole price.
    EXPECT_EQ(page()->combinedJoinAmount.dump(), R"({"cashAmount":500,"tdAmount":500})");
    sent.clear();
    sheet()->onClickRegisterBtn();
    answerCount(0);
    // A combined payment is sent as a `currencies` list with one entry for each part, not as a
    // single `currency`.
    EXPECT_EQ(lastJoin()["request"]["currencies"].size(), 2u);

    // The amount paid with its tournament-dollar and cash lines.
    answer("JoinResult", R"({"gameNumber": 1, "result": {}})");
    EXPECT_EQ(boxText(), TextReplace::replaceAll(tournamentText("successfully-registered"), "%1",
                             "$10\n\nTouney Bucks: 5TB\nCash: $5"));

    // A join answer for another game shows nothing here and asks nothing again.
    box()->OnClickOneButton();
    const int opened = box()->openCount();
    sent.clear();
    answer("JoinResult", R"({"gameNumber": 77, "result": {}})");
    EXPECT_EQ(box()->openCount(), opened);
    EXPECT_TRUE(sent.sentOf("DataSet").empty());
}

TEST_F(TournamentPageRegistrationTest, AProtectedTournamentAsksThePasswordAfterTheSheetAndSendsItInLowerCase)
{
    answerGame(scheduled(kGame, R"({"passwordProtected": true})"));
    pressRegister();
    answerCount(0);
    answerNoTickets();
    ASSERT_TRUE(sheet()->isOpend());
    sheet()->onClickRegisterBtn();
    answerCount(0);
    ASSERT_TRUE(box()->isPrivatePopupShown());
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());

    box()->OnClickPrivateCancelBtn();
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());
    EXPECT_TRUE(page()->privatePopupScope["privatePassword"].isNull());

    // With false as the first argument the page goes from the count straight to the password box,
    // without asking for tickets or opening the sheet again.
    page()->OnClickRegisterBtn(false, false);
    answerCount(0);
    box()->privatePassword()->setText("Harbour");
    box()->OnClickPrivateContinueBtn();
    EXPECT_EQ(lastJoin()["request"]["password"].asString(), "harbour");
    // The typed password is dropped once the join is sent, just as it is on cancel, so a later
    // attempt cannot reuse it.
    EXPECT_TRUE(page()->privatePopupScope["privatePassword"].isNull());

    // Another game's wrong password leaves this page's box closed; this one's brings it back.
    box()->closePrivatePopup(true);
    answer("JoinResult", R"({"gameNumber": 77, "failure": "614"})");
    EXPECT_FALSE(box()->isPrivatePopupShown());
    answer("JoinResult", R"({"gameNumber": 1, "failure": "614"})");
    EXPECT_TRUE(box()->isPrivatePopupShown());

    // A ranked player's re-entry in its period goes on without the password.
    box()->OnClickPrivateCancelBtn();
    // The tournament is still protected. These fields describe a ranked player with one cash entry
    // already made, and the join carries the 10900 held in `reEnterOriginInfo`.
    page()->isRanked = true;
    page()->isReEnterPossible = true;
    page()->entryJoinCnt = 1;
    page()->cashEntryJoinCnt = 1;
    page()->reEnterOriginInfo = Json::parse(R"({"currency": {"type": "Cash", "value": 10900}})");
    // Without this, lastJoin() could return the earlier join that carried the password.
    sent.clear();
    page()->OnClickRegisterBtn(false, true);
    answerCount(0);
    EXPECT_FALSE(box()->isPrivatePopupShown());
    EXPECT_EQ(lastJoin()["request"]["currency"]["value"].asInt(), 10900);
}

TEST_F(TournamentPageRegistrationTest, UnregisterAsksUnlessToldNotToAndTheRefundIsShown)
{
    answerGame(scheduled(kGame, R"({"state": "Announced"})"));
    page()->OnClickUnRegisterBtn();
    EXPECT_EQ(boxText(), tournamentText("confirm-unregister"));
    EXPECT_TRUE(sent.sentOf("Unjoin").empty());
    // The tick is stored when the question is confirmed, under a key of its own, and the next
    // press then sends "Unjoin" without asking.
    box()->checkBox()->setIsOn(true);
    box()->OnClickTwoButtonRight();
    EXPECT_EQ(sent.sentOf("Unjoin").size(), 1u);
    EXPECT_EQ(engine.services().keyValueStore().get("isDontShowCheckBox_unJoin"), "True");

    page()->OnClickUnRegisterBtn();
    EXPECT_EQ(sent.sentOf("Unjoin").size(), 2u);

    // The refund text adds up from `currencies`: 10900 hundredths become "$109". A result without
    // currencies gets the text with no amount instead.
    answer("UnjoinResult", R"({"gameNumber": 1, "result": {"currencies": [{"type": "Cash", "value": 10900}]}})");
    EXPECT_EQ(boxText(), TextReplace::replaceAll(tournamentText("successfully-unregistered"), "%1", "$109"));
    EXPECT_FALSE(page()->isRegistered);
}

TEST_F(TournamentPageRegistrationTest, TicketAnswersMakeTheMapsAndStartAWaitingChoice)
{
    // Tickets 11 and 12 are staked shares, 13 is bound to a satellite and 14 is spent. Only the
    // active ones are kept and asked about, with their serials turned into strings.
    answer("OwnedTicketsResult", R"({"tickets": [
        {"serial": 11, "state": "Active", "name": {"text": "Quarter"}, "stakingNumber": 4, "offered": "1 / 4",
            "buyIn": 10000, "buyInFee": 1000, "stakerExternalName": "Staker"},
        {"serial": 12, "state": "Active", "stakingNumber": 5, "offered": "1 / 3", "buyIn": 1000, "buyInFee": 0},
        {"serial": 13, "state": "Active", "constraint": "Bounded", "boundedSatellite": 3},
        {"serial": 14, "state": "Used"}]})");
    EXPECT_EQ(lastSent("TicketUsableGames")["ticketSerialNumbers"].dump(), R"(["11","12","13"])");
    EXPECT_EQ(page()->useableTicketToDetails["11"]["displayName"].asString(), "Quarter");
    EXPECT_EQ(page()->useableTicketToDetails.count("14"), 0u);

    // The answer lists games by ticket and the page turns it round into tickets by game. Ticket 13
    // names game 2 twice but must appear there once.
    answer("TicketUsableGamesResult", R"({"ticketGames": {"11": [1], "12": [1], "13": [1, 2, 2]}})");
    const Json quarter = page()->useableGameToStakingTicketsObj["1"]["11"];
    // The share applies to buy-in plus fee: (10000 + 1000) / 4 = 2750, and for ticket 12 (1000 +
    // 0) / 3 = 333 with the fraction dropped.
    EXPECT_EQ(quarter["ticketBuyInAmount"].asInt(), 2750);
    EXPECT_EQ(quarter["displayRatio"].asString(), "25%");
    const Json third = page()->useableGameToStakingTicketsObj["1"]["12"];
    EXPECT_EQ(third["ticketBuyInAmount"].asInt(), 333);
    EXPECT_EQ(third["displayRatio"].asString(), "33.33%");
    EXPECT_EQ(page()->useableGameToTickets["2"].dump(), R"(["13"])");
    EXPECT_EQ(page()->useableGameToStructureTickets["1"].dump(), R"(["13"])");
    // Staked and bound tickets both count: 11, 12 and 13 are usable in game 1.
    EXPECT_EQ(page()->GetTicketCount("1"), "3");

    // Only spent tickets: no usable-games question, and a waiting choice runs at once.
    page()->isOwnedRequested = true;
    sent.clear();
    const int balances = requestsTo("GET", "/frontend/balance");
    answer("OwnedTicketsResult", R"({"tickets": [{"serial": 14, "state": "Used"}]})");
    runner.frames(3);
    EXPECT_TRUE(sent.sentOf("TicketUsableGames").empty());
    EXPECT_FALSE(page()->isOwnedRequested);
    EXPECT_GT(requestsTo("GET", "/frontend/balance"), balances);
}

TEST_F(TournamentPageRegistrationTest, ReEntranceAndSpinAnswers)
{
    // 2147483647, the largest 32-bit integer, means no limit. The remaining count is then the same
    // word and not a subtraction of the 5 entries used.
    answer("ReentranceStateResult", R"({"gameNumber": 1, "result": {"maxCount": 2147483647, "reenteredCount": 5, "rank": 3,
        "currency": {"type": "Cash", "value": 10900}}})");
    EXPECT_TRUE(page()->isReEnterPossible);
    const std::string unlimited = LanguageText::websiteView2("global-common", "Unlimited");
    EXPECT_EQ(page()->reEnterInfo["maxCount"].asString(), unlimited);
    EXPECT_EQ(page()->reEnterInfo["remainingCount"].asString(), unlimited);
    EXPECT_EQ(page()->reEnterInfo["currency"]["value"].asInt(), 10900);

    // 3 of 3 entries are used, so nothing remains and the page turns from possible to not allowed.
    answer("ReentranceStateResult", R"({"gameNumber": 1, "result": {"maxCount": 3, "reenteredCount": 3}})");
    EXPECT_FALSE(page()->isReEnterPossible);
    EXPECT_TRUE(page()->isReEnterNotAllowed);

    sent.clear();
    // The page reads the number at the start of the failure text: 610 asks for nothing, while 609
    // queries the page's data sets again in this order.
    answer("SpinToJoinResult", R"({"failure": "610 busy"})");
    EXPECT_TRUE(sent.sentOf("DataSet").empty());
    answer("SpinToJoinResult", R"({"failure": "609 closed"})");
    EXPECT_EQ(dataSetClasses(), (std::vector<std::string>{"games", "ranks", "tables", "game-details", "prizes"}));
}

} // namespace
} // namespace testtournaments
