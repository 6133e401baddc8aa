// Registration from the tournament list: the row presses by kind and state, the entry limit, the
// ticket answers with their staking records, the join's currencies with the protected and free
// forms, the password box and its secret, the join results and their confirmation, the player's
// marks, and re-entry with its question and time-out.
#include "tests/tournaments/TournamentListFixture.h"

#include "core/LanguageText.h"
#include "platform/log/LogCapture.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/InputField.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "session/RegisteredGamesController.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;

// Keeps one lobby, one list and one log of sent packets per test. SetUp leaves the scheduled list
// open with two tournaments and an empty log, so a test starts from its first press. The helpers
// play the server: a test presses or calls the list, feeds the matching answer, and then checks
// the packets, the spinner, the popup or the current view. Steps inside a test share this state,
// so their order matters.
class TournamentRegistrationTest : public TournamentListFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        answerBalance(250000, 1500);
        openScheduled();
        deliver(scheduledAnswer(scheduledList(2)));
        // Opening the lobby and the list sends packets of its own. Dropping them last lets a test
        // compare the whole of sent.types() with the packets its own action caused.
        sent.clear();
    }

    // Amounts are in hundredths: a cash value of 250000 is later shown as "$2,500". The answer
    // stays registered for later balance requests, so a test that needs another balance clears the
    // answers first.
    void answerBalance(int64_t cash, int64_t dollars)
    {
        backEnd.answer("GET", "/frontend/balance",
            engine::FakeHttpClient::Answer::ok(R"({"real": {"value": )" + std::to_string(cash)
                + R"(}, "tournamentDollars": {"value": )" + std::to_string(dollars) + R"(}, "play": {"value": 0}})"));
    }

    // A packet through the lobby's dispatcher, as the connector page delivers it.
    void dispatch(const std::string& text)
    {
        bridge->callback_socketMessage(text);
        // The frames let the list and the popups act on the packet before the caller checks
        // anything.
        runner.frames(2);
    }

    // The text is pasted in unquoted as the value of "elements", so it must be a complete JSON
    // array. The default empty array means the player holds no game.
    void answerRegisteredGames(const std::string& elements = "[]")
    {
        dispatch(R"({"header": {"type": "RegisteredGames"}, "payload": {"elements": )" + elements + "}}");
    }

    // The owned-tickets answer without tickets, which goes straight to the choice; then the balance.
    void answerNoTickets()
    {
        dispatch(R"({"header": {"type": "OwnedTicketsResult"}, "payload": {"tickets": []}})");
        // One frame more than dispatch runs, because the ticket answer starts a balance request
        // whose answer must also arrive before the sheet can open.
        runner.frames(3);
    }

    // These accessors read the global pointer on each call instead of storing it. None of them
    // checks for null, so the lobby must be up before they are used.
    CommonUiPopup* box() const { return CommonUiPopup::popup; }
    CommonUiZephraRegisterPopup* sheet() const { return CommonUiZephraRegisterPopup::zephraRegisterPopup; }
    RegisteredGamesController* tracker() const { return RegisteredGamesController::rgames; }
    // A missing body text reads as an empty string, so a comparison fails with a readable message
    // instead of ending the run on a null pointer.
    std::string boxText() const { return box()->bodyText() != nullptr ? box()->bodyText()->text() : std::string(); }

    // Presses a bound row's element of the given extra fields, as its row would.
    void press(const std::string& extra)
    {
        // The extra fields are laid over tournament 1, which is why the answers in these tests
        // carry gameNumber 1. Passing the element straight to the handler means no matching row
        // has to exist in the list.
        list()->OnClickRow(with(scheduled(1), extra));
        runner.frames(2);
    }

    Json lastJoin() const
    {
        // With no join sent, an empty Json comes back. Calling back() on an empty vector would be
        // undefined, while an empty value simply fails the caller's expectation.
        const auto joins = sent.sentOf("TryJoin");
        return joins.empty() ? Json() : joins.back().payload;
    }
};

