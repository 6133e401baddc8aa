// The self-exclusion, account-closure and limits pages against a scripted back-end: the confirm
// words, the rows' inputs and buttons, the exact requests, and what the player is told when a
// request fails.
#include "tests/settings/SettingsFixture.h"

#include "platform/ui/InputField.h"
#include "popups/CommonUiPopup.h"
#include "settings/BanGamesConfirmPopupController.h"
#include "settings/BanGamesController.h"
#include "settings/BanGamesItemController.h"
#include "settings/DisableAccountController.h"
#include "settings/DisableAccountPopupController.h"
#include "settings/GameRestrictionItemController.h"
#include "settings/GameRestrictionsController.h"
#include "settings/StakeRestrictionItemController.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace testsettings {
namespace {

namespace layout = settings_layout;
using engine::FakeHttpClient;
using engine::Json;

// 2026-03-10T12:00:00Z.
constexpr int64_t kNow = 1773144000000;
// Read with GET and changed with PUT on the same path. Closing the account uses DELETE on a longer
// path beneath it, which requests() counts separately.
constexpr const char* kRestrictions = "/frontend/play-restriction";

// Shared ground for the three pages: answers that can be changed in mid-test, the walk to a page,
// and counts of the requests made. A test usually calls show(), then reply() for the answer it
// wants to a change, then acts and calls settle().
class RestrictionPagesTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as the lines after it adjust the state and the clock it provides.
        // With the clock held at kNow, the remaining days come out the same on every run.
        SettingsFixture::SetUp();
        state->externalId = kNextPhaseAccount;
        wallClock->setNowUtcMillis(kNow);
    }
    // The back-end's answer to a request from now on.
    void reply(const std::string& method, const std::string& path, FakeHttpClient::Answer answer)
    {
        // The answers are kept by method and path, so a second one for the same pair replaces the
        // first. After script(200) the whole map is handed over again; this way an answer given
        // earlier in the test stays in force beside the new one.
        m_replies[{method, path}] = std::move(answer);
        script(200);
        for (const auto& [request, scripted] : m_replies) {
            backEnd.answer(request.first, request.second, scripted);
        }
    }
    // Scripts the document for both GET and PUT before anything opens. A different PUT answer must
    // therefore be set after this call, or it is overwritten. The page type is the second click;
    // the first opens the menu it is chosen from.
    void show(const char* type, const std::string& document = "{}")
    {
        reply("GET", kRestrictions, FakeHttpClient::Answer::ok(document));
        reply("PUT", kRestrictions, FakeHttpClient::Answer::ok(document));
        open();
        settings()->OnClickResponsibleGaming("responsibleGaming");
        settings()->OnClickResponsibleGaming(type);
        runner.frames(1);
        settle();
    }
    // Counts from the start of the test, not since the last step. The address must match in full,
    // so a request to a path below this one does not count.
    int requests(const std::string& method, std::string_view path) const
    {
        int count = 0;
        for (const auto& request : http.requests()) {
            count += request.method == method && request.url == testsupport::FakeBackEnd::url(path) ? 1 : 0;
        }
        return count;
    }
    static void type(engine::InputField* field, const std::string& text)
    {
        // A missing field is reported here instead of crashing. The ASSERT leaves this helper
        // only, so the test itself goes on.
        ASSERT_NE(field, nullptr);
        field->setText(text);
    }
    CommonUiPopup* box() const { return CommonUiPopup::popup; }
    // A closed box may still hold its last message, so isOpened is checked before the text is
    // searched.
    bool boxShows(std::string_view part) const
    {
        return box() != nullptr && box()->isOpened && box()->shownMessage().find(part) != std::string::npos;
    }

private:
    std::map<std::pair<std::string, std::string>, FakeHttpClient::Answer> m_replies;
};

