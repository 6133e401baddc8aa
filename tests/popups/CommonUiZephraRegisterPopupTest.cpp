// The tournament registration sheet: the disabling rules, the amount texts, the staking-ticket
// drop-down, the button rows and answers, the slide and the backdrop, and the re-enter panel with
// its branches.
#include "TablePopupFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "popups/CommonUiZephraRegisterPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

// Feeds the tournament sheet JSON payloads and checks what it shows, which buttons react and what
// it answers. Language texts are set first, then open() shows a payload, and presses go through
// the event system or straight to a handler. The one sheet lives through a whole test, so a second
// open also checks what the first left behind. Answers pile up as dumped JSON in the order they
// came, and comparing the full list also catches an answer too many.
class CommonUiZephraRegisterPopupTest : public testpopups::TablePopupFixture {
protected:
    CommonUiZephraRegisterPopupTest()
    {
        state->langDesktopWebsiteView1 = Json::parse(R"({"tournament": {"ticket": "ticket"},
            "stakinglobby": {"my-own-ticket": "My own", "staking-ticket": "Staking ticket"}})");
        state->langDesktopWebsiteView2 = Json::parse(R"({"tournament": {"TournamentTicket": "Ticket",
            "GoToTourney": "Go to tournament", "ReEnter": "Re-enter", "GiveUp": "Give up", "MyTournaments": "My tournaments"},
            "jackpots": {"btn-jackpot-register": "Register", "my-tournament-condition-registered": "Registered",
                "my-tournament-condition-playing": "Playing"}})");
        const Json messages = Json::parse(R"({"ML-tourney-allow-re-enter": "Re-enter for %1",
            "ML-tourney-allow-re-enter-ticket": "Re-enter with %1", "ML-confirm-re-enter": "Re-enter now?",
            "WL-re-entries-remaining": "Re-entries left:"})");
        // Merged key by key, so messages already in langCommonMessage stay, whereas the two
        // website tables above are replaced whole.
        for (const auto& [key, value] : messages.members()) {
            state->langCommonMessage.set(key, value);
        }
        sheet = lobbyRoot->getComponent<CommonUiZephraRegisterPopup>();
    }

    // The extra text is pasted in just before the closing brace, so it has to start with its own
    // comma. Amounts are in hundredths: 900 buy-in plus 100 fee is 1000, which the tests expect as
    // $10 for one entry.
    static Json row(const char* extra = "")
    {
        Json game = Json::parse(std::string(R"({"gameNumber": 500, "title": {"text": "Sunday Special"},
            "buyInToPayout": "RealToReal", "buyInMethods": {"buyIn": 900, "buyInFee": 100, "methods": ["Cash"]})")
            + extra + "}");
        return game;
    }

    // Takes the inside of a JSON object without its braces. A selectedBuyInItem given by the
    // caller wins; otherwise the standard $10 row is filled in.
    static Json payload(const char* members)
    {
        Json open = Json::parse(std::string("{") + members + "}");
        if (!open.has("selectedBuyInItem")) {
            open.set("selectedBuyInItem", row());
        }
        return open;
    }

    // The callback adds to the list and nothing clears it between opens, so a test that opens
    // several times compares all answers so far or looks at the last one.
    void open(const Json& registerPayload)
    {
        sheet->showZephraRegiPopup(registerPayload, [this](const Json& answer) { answers.push_back(answer.dump()); });
    }

    std::string shown(std::string_view name) const { return textOf(sheet->label(name)); }
    std::string reEnterShown(std::string_view name) const { return textOf(sheet->reEnterLabel(name)); }
    std::vector<std::string> choices() const { return sheet->ticketSelectionDropdown()->options(); }
    // The player opens the drop-down and taps a choice.
    void choose(int index)
    {
        engine::Dropdown* dropdown = sheet->ticketSelectionDropdown();
        // A failed ASSERT in a helper leaves only the helper, and the calling test runs on with
        // its own checks.
        ASSERT_TRUE(engine.services().events().press(dropdown->node()));
        dropdown->chooseOption(index);
    }

    CommonUiZephraRegisterPopup* sheet = nullptr;
    std::vector<std::string> answers;
};