// Walks one list through five presses. Some of them leave for the tournament page, so
// openScheduled() brings the list back before the next press that needs it.
TEST_F(TournamentRegistrationTest, ARowPressOpensThePageATableOrTheRegisterFlowByKindAndState)
{
    // An announced tournament that is not a day-one flight: nothing happens, the spinner goes.
    press(R"({"displayState": "Announced", "state": "Announced", "registrationState": "Announced"})");
    // Both the packets and the view are checked, since a press that sent nothing could still have
    // changed the page.
    EXPECT_TRUE(sent.types().empty());
    EXPECT_FALSE(spinning());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::TournamentGames);

    // An announced day-one flight opens its page.
    press(R"({"displayState": "Announced", "displayGroup": ["MultiDay"]})");
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);
    // The spinner is the page's now, until its first answers.
    EXPECT_TRUE(spinning());
    // The first packet shows that the page itself has started loading. The log was not cleared
    // after the press above, which is sound because that press sent nothing.
    EXPECT_EQ(sent.sentOf("DataSet").front().payload["classes"][0].asString(), "games");

    // A registering tournament asks the registered games, then the count, then the tickets.
    openScheduled();
    // Returning to the list sends packets too, and the exact comparisons below would count them.
    sent.clear();
    press(R"({"displayState": "Late Reg"})");
    EXPECT_TRUE(spinning());
    EXPECT_EQ(sent.types(), std::vector<std::string>{"RegisteredGames"});
    answerRegisteredGames();
    // The same packet type goes out twice for two purposes: the first answer tells whether the
    // player already holds this game, the second gives the number of entries for the limit.
    EXPECT_EQ(sent.types(), (std::vector<std::string>{"RegisteredGames", "RegisteredGames"}));
    answerRegisteredGames();
    EXPECT_EQ(sent.types().back(), "OwnedTickets");
    // Marks the coming ticket answer as part of a registration. Without the mark, the same answer
    // only updates the ticket maps and opens no sheet.
    EXPECT_TRUE(list()->isOwnedRequested);

    // One the player holds an entry in opens its page.
    sent.clear();
    press(R"({"displayState": "Late Reg"})");
    // The non-empty entryIndexes decides the route here. The same answer with an empty array leads
    // to the re-entry question instead.
    answerRegisteredGames(R"([{"gameNumber": 1, "playType": "Scheduled", "gameState": "Running", "entryIndexes": [1],
        "displayGroup": []}])");
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);
    EXPECT_TRUE(list()->selectedItem["isRegistered"].asBool());
    // The spinner is the page's now, until its first answers.
    EXPECT_TRUE(spinning());

    // A zone satellite with a live entry opens its table at once.
    openScheduled();
    state->externalId = kNextPhaseAccount;
    // The held games are written directly into the list because this press is decided from what is
    // already known, with no request whose answer could supply them.
    list()->registeredGames = Json::parse(R"([{"gameNumber": 1, "entryIndexes": [3]}])");
    sent.clear();
    press(R"({"isWendral": true, "playType": "SitGo"})");
    EXPECT_TRUE(sent.types().empty());
    // The element says "SitGo", yet the state receives "Wendral": the isWendral mark wins over the
    // element's own playType. The entry indexes come from the held game with the same number, here
    // [3].
    EXPECT_EQ(state->playType, "Wendral");
    EXPECT_EQ(state->entryIndexes.dump(), "[3]");
    EXPECT_FALSE(spinning());
}

TEST_F(TournamentRegistrationTest, FourEntriesInProgressRefuseTheRegistrationWithNothingSent)
{
    list()->selectedItem = scheduled(1);
    list()->ShowRegisterPopup(true, false);
    ASSERT_EQ(sent.types(), std::vector<std::string>{"RegisteredGames"});
    // Removes the request for the count, so the empty log below proves that nothing followed the
    // refusal.
    sent.clear();
    // Hands over the count directly in place of a RegisteredGames answer. Four is refused, while
    // the counts of 0 and 1 used in other tests go on to the next step.
    tracker()->CallbackRegisteredCount(4);
    runner.frames(2);
    EXPECT_TRUE(sent.types().empty());
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(box()->getHidden());
    // Expected texts are looked up by key, so rewording a message does not break the test.
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-maxgc-alert"));

    // A cancelled tournament asks nothing and leaves no spinner.
    list()->selectedItem = scheduled(1, R"({"state": "Cancelled"})");
    list()->ShowRegisterPopup(true, false);
    EXPECT_TRUE(sent.types().empty());
    EXPECT_FALSE(spinning());
}