// Looks up the page and its parts at each call, so no pointer is carried over when the window is
// closed and opened again.
class BanGamesPageTest : public RestrictionPagesTest {
protected:
    BanGamesController* page() const { return at(layout::kBanGamesPanel)->getComponent<BanGamesController>(); }
    BanGamesItemController* row(const char* group) const { return page()->row(group); }
    BanGamesConfirmPopupController* popup() const { return page()->confirmPopup(); }
};

TEST_F(BanGamesPageTest, TheAnswerFillsTheRowsAndAPermanentExclusionCoversTheRow)
{
    // Poker began 2 days 3 hours before kNow. 4 days 21 hours are left, so the row shows 7 as the
    // length and 5 as the rest, and its input is locked while the exclusion runs.
    show("banGames", R"({"games": {"Poker": {"duration": "P7D", "dateTime": "2026-03-08T09:00:00Z"}, "Sports": {"duration": "Inf"}}})");
    EXPECT_EQ(row("Poker")->dayInput()->text(), "7");
    EXPECT_FALSE(row("Poker")->dayInput()->interactable());
    EXPECT_EQ(row("Poker")->remainingText(), "5");
    EXPECT_TRUE(row("Sports")->isPermanentlyBanned());
    // A permanent exclusion hides the controls of the temporary one, as choosing days no longer
    // makes sense.
    EXPECT_FALSE(at("BanGamesPanel/Body/Contents/Rows/Sports/Temporary/Normal")->activeSelf());
    EXPECT_TRUE(row("Casino")->dayInput()->interactable());
    EXPECT_EQ(textOf("BanGamesPanel/Body/Contents/Rows/Poker/GameType"), "Poker");

    // Hidden and shown again, every row starts open and is filled from the new answer.
    settings()->OnClickBackButton("banGames");
    reply("GET", kRestrictions, FakeHttpClient::Answer::ok("{\"games\": {}}"));
    settings()->OnClickResponsibleGaming("banGames");
    runner.frames(1);
    // Checked after one frame but before settle(), which lets the answer in: the 7 from the
    // earlier visit must be gone by then and not linger until the reply.
    EXPECT_EQ(row("Poker")->dayInput()->text(), "");
    settle();
    EXPECT_FALSE(row("Sports")->isPermanentlyBanned());
    EXPECT_TRUE(row("Poker")->dayInput()->interactable());
}

TEST_F(BanGamesPageTest, OnlyTheTypedConfirmWordSendsTheExclusion)
{
    show("banGames");
    type(row("Poker")->dayInput(), "7");
    EXPECT_TRUE(row("Poker")->okBtn()->interactable());
    row("Poker")->OnClickTemporaryBan();
    ASSERT_TRUE(popup()->isOpen());
    EXPECT_NE(textOf("BanGamesPanel/ConfirmPopup/Panel/Description").find("\"restrict\""), std::string::npos);
    EXPECT_FALSE(popup()->actionBtn()->interactable());
    // One letter short is an error, while an empty field, tried further down, is merely unfinished
    // and shows none.
    type(popup()->confirmWordInput(), "restric");
    EXPECT_TRUE(popup()->isErrorShown());
    EXPECT_FALSE(popup()->actionBtn()->interactable());
    // Calls the handler directly, past the disabled button, to show that it checks the word
    // itself.
    popup()->OnClickActionBtn();
    EXPECT_EQ(requests("PUT", kRestrictions), 0);
    type(popup()->confirmWordInput(), "");
    EXPECT_FALSE(popup()->isErrorShown());
    // Letter case does not matter, although the description shows the word in small letters.
    type(popup()->confirmWordInput(), "RESTRICT");
    EXPECT_TRUE(popup()->actionBtn()->interactable());
    // Replaces the "{}" that show() scripted for PUT. The row is then filled from this answer:
    // begun at kNow, all 7 days remain.
    reply("PUT", kRestrictions,
        FakeHttpClient::Answer::ok(R"({"games": {"Poker": {"duration": "P7D", "dateTime": "2026-03-10T12:00:00Z"}}})"));
    ASSERT_TRUE(press("BanGamesPanel/ConfirmPopup/Panel/ActionButton"));
    // The box closes on the click and does not wait for the answer.
    EXPECT_FALSE(popup()->isOpen());
    settle();
    // The typed days go out as a duration for this one group; the start is left to the back-end's
    // answer.
    EXPECT_EQ(lastBody("PUT", kRestrictions), R"({"games":{"Poker":{"duration":"P7D"}}})");
    EXPECT_EQ(row("Poker")->remainingText(), "7");
}