TEST_F(CommonUiZephraRegisterPopupTest, NoEntryLeftAndNoStakingTicketMeansARegisterButtonThatCannotBePressed)
{
    open(payload(R"("entryJoinCnt": 0, "popupType": "BigLobby")"));
    EXPECT_TRUE(sheet->getZephraRegisterPopupOpened());
    EXPECT_TRUE(sheet->isRegisterBtnDisabled);
    // The register button is checked in both rows, although BigLobby shows only the single-button
    // row, so the disabling must not depend on which row is visible.
    EXPECT_FALSE(sheet->one_registerBtn()->interactable());
    EXPECT_FALSE(sheet->two_registerBtn()->interactable());
    EXPECT_FALSE(engine.services().events().press(sheet->one_registerBtn()->node()));
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(sheet->reEnterBtn()->interactable());

    // The next offer starts with every button usable again, the re-enter button included.
    open(payload(R"("entryJoinCnt": 1, "isReEnterPossible": true, "reEnterInfo": {"remainingCount": 2},
        "reEnterOriginInfo": {"currency": "Cash"})"));
    EXPECT_TRUE(sheet->reEnterBtn()->interactable());
    EXPECT_TRUE(engine.services().events().press(sheet->reEnterBtn()->node()));
    // Comparing the whole list also proves that the refused press on the first offer never reached
    // the callback.
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"isReEnterPossible":true})"}));
}

TEST_F(CommonUiZephraRegisterPopupTest, AGameTakingOnlyTicketsCannotBeRegisteredWithoutOne)
{
    const Json ticketOnly = row(R"(, "displayGroup": ["Scheduled"])");
    // ticketOnly is const, yet the new list has to arrive in it: operator[] gives access to the
    // nested object itself, not a copy. With "Cash" still among the methods, the single entry
    // would be payable and the button would stay usable.
    ticketOnly["buyInMethods"].set("methods", Json::parse(R"(["Bounded Ticket", "Generic Ticket"])"));
    Json open1 = payload(R"("entryJoinCnt": 1)");
    open1.set("selectedBuyInItem", ticketOnly);
    open(open1);
    EXPECT_FALSE(sheet->two_registerBtn()->interactable());
    // The same payload is opened again with one more member, so the ticket entry alone accounts
    // for the button becoming usable.
    open1.set("ttEntryJoinCnt", 1);
    open(open1);
    EXPECT_TRUE(sheet->two_registerBtn()->interactable());
}

TEST_F(CommonUiZephraRegisterPopupTest, TheAmountNamesTicketsTournamentDollarsAndCash)
{
    struct Case {
        int cash;
        int td;
        int tt;
        int st;
        const char* extra;
        const char* combined;
        const char* amount;
    };
    // With 1000 per entry, two cash entries and one in the second count give "10TB + $20". A
    // combined amount replaces the counting: 300 and 700 become "3TB + $7". Setting the fourth
    // count as well drops the cash part, leaving "1 Ticket". A FreeFirstBuy row makes one cash
    // entry "$0", while no entries at all give an empty text and not "$0".
    const Case cases[] = {
        {1, 0, 1, 0, "", nullptr, "1 Ticket + $10"},
        {2, 1, 0, 0, "", nullptr, "10TB + $20"},
        {1, 0, 0, 0, "", R"({"tdAmount": 300, "cashAmount": 700})", "3TB + $7"},
        {1, 0, 1, 1, "", nullptr, "1 Ticket"},
        {1, 0, 0, 0, R"(, "displayGroup": ["FreeFirstBuy"])", nullptr, "$0"},
        {0, 0, 0, 0, "", nullptr, ""},
    };
    for (const Case& rowCase : cases) {
        // _makeBuyInTextToRegi reads this member besides its arguments, so it is set for each
        // case; otherwise the 300 and 700 split would carry over into the cases after it.
        sheet->combinedJoinAmount = rowCase.combined != nullptr ? Json::parse(rowCase.combined) : Json();
        EXPECT_EQ(sheet->_makeBuyInTextToRegi(row(rowCase.extra), rowCase.cash, rowCase.td, rowCase.tt, rowCase.st),
            rowCase.amount)
            << rowCase.amount;
    }
    Json playMoney = row();
    playMoney.set("buyInToPayout", "PlayToPlay");
    sheet->combinedJoinAmount = Json();
    // Play money has digit grouping but no currency sign: 120 entries of 1000 are 120000
    // hundredths, shown as "1,200".
    EXPECT_EQ(sheet->_makeBuyInTextToRegi(playMoney, 120, 0, 0, 0), "1,200");
    // A fee sent beside the methods counts where the methods carry none.
    Json feeBeside = row();
    // The fee moves from the methods to the row itself, so the total must still be 900 + 100. Were
    // it missed, the text would read $9.
    feeBeside["buyInMethods"].remove("buyInFee");
    feeBeside.set("buyInFee", 100);
    EXPECT_EQ(sheet->_makeBuyInTextToRegi(feeBeside, 1, 0, 0, 0), "$10");
}