TEST_F(TournamentRegistrationTest, TheTicketAnswersKeepBoundedAndStakingTicketsByGame)
{
    // Must come before the usable-games answer. That one carries just serials and game numbers, so
    // the constraint and the staking offer have to be known by then.
    deliver(Json::parse(R"({"header": {"type": "OwnedTicketsResult"}, "payload": {"tickets": [
        {"serial": 31, "state": "Active", "constraint": "Bounded", "boundedSatellite": 5, "name": {"text": "Step 2"}},
        {"serial": 32, "state": "Active", "constraint": "Generic", "stakingNumber": 32, "owner": "me",
         "stakerExternalName": "backer", "offered": "1 / 4", "buyIn": 1000, "buyInFee": 99}]}})"));
    deliver(Json::parse(R"({"header": {"type": "TicketUsableGamesResult"}, "payload": {"ticketGames": {"31": [7], "32": [7, 8]}}})"));
    // The answer lists games per ticket and the list turns it round: 31 -> [7] and 32 -> [7, 8]
    // become game 7 with both tickets and game 8 with ticket 32.
    EXPECT_EQ(list()->useableGameToTickets.at("7").dump(), R"(["31","32"])");
    // The structure map takes the bounded ticket 31 and leaves out the generic 32, though both fit
    // game 7.
    EXPECT_EQ(list()->useableGameToStructureTickets.at("7").dump(), R"(["31"])");
    // Game 8 has no bounded ticket and therefore gets no key at all, rather than an empty array.
    // Code reading this map must allow for a missing game.
    EXPECT_EQ(list()->useableGameToStructureTickets.count("8"), 0u);
    const Json record = list()->useableGameToStakingTicketsObj.at("8")["32"];
    // The offered share of the whole price, rounded down: (1000 + 99) * 1 / 4 = 274.75, kept as
    // 274. The same "1 / 4" gives the 25% below.
    EXPECT_EQ(record["ticketBuyInAmount"].asInt(), 274);
    EXPECT_EQ(record["displayRatio"].asString(), "25%");
    EXPECT_EQ(record["stakingNumber"].asInt(), 32);
    EXPECT_EQ(record["stakerExternalName"].asString(), "backer");
    EXPECT_EQ(record["constraint"].asString(), "Generic");
    // Answers outside a register flow open nothing.
    EXPECT_FALSE(sheet()->isOpend());
}