TEST_F(BanGamesPageTest, APermanentExclusionAsksForBanAndClosingTheBoxSendsNothing)
{
    show("banGames");
    row("Sports")->OnClickPermanentBan();
    ASSERT_TRUE(popup()->isOpen());
    EXPECT_TRUE(at("BanGamesPanel/ConfirmPopup/Panel/HeaderTitle")->activeSelf());
    type(popup()->confirmWordInput(), "Ban");
    ASSERT_TRUE(press("BanGamesPanel/ConfirmPopup/Panel/CloseButton"));
    EXPECT_FALSE(popup()->isOpen());
    row("Sports")->OnClickPermanentBan();
    // Closing with the X drops what was typed. If "Ban" were still there, the next opening would
    // be confirmed already.
    EXPECT_EQ(popup()->confirmWordInput()->text(), "");
    type(popup()->confirmWordInput(), "ban");
    // Cancels with the correct word in place, so only the choice of button keeps the request back.
    // settle() gives a request sent by mistake the time to show up in the count.
    ASSERT_TRUE(press("BanGamesPanel/ConfirmPopup/Panel/CancelButton"));
    settle();
    EXPECT_EQ(requests("PUT", kRestrictions), 0);
    row("Sports")->OnClickPermanentBan();
    type(popup()->confirmWordInput(), "ban");
    popup()->OnClickActionBtn();
    settle();
    EXPECT_EQ(lastBody("PUT", kRestrictions), R"({"games":{"Sports":{"duration":"Inf"}}})");

    // A box left open when the window closes does not come back with the page.
    row("Casino")->OnClickPermanentBan();
    // The word is typed in full before the window closes, so both the open box and its text would
    // be noticed if either survived.
    type(popup()->confirmWordInput(), "ban");
    settings()->CloseSettings();
    show("banGames");
    EXPECT_FALSE(popup()->isOpen());
    EXPECT_EQ(popup()->confirmWordInput()->text(), "");
}

TEST_F(BanGamesPageTest, NoDaysOrFewerAreRefusedWithAMessage)
{
    show("banGames");
    // Zero, a negative number and a lone minus sign that is no number. They are refused before the
    // confirm box opens, so the player is not asked to confirm something that cannot be sent.
    for (const char* days : {"0", "-3", "-"}) {
        SCOPED_TRACE(days);
        type(row("Casino")->dayInput(), days);
        row("Casino")->OnClickTemporaryBan();
        EXPECT_FALSE(popup()->isOpen());
        EXPECT_TRUE(boxShows("from 1"));
        // Closes the message; otherwise the next pass could be satisfied by the box left from this
        // one.
        box()->OnClickOneButton();
    }
    EXPECT_EQ(requests("PUT", kRestrictions), 0);
}

TEST_F(BanGamesPageTest, AFailedExclusionIsToldAndTheRowsGoBackToTheLastAnswer)
{
    show("banGames");
    // Set after show(), so the page itself loads well and only the change fails.
    reply("PUT", kRestrictions, FakeHttpClient::Answer::withStatus(503));
    type(row("Poker")->dayInput(), "30");
    row("Poker")->OnClickTemporaryBan();
    type(popup()->confirmWordInput(), "restrict");
    popup()->OnClickActionBtn();
    settle();
    EXPECT_TRUE(boxShows("503"));
    // The last answer had no exclusion, so the typed 30 gives way to an empty field. The model is
    // checked as well, since a row could be cleared while the copy kept the 30 days.
    EXPECT_EQ(row("Poker")->dayInput()->text(), "");
    EXPECT_EQ(page()->model().banGames["Poker"]["temporary"]["banDays"].asString(), "");
}

