// The bubble notice: its links (web pages and tournaments), its time and the table's notices.
#include "TablePopupFixture.h"

#include "popups/CommonUiBubblePopup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testpopups::kFocusedSlot;
using testpopups::kOtherSlot;

// Reads the shown state from the bubble panel's own active flag, for either table slot, so a test
// can check that a notice at one table leaves the other alone.
class CommonUiBubblePopupTest : public testpopups::TablePopupFixture {
protected:
    CommonUiBubblePopup* bubble(int32_t slot = kFocusedSlot) { return at<CommonUiBubblePopup>(slot); }
    bool isShown(int32_t slot = kFocusedSlot) { return bubble(slot)->bubblePopupPanel()->activeSelf(); }
};

TEST_F(CommonUiBubblePopupTest, EachSpanTagGetsItsOwnLinkClosedByItsOwnSpan)
{
    // In the raw string, \n is a backslash followed by the letter n, and the conversion turns that
    // pair into <br>. The first span's href becomes a quoted link, while the second's name and
    // playType become the G= and P= fields of a lobby link.
    const std::string converted = CommonUiBubblePopup::MigrateMsg(
        R"(Read <span class="a" href="https://example.com/news">the news</span> or join )"
        R"(<span class="t" name=4711 playType=Scheduled>the Sunday Million</span>\nGood luck)");
    EXPECT_EQ(converted,
        "Read <link=\"https://example.com/news\"><color=#00B3ED><u>the news</u></color></link> or join "
        "<link=GOTOLOBBY/ G=4711 P=Scheduled><color=#00B3ED><u>the Sunday Million</u></color></link><br>Good luck");
}

TEST_F(CommonUiBubblePopupTest, ASpanWithoutAnAddressGetsAnEmptyLink)
{
    // The text keeps its link styling even though there is no target.
    EXPECT_EQ(CommonUiBubblePopup::MigrateMsg(R"(See <span class="promo">the lobby</span> now)"),
        "See <link=\"\"><color=#00B3ED><u>the lobby</u></color></link> now");
}

TEST_F(CommonUiBubblePopupTest, ATournamentLinkThatIsNotWellFormedShowsAsText)
{
    const std::string converted
        = CommonUiBubblePopup::MigrateMsg("<span name=12abc playType=Scheduled>bad</span>");
    // 12abc is not a number, so an empty bold pair is put after the opening bracket of both link
    // tags. That breaks them up and they show as plain text, while the colour and underline tags
    // stay intact.
    EXPECT_EQ(converted, "<<b></b>link=GOTOLOBBY/ G=12abc P=Scheduled><color=#00B3ED><u>bad</u></color><<b></b>/link>");
}

TEST_F(CommonUiBubblePopupTest, ANoticeWithoutDurationShowsForTenSeconds)
{
    enterTableWithPopups();
    // Here the escapes belong to JSON, so the parsed text holds real quotes and a real line break.
    // The quotes are dropped and the break becomes <br>.
    engine::Json payload = engine::Json::parse(R"({"content": {"text": "Say \"hello\"\nto all"}})");
    GamesApiSys::gamesApiSys->ReceiveMessage_SystemWideMessage(kOtherSlot, payload);
    EXPECT_TRUE(isShown(kOtherSlot));
    EXPECT_FALSE(isShown(kFocusedSlot));
    EXPECT_EQ(bubble(kOtherSlot)->alertMsg, "Say hello<br>to all");
    // The two steps bracket the ten seconds: still shown at 9.9, gone at 10.1 with its text
    // cleared.
    runner.advance(9.9);
    EXPECT_TRUE(isShown(kOtherSlot));
    runner.advance(0.2);
    EXPECT_FALSE(isShown(kOtherSlot));
    EXPECT_EQ(bubble(kOtherSlot)->alertMsg, "");

    payload.set("duration", 3);
    GamesApiSys::gamesApiSys->ReceiveMessage_SystemWideMessage(kOtherSlot, payload);
    runner.advance(3.1);
    EXPECT_FALSE(isShown(kOtherSlot));
    // A notice without text, or for no table, shows nothing.
    GamesApiSys::gamesApiSys->ReceiveMessage_SystemWideMessage(kFocusedSlot, engine::Json::parse(R"({"content": {}})"));
    GamesApiSys::gamesApiSys->ReceiveMessage_SystemWideMessage(-1, payload);
    EXPECT_FALSE(isShown(kFocusedSlot));
}

// The notice was given two seconds and is still up after five, so stopping the timers cancels the
// automatic hiding as well. From then on the notice has to be closed explicitly.
TEST_F(CommonUiBubblePopupTest, StoppingTheTimersLeavesTheNoticeUp)
{
    enterTableWithPopups();
    bubble()->SetAlertMsg(true, "Notice", 2, "");
    bubble()->stopTimersAndAnimations();
    runner.advance(5);
    EXPECT_TRUE(isShown());
    bubble()->ClosePopup();
    EXPECT_FALSE(isShown());
}

// The link's number and type go into the selected tournament fields, while the table's own 321 and
// 4 are copied into the game and table numbers, so the two must not be mixed up.
TEST_F(CommonUiBubblePopupTest, ATournamentLinkAtACashTableKeepsTheTableForTheWayBack)
{
    enterTableWithPopups();
    modelOf(kFocusedSlot)->gameNumber = 321;
    modelOf(kFocusedSlot)->tableNumber = 4;
    bubble()->OnPointerClick("GOTOLOBBY/ G=4711 P=SitAndGo");
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 4711);
    EXPECT_EQ(state->selectedBigLobbyTournamentType, "SitAndGo");
    EXPECT_EQ(state->targetIntroView, LobbyMenu::BigLobby);
    EXPECT_TRUE(state->isFromGC);
    EXPECT_TRUE(state->isSystemWideInCashGame);
    EXPECT_EQ(state->gameNumber, 321);
    EXPECT_EQ(state->tableNumber, 4);
    EXPECT_EQ(state->playType, "Cash");
    EXPECT_EQ(state->entryIndexes.dump(), "[]");
    // The scene load is checked after a frame has run, not straight after the click.
    runner.frame();
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"IntroScene"}));
}

// The tournament is still selected and the scene still changes, but the game number is -1 and the
// play type empty, where a cash table would have stored its own.
TEST_F(CommonUiBubblePopupTest, ATournamentLinkAtAFastFoldTableStoresNoTable)
{
    enterTableWithPopups();
    modelOf(kFocusedSlot)->category = "rush";
    state->initData();
    bubble()->OnPointerClick("GOTOLOBBY/ G=99 P=Scheduled");
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 99);
    EXPECT_EQ(state->gameNumber, -1);
    EXPECT_EQ(state->playType, "");
    runner.frame();
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"IntroScene"}));
}

TEST_F(CommonUiBubblePopupTest, OnlyWebAddressesAndWellFormedTournamentLinksOpen)
{
    enterTableWithPopups();
    // The refused links cover a number with letters, one too large for 32 bits (above 2147483647),
    // a missing G field, a missing P field and two schemes other than web addresses.
    for (const char* refused : {"GOTOLOBBY/ G=abc P=Scheduled", "GOTOLOBBY/ G=99999999999 P=Scheduled",
             "GOTOLOBBY/ P=Scheduled", "GOTOLOBBY/ G=12", "javascript:alert(1)", "file:///etc/passwd"}) {
        bubble()->OnPointerClick(refused);
    }
    bubble()->OnPointerClick("https://example.com/promo");
    // The frame gives a scene load from any of the clicks the chance to show up before the list is
    // checked for being empty.
    runner.frame();
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 0);
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://example.com/promo"}));
}

} // namespace