TEST_F(TournamentRegistrationTest, TheJoinPaysWithTheChosenCurrency)
{
    // One way of paying: the state the sheet would leave in the list, and the exact request text
    // expected from it, first plain and then with a password. The texts are compared as dumps, so
    // field order and number form count too.
    struct Case {
        const char* name;
        const char* element;
        // Entries chosen per kind of payment, followed by their total. The staking row has a total
        // of 0, since its ticket is chosen by serial and not by a count.
        int tt, st, cash, td, entries;
        // Serial of the chosen staking ticket, with -1 for none.
        int32_t staking;
        // JSON text of a split payment, or "null" when a single currency pays.
        const char* combined;
        const char* request;
        const char* protectedRequest;
    };
    // The plain price is 10000 + 900 = 10900. With 1500 in tournament dollars, the split row pays
    // 10900 - 1500 = 9400 in cash. The split and free rows also have a cash count of 1, so they
    // show that a combined amount and a zero price each take precedence over a plain cash join.
    const Case cases[] = {
        {"ticket", "{}", 1, 0, 0, 0, 1, -1, "null", R"({"currency":{"type":"Ticket Serial Number","value":31}})",
            R"({"currency":{"type":"Ticket Serial Number","value":31},"password":"secret"})"},
        {"structure ticket", "{}", 0, 1, 0, 0, 1, -1, "null", R"({"currency":{"type":"Ticket Serial Number","value":31}})",
            R"({"currency":{"type":"Ticket Serial Number","value":31},"password":"secret"})"},
        {"dollars", "{}", 0, 0, 0, 1, 1, -1, "null", R"({"currency":{"type":"Tournament Dollars","value":10900}})",
            R"({"currency":{"type":"Tournament Dollars","value":10900},"password":"secret"})"},
        {"cash", "{}", 0, 0, 1, 0, 1, -1, "null", R"({"currency":{"type":"Cash","value":10900}})",
            R"({"currency":{"type":"Cash","value":10900},"password":"secret"})"},
        {"split", R"({"buyInMethods": {"buyIn": 10000, "buyInFee": 900, "methods": ["Cash", "Tournament Dollars"]}})", 0, 0,
            1, 0, 1, -1, R"({"cashAmount": 9400, "tdAmount": 1500})",
            R"({"currencies":[{"type":"Cash","value":9400},{"type":"Tournament Dollars","value":1500}]})",
            R"({"currencies":[{"type":"Cash","value":9400},{"type":"Tournament Dollars","value":1500}],"password":"secret"})"},
        {"free", R"({"buyInMethods": {"buyIn": 0, "buyInFee": 0, "methods": []}})", 0, 0, 1, 0, 1, -1, "null",
            R"({"currency":"Free"})", R"({"currency":"Free","password":"secret"})"},
        {"staking ticket", "{}", 0, 0, 0, 0, 0, 32, "null", R"({"currency":{"type":"Ticket Serial Number","value":32}})",
            R"({"currency":{"type":"Ticket Serial Number","value":32},"password":"secret"})"},
    };
    TournamentGamesController* controller = list();
    // Keys are serials and game numbers as text, while the request carries the serial as a number:
    // the key "31" is sent as 31.
    controller->useableTicketToDetails["31"] = Json::parse(R"({"serial": 31, "displayName": "Step 2"})");
    controller->useableGameToStakingTicketsObj["1"] = Json::parse(R"({"32": {"serial": 32, "ticketBuyInAmount": 2725}})");
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each pass sets every field the join depends on, so a row does not inherit the choice of
        // the row before it.
        controller->selectedItem = with(scheduled(1), entry.element);
        controller->ttEntryJoinCnt = entry.tt;
        controller->stEntryJoinCnt = entry.st;
        controller->cashEntryJoinCnt = entry.cash;
        controller->tdEntryJoinCnt = entry.td;
        controller->entryJoinCnt = entry.entries;
        controller->sttEntrySerialNumber = entry.staking;
        controller->selectedTicketSerial = "31";
        controller->userTourneyBucks = 1500;
        controller->combinedJoinAmount = Json::parse(entry.combined);
        sent.clear();
        controller->tryJoin();
        EXPECT_EQ(lastJoin()["gameNumber"].asInt(), 1);
        EXPECT_EQ(lastJoin()["request"].dump(), entry.request);
        // Mixed case on purpose: the expected requests hold "secret", which shows that the
        // password is lower-cased before it is sent.
        controller->privatePopupScope.set("privatePassword", "SeCrEt");
        controller->tryJoinForProtected();
        EXPECT_EQ(lastJoin()["request"].dump(), entry.protectedRequest);
        // The password is gone from the scope once the join is out, so a later join cannot pick it
        // up.
        EXPECT_TRUE(controller->privatePopupScope["privatePassword"].isNull());
    }
    EXPECT_EQ(controller->selectedTicetDisplayName, "Step 2");

    // Nothing to pay with sends nothing and leaves no spinner.
    controller->selectedItem = scheduled(1);
    // The last row left the count of each kind at 0 and the combined amount null. Removing the
    // staking serial as well takes away the last means of payment.
    controller->entryJoinCnt = 0;
    controller->sttEntrySerialNumber = -1;
    sent.clear();
    controller->tryJoin();
    EXPECT_TRUE(sent.types().empty());
    EXPECT_FALSE(spinning());
}