TEST_F(CommonUiZephraRegisterPopupTest, TheRowsFollowWhereTheSheetWasOpenedFrom)
{
    // This first payload names no popupType and nothing was opened before it, so it also pins the
    // starting choice: the two-button row.
    open(payload(R"("entryJoinCnt": 2, "cashEntryJoinCnt": 1, "ttEntryJoinCnt": 1, "ticketDisplayName": "Sunday ticket",
        "availableTicketCnt": "4", "cashGameBalanceText": "$80", "registeredCnt": 3, "runningCnt": 1)"));
    EXPECT_TRUE(sheet->twoBtnsTransform()->activeSelf());
    EXPECT_FALSE(sheet->oneBtnsTransform()->activeSelf());
    EXPECT_EQ(shown("Title"), "Sunday Special");
    EXPECT_EQ(shown("TableEntriesValue"), "2");
    EXPECT_EQ(shown("TournamentTicketsValue"), "4 ticket");
    EXPECT_EQ(shown("RealMoneyValue"), "$80");
    EXPECT_EQ(shown("RegisteredLabel"), "Registered: 3");
    // The language table holds "Go to tournament"; the sheet does the capitals itself, as it does
    // for the "MY TOURNAMENTS:" label with its added colon.
    EXPECT_EQ(shown("TwoBtns/GoToTourneyButton/Text"), "GO TO TOURNAMENT");
    EXPECT_EQ(shown("MyTournamentsLabel"), "MY TOURNAMENTS:");
    // One ticket pays: the amount stands beside the ticket's name.
    EXPECT_TRUE(sheet->amountValueWithTTTransform()->activeSelf());
    EXPECT_EQ(shown("AmountValueWithTT"), "1 Ticket + $10");
    EXPECT_EQ(shown("TtValue"), "(Sunday ticket)");
    // A plain registration has its own dim colour; the re-enter panel is expected to use a
    // different one.
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#FFFFFF64");

    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1, "popupType": "BigLobby")"));
    EXPECT_TRUE(sheet->oneBtnsTransform()->activeSelf());
    EXPECT_FALSE(sheet->twoBtnsTransform()->activeSelf());
    // No ticket pays here, so the amount is read from the plain AmountValue label instead of the
    // one that stands beside a ticket name.
    EXPECT_EQ(shown("AmountValue"), "$10");
    // A payload that does not say where it comes from keeps the last place.
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"));
    EXPECT_TRUE(sheet->oneBtnsTransform()->activeSelf());
    EXPECT_FALSE(sheet->twoBtnsTransform()->activeSelf());
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1, "popupType": "Lobby")"));
    EXPECT_TRUE(sheet->twoBtnsTransform()->activeSelf());
    // The previous open left "Lobby" as the remembered place, which alone would give two buttons.
    // The satellite flag overrides it without any popupType.
    open(payload(R"("entryJoinCnt": 1, "isFleetorSatellite": true)"));
    EXPECT_TRUE(sheet->oneBtnsTransform()->activeSelf());
}