class DisableAccountPageTest : public RestrictionPagesTest {
protected:
    DisableAccountController* page() const { return at(layout::kDisableAccountPanel)->getComponent<DisableAccountController>(); }
    DisableAccountPopupController* popup() const { return page()->reasonPopup(); }
    // Types the word and opens the reason box, the start of every path to a request. It has to be
    // repeated after each round because the page goes back to idle.
    void arm()
    {
        type(page()->daInput(), "Disable");
        ASSERT_TRUE(page()->disableBtn()->interactable());
        ASSERT_TRUE(press("DisableAccountPanel/Body/Contents/DisableButton"));
        ASSERT_TRUE(popup()->isOpen());
    }
};

TEST_F(DisableAccountPageTest, TheWordArmsThePageInAnyLetterCase)
{
    show("disableAccount");
    for (const char* word : {"DISABLE", "Disable", "disable"}) {
        type(page()->daInput(), word);
        EXPECT_TRUE(page()->disableBtn()->interactable()) << word;
        EXPECT_FALSE(page()->isErrorShown());
    }
    // Almost the word: the button is off and the error shows. The direct call below must not open
    // the reason box either.
    type(page()->daInput(), "disabl");
    EXPECT_FALSE(page()->disableBtn()->interactable());
    EXPECT_TRUE(page()->isErrorShown());
    page()->OnClickDisableBtn();
    EXPECT_FALSE(popup()->isOpen());
    type(page()->daInput(), "");
    EXPECT_FALSE(page()->isErrorShown());
}

TEST_F(DisableAccountPageTest, ClosingTheReasonBoxOnlyClosesIt)
{
    show("disableAccount");
    // Both ways out are tried with a reason already typed, so a request would have had everything
    // it needs. No message may appear, as nothing was done.
    for (const char* closer : {"DisableAccountPanel/ReasonPopup/Panel/CancelButton", "DisableAccountPanel/ReasonPopup/Panel/CloseButton"}) {
        SCOPED_TRACE(closer);
        arm();
        type(popup()->reasonMsgInput(), "a break");
        ASSERT_TRUE(press(closer));
        settle();
        EXPECT_FALSE(popup()->isOpen());
        EXPECT_EQ(requests("DELETE", "/frontend/play-restriction/account"), 0);
        EXPECT_FALSE(box()->isOpened);
    }
}

TEST_F(DisableAccountPageTest, SendClosesTheAccountWithTheReasonAndTellsTheOutcome)
{
    show("disableAccount");
    reply("DELETE", "/frontend/play-restriction/account", FakeHttpClient::Answer::withStatus(500));
    arm();
    // A reason is required. The button is off while the field is empty, and calling the handler
    // directly leaves the box open and sends nothing.
    EXPECT_FALSE(popup()->sendBtn()->interactable());
    popup()->OnClickSendBtn();
    EXPECT_TRUE(popup()->isOpen());
    type(popup()->reasonMsgInput(), "I play too much");
    ASSERT_TRUE(press("DisableAccountPanel/ReasonPopup/Panel/ActionButton"));
    // Idle again before the answer comes.
    EXPECT_EQ(page()->daInput()->text(), "");
    EXPECT_FALSE(page()->disableBtn()->interactable());
    settle();
    // The typed reason is passed on as it stands. The message that follows carries the status,
    // here 500.
    EXPECT_EQ(lastBody("DELETE", "/frontend/play-restriction/account"), R"({"reason":"I play too much"})");
    EXPECT_TRUE(boxShows("could not be closed (error 500)"));
    box()->OnClickOneButton();

    // The second round shows that a failure does not block another try: the page can be armed
    // again and this time reports success.
    reply("DELETE", "/frontend/play-restriction/account", FakeHttpClient::Answer::ok("{}"));
    arm();
    type(popup()->reasonMsgInput(), "for good");
    popup()->OnClickSendBtn();
    settle();
    EXPECT_TRUE(boxShows("Your account is closed"));
    EXPECT_EQ(box()->shownType(), 2);
}