TEST_F(TournamentRegistrationTest, TheRegisterSheetOpensWithTheChoiceAndItsConfirmationJoins)
{
    press(R"({"displayState": "Late Reg", "buyInMethods": {"buyIn": 10000, "buyInFee": 900, "methods": ["Cash", "Tournament Dollars"]}})");
    answerRegisteredGames();
    answerRegisteredGames();
    sent.clear();
    // Completes the flow: without tickets the list asks for the balance, gets the one registered
    // in SetUp, and opens the sheet with a choice already made.
    answerNoTickets();
    ASSERT_TRUE(sheet()->isOpend());
    EXPECT_FALSE(spinning());
    // The list opens the sheet with the counts it holds, asking nothing more.
    EXPECT_TRUE(sent.types().empty());
    EXPECT_EQ(sheet()->popupType, TournamentRegisterPopupType::Lobby);
    EXPECT_EQ(sheet()->cashEntryJoinCnt, 1);
    // The player's 1500 tournament dollars are used up first and cash covers the rest: 10900 -
    // 1500 = 9400.
    EXPECT_EQ(sheet()->combinedJoinAmount.dump(), R"({"cashAmount":9400,"tdAmount":1500})");
    EXPECT_EQ(sheet()->cashGameBalanceText, "$2,500");

    sent.clear();
    sheet()->onClickRegisterBtn();
    // Confirming asks for the count again, so the entry limit is applied at the moment of joining
    // and not just when the sheet opens. No join goes out until this count arrives.
    tracker()->CallbackRegisteredCount(0);
    runner.frames(2);
    EXPECT_EQ(lastJoin()["request"]["currencies"][0]["value"].asInt(), 9400);
    EXPECT_TRUE(spinning());

    // The success shows the amount paid once; a ticked box keeps later ones away.
    dispatch(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 1, "result": {"entryIndexes": [1]}}})");
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(box()->getHidden());
    // The message names the full price of 10900 as $109, not the cash part of 9400.
    EXPECT_NE(boxText().find("$109"), std::string::npos) << boxText();
    EXPECT_TRUE(list()->selectedItem["unJoinAllowed"].asBool());
    box()->checkBox()->setIsOn(true);
    box()->OnClickOneButton();
    // The tick is stored when the box is closed with its button. The stored value is the text
    // "True", and the key holds the message's own name, so other messages are not silenced.
    EXPECT_EQ(engine.services().keyValueStore().get("isDontShowCheckBox_successfully_registered"), "True");
    const int opened = box()->openCount();
    dispatch(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 1, "result": {"entryIndexes": [2]}}})");
    // Counting openings catches a box that was shown and closed again, which a look at its hidden
    // flag would miss.
    EXPECT_EQ(box()->openCount(), opened);

    dispatch(R"({"header": {"type": "UnjoinResult"}, "payload": {"gameNumber": 1, "result": {}}})");
    EXPECT_FALSE(list()->selectedItem["unJoinAllowed"].asBool());
}

TEST_F(TournamentRegistrationTest, TheSheetsOtherButtonsAndAFailedBalanceSendNoJoin)
{
    // Enters the flow at the ticket answer. Setting isOwnedRequested by hand stands for the
    // earlier questions about held games and the count.
    const auto openSheet = [&] {
        list()->selectedItem = scheduled(1);
        list()->isOwnedRequested = true;
        answerNoTickets();
    };
    openSheet();
    ASSERT_TRUE(sheet()->isOpend());
    sheet()->onClickGoToTourneyBtn();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);

    openScheduled();
    openSheet();
    ASSERT_TRUE(sheet()->isOpend());
    sheet()->OnClickCashierBtn();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Cashier);
    EXPECT_EQ(footer()->activeMenu(), "Cashier");

    // Without a balance the player is told and nothing opens.
    openScheduled();
    // The balance from SetUp is still registered, so it is removed before the failing answer takes
    // its place.
    backEnd.http().clearAnswers();
    backEnd.answer("GET", "/frontend/balance", engine::FakeHttpClient::Answer::withStatus(503));
    openSheet();
    EXPECT_FALSE(sheet()->isOpend());
    EXPECT_FALSE(spinning());
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-interrupted"));
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());

    // A ticket-only tournament without a ticket says so instead of opening the sheet.
    box()->OnClickOneButton();
    backEnd.http().clearAnswers();
    answerBalance(250000, 0);
    // Cash of 250000 would cover the price of 100, but neither listed method takes cash, and the
    // player has no ticket.
    list()->selectedItem = scheduled(1, R"({"buyInMethods": {"buyIn": 100, "buyInFee": 0, "methods": ["Bounded Ticket", "Generic Ticket"]}})");
    list()->isOwnedRequested = true;
    answerNoTickets();
    EXPECT_FALSE(sheet()->isOpend());
    EXPECT_FALSE(box()->getHidden());
    EXPECT_EQ(boxText(), LanguageText::websiteView2("jackpots", "tournament-ticket-cannot-registration"));
    EXPECT_FALSE(spinning());
}