TEST_F(CommonUiZephraRegisterPopupTest, TheSheetSlidesUpAndOnlyTheBackdropClosesIt)
{
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"));
    engine::Node* body = sheet->registerPopupBg();
    EXPECT_TRUE(sheet->isOpend());
    // The open flag is already true before any time passes; the position is compared only after
    // 0.1 seconds have run, which must be enough for the slide to end.
    runner.advance(0.1);
    EXPECT_EQ(body->transform().localPosition, sheet->openedPosition);
    auto& events = engine.services().events();
    // What these presses return does not matter, only that a tap on the sheet or its title is not
    // taken for a tap on the backdrop.
    events.press(body);
    events.press(sheet->label("Title")->node());
    EXPECT_TRUE(sheet->isOpend());
    EXPECT_TRUE(events.press(sheet->zephraRegisterPopupPanel()));
    EXPECT_FALSE(sheet->isOpend());
    // The dim goes as soon as the sheet is closed, before the slide down has had time to run.
    EXPECT_FALSE(lobbyLoading->isDim());
    runner.advance(0.1);
    EXPECT_EQ(body->transform().localPosition, sheet->closedPosition);
    EXPECT_FALSE(sheet->getZephraRegisterPopupOpened());
    // Closing by the backdrop is silent, so a caller cannot count on its callback running for
    // every sheet it opens.
    EXPECT_TRUE(answers.empty());
}

TEST_F(CommonUiZephraRegisterPopupTest, EachButtonClosesTheSheetBeforeItAnswers)
{
    const auto press = [this](std::string_view path) {
        return engine.services().events().press(sheet->partNode(std::string(path)));
    };
    const std::string bodyPath = "ZephraRegisterPopup/Anchor/RegisterPopupBg/";
    bool wasClosed = false;
    sheet->showZephraRegiPopup(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"), [&](const Json& answer) {
        // Sampled inside the callback, because after the press the sheet is closed either way and
        // the order could no longer be seen. Closing first lets a callback open another popup
        // without the sheet closing over it.
        wasClosed = !sheet->isOpend();
        answers.push_back(answer.dump());
    });
    ASSERT_TRUE(press(bodyPath + "TwoBtns/RegisterButton"));
    EXPECT_TRUE(wasClosed);
    // Each button closes the sheet, so it has to be opened again before the next one can be
    // pressed.
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"));
    ASSERT_TRUE(press(bodyPath + "TwoBtns/GoToTourneyButton"));
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"));
    ASSERT_TRUE(press(bodyPath + "CashierButton"));
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"stakingTicketSerialNumber":""})", R"({"btnAction":"GoToTourney"})",
                           R"({"btnAction":"Cashier"})"}));
}