class GameRestrictionsPageTest : public RestrictionPagesTest {
protected:
    GameRestrictionsController* page() const { return at(layout::kGameRestrictionPanel)->getComponent<GameRestrictionsController>(); }
    GameRestrictionItemController* spending(const char* period) const { return page()->spendingRow(period); }
    StakeRestrictionItemController* stake(const char* playType) const { return page()->stakeRow(playType); }
    // One limit of each kind: 50.50 dollars of spending for P1D, with 1,234 dollars available, and
    // a Cash stake of 20 dollars. Rows missing from it, such as P7D or SitGo, serve as the ones
    // without a limit.
    static constexpr const char* kDocument = R"({"debits": {"P1D": {"playTypes": ["SitGo", "Scheduled"],
        "max": {"clazz": "Real", "value": 5050}, "available": {"clazz": "Real", "value": 123400}, "remainDate": "P2DT3H"}},
        "stakes": {"Cash": {"minStake": {"clazz": "Real", "value": 0}, "maxStake": {"clazz": "Real", "value": 2000}}}})";
};

TEST_F(GameRestrictionsPageTest, RowsShowTheLimitsInDollarsAndClampWhatIsTyped)
{
    show("gameRestrictions", kDocument);
    EXPECT_EQ(spending("P1D")->restrictionInput()->text(), "50");
    // A row with a limit offers Edit in place of OK and can be deleted; P7D has none, so its
    // delete button is off.
    EXPECT_TRUE(at("GameRestrictionPanel/Body/Contents/SpendingRows/P1D/Amount/EditButton")->activeSelf());
    EXPECT_FALSE(at("GameRestrictionPanel/Body/Contents/SpendingRows/P1D/Amount/OkButton")->activeSelf());
    EXPECT_TRUE(spending("P1D")->delBtn()->interactable());
    EXPECT_EQ(textOf("GameRestrictionPanel/Body/Contents/SpendingRows/P1D/Balance/Value"), "$1,234");
    EXPECT_FALSE(spending("P7D")->delBtn()->interactable());
    EXPECT_EQ(stake("Cash")->restrictionInput()->text(), "20");

    // The text is corrected as it is typed. 150000 is cut to 99999 and -5 raised to 1, both of
    // which can be sent, while 0 is emptied and leaves OK off, just like an empty field.
    const struct {
        const char* typed;
        const char* shown;
        bool okWorks;
    } cases[] = {{"150000", "99999", true}, {"-5", "1", true}, {"0", "", false}, {"", "", false}, {"70", "70", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        type(spending("P7D")->restrictionInput(), row.typed);
        EXPECT_EQ(spending("P7D")->restrictionInput()->text(), row.shown);
        EXPECT_EQ(spending("P7D")->okBtn()->interactable(), row.okWorks);
    }
    // 50 is what the row shows for 5050 cents, so there is nothing to change and Edit stays off
    // until the number differs.
    type(spending("P1D")->restrictionInput(), "50");
    EXPECT_FALSE(spending("P1D")->editBtn()->interactable());
    type(spending("P1D")->restrictionInput(), "60");
    EXPECT_TRUE(spending("P1D")->editBtn()->interactable());
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/SpendingRows/P1D/Amount/EditButton"));
    settle();
    EXPECT_EQ(Json::parse(lastBody("PUT", kRestrictions))["debits"]["P1D"]["max"]["value"].asInt(), 6000);
}

TEST_F(GameRestrictionsPageTest, DelAsksFirstThenSendsTheDocumentWithoutTheLimit)
{
    show("gameRestrictions", kDocument);
    // The answer to the deletion has no limits left, so the rows are filled from an empty document
    // afterwards.
    reply("PUT", kRestrictions, FakeHttpClient::Answer::ok(R"({"debits": {}, "stakes": {}})"));
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/StakeRows/Cash/Amount/DelButton"));
    EXPECT_EQ(requests("PUT", kRestrictions), 0);
    ASSERT_TRUE(box()->isOpened);
    // The right button declines and the left one, used on the second try, confirms. settle() comes
    // before the count so a request sent in spite of the refusal would be seen.
    box()->OnClickTwoButtonRight();
    settle();
    EXPECT_EQ(requests("PUT", kRestrictions), 0);
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/StakeRows/Cash/Amount/DelButton"));
    box()->OnClickTwoButtonLeft();
    settle();
    const Json sent = Json::parse(lastBody("PUT", kRestrictions));
    // The deletion is a PUT of the remaining document: the Cash stake is left out and the
    // untouched P1D limit must still be in it, or it would be lost along with it.
    EXPECT_FALSE(sent["stakes"].has("Cash"));
    EXPECT_TRUE(sent["debits"].has("P1D"));
    // The row is back in its state without a limit: empty input, and OK in place of Edit.
    EXPECT_EQ(stake("Cash")->restrictionInput()->text(), "");
    EXPECT_TRUE(at("GameRestrictionPanel/Body/Contents/StakeRows/Cash/Amount/OkButton")->activeSelf());
}

TEST_F(GameRestrictionsPageTest, AFailedChangeIsToldRolledBackAndNotSentWithTheNextOne)
{
    show("gameRestrictions", kDocument);
    reply("PUT", kRestrictions, FakeHttpClient::Answer::withStatus(502));
    // 15 is a valid amount, so the request really goes out and it is the back-end that refuses it.
    type(stake("SitGo")->restrictionInput(), "15");
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/StakeRows/SitGo/Amount/OkButton"));
    settle();
    EXPECT_TRUE(boxShows("502"));
    EXPECT_EQ(stake("SitGo")->restrictionInput()->text(), "");
    box()->OnClickOneButton();

    reply("PUT", kRestrictions, FakeHttpClient::Answer::ok(kDocument));
    type(spending("P30D")->restrictionInput(), "300");
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/SpendingRows/P30D/Amount/OkButton"));
    settle();
    const Json sent = Json::parse(lastBody("PUT", kRestrictions));
    // Each PUT carries the whole document, so a SitGo limit left in the copy would be set by this
    // later request although the player was told it had failed. The new one goes out as 300 times
    // 100 cents.
    EXPECT_FALSE(sent["stakes"].has("SitGo"));
    EXPECT_EQ(sent["debits"]["P30D"]["max"]["value"].asInt(), 30000);
}

TEST_F(GameRestrictionsPageTest, CancelShowsTheLastAnswerAgain)
{
    show("gameRestrictions", kDocument);
    // One row with a limit and one without. Cancel has to bring back the 50 in the first and an
    // empty field in the second.
    type(spending("P1D")->restrictionInput(), "80");
    type(stake("Scheduled")->restrictionInput(), "9");
    ASSERT_TRUE(press("GameRestrictionPanel/ButtonGroup/CancelButton"));
    EXPECT_EQ(spending("P1D")->restrictionInput()->text(), "50");
    EXPECT_EQ(stake("Scheduled")->restrictionInput()->text(), "");
    // With the input back at 50 the row sees no difference, so Edit is off again, and restoring
    // the rows has sent no change.
    EXPECT_FALSE(spending("P1D")->editBtn()->interactable());
    EXPECT_EQ(requests("PUT", kRestrictions), 0);
}

} // namespace
} // namespace testsettings