TEST_F(TournamentRegistrationTest, AProtectedTournamentsPasswordGoesOnlyIntoTheJoinAndIsClearedAfterSending)
{
    // Created before the first step so that every line logged during the test is searched at the
    // end.
    engine::log::LogCapture capture;
    const std::string password = "Hidden-Pass-77";
    list()->selectedItem = scheduled(1, R"({"passwordProtected": true, "buyInMethods": {"buyIn": 0, "buyInFee": 0, "methods": []}})");
    list()->ShowRegisterPopup(true, false);
    // With a free, protected tournament the count leads straight to the password box. Neither the
    // ticket question nor the sheet comes in between.
    tracker()->CallbackRegisteredCount(0);
    runner.frames(2);
    // A free protected tournament asks the password before anything is sent.
    ASSERT_TRUE(box()->isPrivatePopupShown());
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());
    // Cancel keeps nothing and sends nothing.
    box()->privatePassword()->setText(password);
    box()->OnClickPrivateCancelBtn();
    EXPECT_TRUE(list()->privatePopupScope["privatePassword"].isNull());
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());
    EXPECT_FALSE(spinning());

    list()->ShowRegisterPopup(true, false);
    tracker()->CallbackRegisteredCount(0);
    runner.frames(2);
    ASSERT_TRUE(box()->isPrivatePopupShown());
    box()->privatePassword()->setText(password);
    box()->OnClickPrivateContinueBtn();
    ASSERT_EQ(sent.sentOf("TryJoin").size(), 1u);
    // The typed "Hidden-Pass-77" is sent in lower case.
    EXPECT_EQ(lastJoin()["request"]["password"].asString(), "hidden-pass-77");
    EXPECT_TRUE(list()->privatePopupScope["privatePassword"].isNull());
    // The input field is emptied along with the scope, so the password does not stay on screen.
    // For the same reason a second try has to type it again.
    EXPECT_EQ(box()->privatePassword()->text(), "");

    // A wrong password brings the box back with its line, ready for another try.
    dispatch(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 1, "failure": "614 wrong password"}})");
    EXPECT_TRUE(box()->isPrivatePopupShown());
    box()->privatePassword()->setText(password);
    box()->OnClickPrivateContinueBtn();
    EXPECT_EQ(sent.sentOf("TryJoin").size(), 2u);

    // The search leaves out the first letter, so "idden-Pass" finds the password as typed and
    // "idden-pass" finds the lower-cased one, whatever the case of that letter.
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.text.find("idden-Pass"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("idden-pass"), std::string::npos) << line.text;
    }
    for (const auto& packet : sent.sent) {
        // The join is the one packet that has to carry the password, so it is exempt.
        if (packet.type != "TryJoin") {
            EXPECT_EQ(packet.payload.dump().find("idden-pass"), std::string::npos) << packet.type;
        }
    }
}