TEST_F(CommonUiZephraRegisterPopupTest, StakingTicketsOfOneStakerAmountAndRatioAreOneChoice)
{
    // All five usable tickets are staking tickets, 5 - 5 = 0 of the player's own, so the first
    // choice is the cash amount. Bea's three tickets at 50% share staker, amount and ratio and
    // fold into one choice marked (3); her 75% ticket stays apart.
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1,
        "useableGameToStakingTicketsObj": [
            {"stakerExternalName": "Bea", "ticketBuyInAmount": 1000, "displayRatio": "50%", "constraint": "Generic", "serial": 11},
            {"stakerExternalName": "Bea", "ticketBuyInAmount": 1000, "displayRatio": "50%", "constraint": "Bounded", "serial": 12},
            {"stakerExternalName": "Bea", "ticketBuyInAmount": 1000, "displayRatio": "50%", "constraint": "Generic", "serial": 13},
            {"stakerExternalName": "Bea", "ticketBuyInAmount": 1000, "displayRatio": "75%", "constraint": "Generic", "serial": 14},
            {"stakerExternalName": "Al", "ticketBuyInAmount": 1000, "displayRatio": "10%", "constraint": "Generic", "serial": 15}],
        "useableGameToTickets": [1, 2, 3, 4, 5])"));
    EXPECT_TRUE(sheet->ticketSelectionContainer()->activeSelf());
    EXPECT_EQ(choices(), (std::vector<std::string>{"$10", "Staking ticket: Al (10%)", "Staking ticket: Bea (75%)",
                             "Staking ticket: Bea  (3) (50%)"}));
    // The dictionary is keyed by the position in the drop-down. Of the folded tickets 11, 12 and
    // 13 the Bounded one, 12, stands for the group, although it is not the first sent.
    EXPECT_EQ(sheet->stakingTicketDictionaryForDropdown[3]["serial"].asInt(), 12);
    EXPECT_EQ(sheet->selectedStakingTicketSerial, "");

    choose(3);
    // The payload carries the serial as a number; from here on, and in the answer, it is a string.
    EXPECT_EQ(sheet->selectedStakingTicketSerial, "12");
    EXPECT_EQ(shown("AmountValue"), "Staking ticket: Bea  (3) (50%)");
    EXPECT_FALSE(sheet->ttValueTransform()->activeSelf());
    sheet->onClickRegisterBtn();
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"stakingTicketSerialNumber":"12"})"}));

    // A later registration without staking tickets never pays with the earlier choice.
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"));
    EXPECT_FALSE(sheet->ticketSelectionContainer()->activeSelf());
    sheet->onClickRegisterBtn();
    EXPECT_EQ(answers.back(), R"({"stakingTicketSerialNumber":""})");
}

TEST_F(CommonUiZephraRegisterPopupTest, ThePlayersOwnTicketsComeFirstAsTheirOwnChoice)
{
    // Two usable tickets less one staking ticket leaves one of the player's own, so "My own" takes
    // the first place that the cash amount has otherwise. The ratio "1 / 2" is shown just as it
    // was sent.
    open(payload(R"("entryJoinCnt": 1, "ttEntryJoinCnt": 1, "ticketDisplayName": "Sunday ticket",
        "useableGameToStakingTicketsObj": [{"stakerExternalName": "Al", "displayRatio": "1 / 2", "serial": 9}],
        "useableGameToTickets": [1, 9])"));
    EXPECT_EQ(choices(), (std::vector<std::string>{"My own", "Staking ticket: Al (1 / 2)"}));
    EXPECT_TRUE(sheet->ttValueTransform()->activeSelf());
    // Going to the staking ticket and back checks that the first choice clears the serial and
    // brings the ticket line back, not merely that it starts out that way.
    choose(1);
    choose(0);
    EXPECT_EQ(sheet->selectedStakingTicketSerial, "");
    EXPECT_EQ(shown("AmountValueWithTT"), "1 Ticket");
    EXPECT_TRUE(sheet->ttValueTransform()->activeSelf());
    EXPECT_EQ(CommonUiZephraRegisterPopup::getTicketsCountWithoutStakingTickets(Json::parse("[1]"), Json::parse("[1, 9]")), 1);
}

TEST_F(CommonUiZephraRegisterPopupTest, TheReEnterOfferNamesHowTheNextEntryIsPaid)
{
    struct Case {
        const char* name;
        const char* members;
        const char* displayReBuyin;
        const char* ticketLine;
    };
    // The first offer finds its ticket by staker and offered share, and 0.5 is shown as 50%. The
    // last one has a ticket entry although the earlier entry was paid in cash, and the ticket
    // decides the wording. A null ticketLine means that the line must be hidden.
    const Case cases[] = {
        {"staking ticket",
            R"("ttEntryJoinCnt": 0, "reEnterOriginInfo": {"firstStakingTicket": {"stakerExternalName": "Al", "offered": "0.5"}},
            "useableGameToStakingTicketsObj": [{"stakerExternalName": "Al", "offered": "0.5", "serial": 31, "constraint": "Generic"}])",
            "Re-enter with 1 Ticket", "Staking Ticket: Al 50%"},
        {"cash", R"("cashEntryJoinCnt": 1, "reEnterOriginInfo": {"currency": "Cash"})", "Re-enter for $10", nullptr},
        {"ticket", R"("ttEntryJoinCnt": 1, "ticketDisplayName": "Sunday ticket", "reEnterOriginInfo": {"currency": "Cash"})",
            "Re-enter with 1 Ticket", "Sunday ticket"},
    };
    for (const Case& offer : cases) {
        Json open1 = payload(offer.members);
        open1.set("entryJoinCnt", 1);
        open1.set("isReEnterPossible", true);
        open1.set("reEnterInfo", Json::parse(R"({"displayPlace": "You finished 12th", "remainingCount": 2})"));
        open(open1);
        EXPECT_TRUE(sheet->getRegisterPopupOpened()) << offer.name;
        EXPECT_FALSE(sheet->getZephraRegisterPopupOpened()) << offer.name;
        EXPECT_EQ(reEnterShown("DisplayReBuyIn"), offer.displayReBuyin) << offer.name;
        EXPECT_EQ(sheet->reEnterTicketDisplayTransForm()->activeSelf(), offer.ticketLine != nullptr) << offer.name;
        if (offer.ticketLine != nullptr) {
            EXPECT_EQ(reEnterShown("TicketDisplay"), offer.ticketLine) << offer.name;
        }
        EXPECT_EQ(reEnterShown("DisplayPlace"), "You finished 12th");
        EXPECT_EQ(reEnterShown("RemainingText"), "Re-entries left: 2");
        EXPECT_EQ(reEnterShown("ConfirmText"), "Re-enter now?");
        // Closes the panel so that the next offer starts from a closed sheet.
        sheet->OnCloseReEnterPopup();
    }
    // The first offer's staking ticket had serial 31; after the later offers and the last close no
    // serial may remain.
    EXPECT_EQ(sheet->sttEntrySerialNumber, -1);
}