TEST_F(TournamentRegistrationTest, ABustedPlayerIsAskedTheReEntryAndGetsTheSheetInReEntryForm)
{
    press(R"({"displayState": "Late Reg"})");
    // The player holds the game without entries: ranked, and the re-entrance state is asked.
    answerRegisteredGames(R"([{"gameNumber": 1, "playType": "Scheduled", "gameState": "Running", "entryIndexes": [],
        "displayGroup": []}])");
    EXPECT_TRUE(list()->selectedItem["isRanked"].asBool());
    // One question, asked once. The count and the tickets wait until it is answered.
    ASSERT_EQ(sent.sentOf("ReentranceState").size(), 1u);
    EXPECT_EQ(sent.sentOf("ReentranceState")[0].payload.dump(), R"({"gameNumber":1})");

    // The maximum is the largest 32-bit integer, which the list treats as no limit. Both the
    // maximum and the remaining count then show the word for unlimited, instead of 2147483647 and
    // that number less 3.
    dispatch(R"({"header": {"type": "ReentranceStateResult"}, "payload": {"gameNumber": 1, "result": {"reenteredCount": 3,
        "maxCount": 2147483647, "rank": 22, "currency": {"type": "Cash", "value": 10900}}}})");
    EXPECT_TRUE(list()->selectedItem["isReEnterPossible"].asBool());
    const std::string unlimited = LanguageText::websiteView2("global-common", "Unlimited");
    // Guards the two comparisons below, which could otherwise pass with an empty text on both
    // sides.
    EXPECT_FALSE(unlimited.empty());
    EXPECT_EQ(list()->reEnterInfo["maxCount"].asString(), unlimited);
    EXPECT_EQ(list()->reEnterInfo["remainingCount"].asString(), unlimited);
    EXPECT_NE(list()->reEnterInfo["displayPlace"].asString().find("22nd"), std::string::npos);

    // After a positive answer the re-entry goes through the same count and ticket steps as a first
    // registration.
    tracker()->CallbackRegisteredCount(1);
    runner.frames(2);
    answerNoTickets();
    ASSERT_TRUE(sheet()->isReEnterPopup());
    EXPECT_TRUE(sheet()->reEnterPopupPanel()->activeSelf());

    // The re-entry confirmation joins at the re-entry's price, and its success shows no box.
    sent.clear();
    sheet()->OnClickReEnterBtn();
    tracker()->CallbackRegisteredCount(1);
    runner.frames(2);
    EXPECT_TRUE(list()->requestedReEnter);
    // Type and amount match the currency named in the re-entrance answer.
    EXPECT_EQ(lastJoin()["request"].dump(), R"({"currency":{"type":"Cash","value":10900}})");
    const int opened = box()->openCount();
    dispatch(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 1, "result": {"entryIndexes": [1]}}})");
    EXPECT_EQ(box()->openCount(), opened);
    // Success ends the re-entry. Flags left set would make the next join of this list count as a
    // re-entry too.
    EXPECT_FALSE(list()->requestedReEnter);
    EXPECT_FALSE(list()->isReEnterPossible);
}

TEST_F(TournamentRegistrationTest, AnUnansweredOrRefusedReEntryQuestionOpensThePage)
{
    // Three ways to get no re-entry: the empty text stands for silence, the second answer is a
    // refusal, and the third has used 2 of 2 re-entries. Each must end on the tournament page.
    for (const char* answer : {"", R"({"header": {"type": "ReentranceStateResult"}, "payload": {"gameNumber": 1, "failure": "630"}})",
             R"({"header": {"type": "ReentranceStateResult"}, "payload": {"gameNumber": 1, "result": {"reenteredCount": 2, "maxCount": 2}}})"}) {
        SCOPED_TRACE(answer);
        openScheduled();
        press(R"({"displayState": "Late Reg"})");
        answerRegisteredGames(R"([{"gameNumber": 1, "playType": "Scheduled", "gameState": "Running", "entryIndexes": [],
            "displayGroup": []}])");
        // Until the question is settled the player stays on the list, so the page seen afterwards
        // is the result of the answer or the time-out.
        EXPECT_EQ(state->currentIntroView, LobbyMenu::TournamentGames);
        if (*answer == '\0') {
            // Brackets the time-out from both sides: after 9.9 seconds the list still waits, and
            // another 0.2 passes the ten-second mark.
            runner.advance(9.9);
            EXPECT_EQ(state->currentIntroView, LobbyMenu::TournamentGames);
            runner.advance(0.2);
        } else {
            dispatch(answer);
        }
        EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);
        // The spinner is the page's now, until its first answers.
        EXPECT_TRUE(spinning());
    }
}

TEST_F(TournamentRegistrationTest, AFailedReEntryEndsTheReEntryWhateverItsCode)
{
    // 614 is the code that reopens the password box for a protected tournament. Here it must end
    // the re-entry just as an unrelated code does.
    for (const char* failure : {"614", "751"}) {
        SCOPED_TRACE(failure);
        list()->selectedItem = scheduled(1);
        // Puts the list in the state it has after a confirmed re-entry, without going through the
        // sheet.
        list()->isReEnterPossible = true;
        list()->requestedReEnter = true;
        list()->reEnterOriginInfo = Json::parse(R"({"currency": {"type": "Cash", "value": 10900}})");
        dispatch(std::string(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 1, "failure": ")") + failure + "\"}}");
        EXPECT_FALSE(list()->requestedReEnter);
        EXPECT_FALSE(list()->isReEnterPossible);
        EXPECT_FALSE(spinning());
        EXPECT_FALSE(box()->getHidden());
        // Closes the box so that the next pass sees one opened by its own failure.
        box()->OnClickOneButton();
    }
}

TEST_F(TournamentRegistrationTest, TheMarksOfTheSelectedTournamentComeFromOneAnswerWithOneRebuild)
{
    // Taken from the sorted list, so the selected tournament is also one of the rows whose marks
    // are rebuilt.
    list()->selectedItem = list()->sortedList[0].element;
    const int64_t game = list()->selectedItem["gameNumber"].asInt();
    // The expectations count from this value, because opening the list has already caused
    // rebuilds.
    const int32_t rebuilds = list()->rebuildCount();
    // Three entries, one of them a lottery, make one rebuild.
    list()->OnRegisteredTournamentGames({Json::parse(R"({"gameNumber": 9, "gameState": "Running", "entryIndexes": [4],
                                             "displayGroup": []})")},
        {Json::parse(R"({"gameNumber": 8, "gameState": "Announced", "displayGroup": ["Lottery"]})")}, {}, {}, {}, {},
        {Json::parse(R"({"gameNumber": )" + std::to_string(game) + R"(, "gameState": "Announced", "entryIndexes": [1, 2],
            "unjoiningAllowed": true, "displayGroup": [], "playingChip": 1500000})")});
    EXPECT_EQ(list()->rebuildCount(), rebuilds + 1);
    EXPECT_EQ(list()->runningCnt, 1);
    // A reference, not a copy: the checks after the second answer read the selected item as it is
    // then.
    const Json& marked = list()->selectedItem;
    EXPECT_TRUE(marked["isRegistered"].asBool());
    EXPECT_TRUE(marked["unJoinAllowed"].asBool());
    // The game has entries 1 and 2. The ranked mark belongs to a held game whose entry list is
    // empty.
    EXPECT_FALSE(marked["isRanked"].asBool());
    // Chips arrive in hundredths: 1500000 / 100 = 15,000.
    EXPECT_EQ(marked["displayPlayingChip"].asString(), "15,000");
    EXPECT_EQ(list()->registeredCnt, 2);
    EXPECT_FALSE(list()->isTakeMySeat);

    // An answer without the game clears its marks, and the rows lose theirs.
    list()->OnRegisteredTournamentGames({}, {}, {}, {}, {}, {}, {});
    // An empty answer still rebuilds once, since the rows have old marks to lose.
    EXPECT_EQ(list()->rebuildCount(), rebuilds + 2);
    EXPECT_FALSE(marked["isRegistered"].asBool());
    EXPECT_EQ(marked["displayPlayingChip"].asString(), "");
    // The entries become an empty array rather than a missing field, so readers can go through
    // them without a check.
    EXPECT_EQ(marked["entryIndexes"].dump(), "[]");
}

} // namespace
} // namespace testtournaments