TEST_F(CommonUiZephraRegisterPopupTest, TheReEnterPanelOffersGiveUpOnTheTournamentsPageAndGoToFromTheList)
{
    Json offer = payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1, "isReEnterPossible": true, "popupType": "BigLobby",
        "reEnterInfo": {"displayReBuyin": "x"}, "reEnterOriginInfo": {"currency": "Cash"})");
    offer["selectedBuyInItem"].set("displayGroup", Json::parse(R"(["FreeBuy"])"));
    open(offer);
    // The "x" sent as displayReBuyin is not shown; the text is built from the row. Its FreeBuy
    // group adds the free way before the $10 one, joined by a line break tag.
    EXPECT_EQ(reEnterShown("DisplayReBuyIn"), "Re-enter for free, or<br/>Re-enter for $10");
    EXPECT_EQ(reEnterShown("ReEnterButton/Text"), "RE-ENTER");
    EXPECT_TRUE(sheet->givupBtn()->activeSelf());
    EXPECT_FALSE(sheet->goToTourneyBtn()->activeSelf());
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#000000C8");
    // The spinner keeps the dim while the re-enter panel shows.
    lobbyLoading->spinOn();
    lobbyLoading->spinOff();
    EXPECT_TRUE(lobbyLoading->isDim());
    ASSERT_TRUE(engine.services().events().press(sheet->givupBtn()));
    EXPECT_FALSE(sheet->getRegisterPopupOpened());
    EXPECT_FALSE(lobbyLoading->isDim());
    // Giving up only closes the panel, whereas the go-to button below also answers the caller.
    EXPECT_TRUE(answers.empty());

    offer.set("popupType", "Lobby");
    open(offer);
    EXPECT_FALSE(sheet->givupBtn()->activeSelf());
    ASSERT_TRUE(engine.services().events().press(sheet->goToTourneyBtn()));
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"btnAction":"GoToTourney"})"}));

    // An offer leaves nothing behind for the next plain registration.
    open(payload(R"("entryJoinCnt": 1, "cashEntryJoinCnt": 1)"));
    EXPECT_TRUE(sheet->getZephraRegisterPopupOpened());
    EXPECT_FALSE(sheet->getRegisterPopupOpened());
    EXPECT_FALSE(sheet->isReEnterPopup());
}

} // namespace
