// The table system packets: notices, table deletion at each kind of table, errors, kick-outs and
// the end of a game.
#include "packets/GamesApiSys.h"

#include "core/LanguageText.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBubblePopup.h"
#include "tests/support/TableSceneDoubles.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// Each test delivers table system packets to the seated table and reads the outcome from the
// popups, the table's delay queue, the recorded failures or the session state. The fixture swaps
// the failure handler for a recording one, so errors can be counted without being acted on. The
// helper below turns a message key into the text the box is expected to show, and a key without a
// text stands for itself. Open counts are taken before a packet and compared after it, which tells
// a new box from one that was already up.
std::string message(std::string_view key)
{
    return LanguageText::findCommonMessage(key).value_or(std::string(key));
}

class GamesApiSysTest : public testtable::SeatedTableFixture {
protected:
    void SetUp() override
    {
        // The replacement must be registered before the base SetUp enters the scene. The
        // static_cast below relies on it: gamesApi has to be the recording double by then.
        sceneOptions.replace<GamesApi, testsupport::RecordingFailures>();
        SeatedTableFixture::SetUp();
        failures = static_cast<testsupport::RecordingFailures*>(GamesApi::gamesApi);
    }

    CommonUiPopup* box() const { return popupOf(0); }
    bool isBoxShown() const { return !box()->getHidden(); }

    testsupport::RecordingFailures* failures = nullptr;
};

TEST_F(GamesApiSysTest, ANoticeWithoutItsDurationShowsTenSeconds)
{
    // The payload carries text but no duration, so the expected time can only come from the
    // default.
    deliver("Notification", kChannel, Json::parse(R"({"content": {"text": "Server restart at 04:00"}})"));
    auto* bubble = CommonUi::ofChannel<CommonUiBubblePopup>(0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->alertMsg.find("Server restart at 04:00"), std::string::npos);
    EXPECT_EQ(bubble->alertTime, GamesApiSys::kDefaultNoticeSeconds);
}

TEST_F(GamesApiSysTest, TableDeletionShowsItsNoticeByTableKindAndAlwaysHandsTheTurnOn)
{
    // One deletion packet with the table it comes to; the split-jackpot flag drives both
    // tournament flags in the loop.
    struct Case {
        const char* category;
        const char* reason;
        bool isSplitJackpot;
        const char* shown; // empty: nothing shows
    };
    // Kind and reason decide together: balancing is silent at a rush table but shown at a cash
    // one, and a cancellation that shows its notice at a sit-and-go is silent once the game is a
    // split jackpot.
    const Case cases[] = {
        {"cash", "TableBalancing", false, "GC-table-removed"},
        {"rush", "TableBalancing", false, ""},
        {"rush", "Other", false, "GC-table-removed"},
        {"sit-and-go", "GameCancellation", false, "GC-notice-removetable"},
        {"sit-and-go", "TableBalancing", false, "GC-table-removed"},
        {"scheduled", "GameCancellation", false, "GC-notice-removetable"},
        {"sit-and-go", "GameCancellation", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.reason);
        // Closing the box first gives each case the same start, because a box left open by the
        // previous case could change what the deletion does.
        box()->closePopUp();
        table()->category = c.category;
        tournamentOf(0)->isJackpot = c.isSplitJackpot;
        tournamentOf(0)->isSplitGame = c.isSplitJackpot;
        const int32_t opened = box()->openCount();
        Json payload = Json::object();
        payload.set("reason", c.reason);
        deliver("TableDeletion", kChannel, payload);
        // The next packet of the table is handled at once, whatever the deletion showed.
        deliver("GameCompletion", kChannel);
        runner.frame();
        EXPECT_TRUE(view(0)->delayQueue.empty());
        // A silent case is proved by the unchanged count, since the box still holds the message of
        // an earlier case.
        if (std::string(c.shown).empty()) {
            EXPECT_EQ(box()->openCount(), opened);
        } else {
            EXPECT_EQ(box()->openCount(), opened + 1);
            EXPECT_EQ(box()->shownMessage(), message(c.shown));
            EXPECT_EQ(box()->shownType(), inc_mode::ONE_WINDOWCLOSE);
        }
    }
}

TEST_F(GamesApiSysTest, ACancellationNoticeIsLeftInPlaceByTheDeletionThatFollows)
{
    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    deliver("GameCancellation", kChannel);
    ASSERT_TRUE(isBoxShown());
    EXPECT_EQ(box()->shownMessage(), message("GT-crash"));
    EXPECT_EQ(box()->shownType(), inc_mode::ONE_CALLBACK);
    // Counted after the cancellation's own box, so an equal count later means the deletion did not
    // open a second one. The same deletion with the box closed does open its notice, as the table
    // of cases above shows.
    const int32_t opened = box()->openCount();
    deliver("TableDeletion", kChannel, Json::parse(R"({"reason": "GameCancellation"})"));
    runner.frame();
    EXPECT_EQ(box()->openCount(), opened);
    EXPECT_TRUE(view(0)->delayQueue.empty());

    // A cash table has no game to cancel.
    box()->closePopUp();
    table()->category = std::string(inc_mode::CATEGORY_CASH);
    deliver("GameCancellation", kChannel);
    EXPECT_FALSE(isBoxShown());
}

TEST_F(GamesApiSysTest, ErrorsReachTheFailureHandlerUnlessTheyRefuseTheHandFinishedReply)
{
    // Neither of the first two errors is recorded: one refuses the ReadyForNextHand reply with
    // reason 100, the other has no reason at all.
    deliver("Error", kChannel, Json::parse(R"({"reason": "100", "context": "ReadyForNextHand"})"));
    deliver("Error", kChannel, Json::object());
    EXPECT_TRUE(failures->failures.empty());
    deliver("Error", kChannel, Json::parse(R"({"reason": "301", "context": "Selection"})"));
    deliver("Error", kChannel, Json::parse(R"({"reason": "Refused: 704"})"));
    // An ASSERT, because the lines below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(failures->failures.size(), 2U);
    EXPECT_EQ(failures->failures[0].payload["context"].asString(), "Selection");
    EXPECT_EQ(failures->failures[0].slot, 0);
    EXPECT_EQ(failures->failures[1].payload["reason"].asString(), "Refused: 704");
}

TEST_F(GamesApiSysTest, AKickOutClearsTheSessionUnlessItIsAboutTheCaptcha)
{
    // All three values are filled in first, so finding them empty at the end shows that the
    // kick-out cleared them.
    state->sessionToken = "session-1";
    state->internalToken = "internal-1";
    state->playerRestrictions = Json::parse(R"({"weekly": 500})");
    deliver("KickOut", kChannel, Json::parse(R"({"reason": "InvalidreCaptcha"})"));
    EXPECT_EQ(state->sessionToken, "session-1");
    EXPECT_FALSE(isBoxShown());

    // A kick-out without any payload counts as a real one: it empties the session and tells the
    // user.
    deliver("KickOut", kChannel);
    EXPECT_TRUE(state->sessionToken.empty());
    EXPECT_TRUE(state->internalToken.empty());
    EXPECT_TRUE(state->playerRestrictions.isEmpty());
    EXPECT_EQ(box()->shownMessage(), message("GC-notice-adminout"));
    EXPECT_EQ(box()->shownType(), inc_mode::ONE_WINDOWCLOSE);
}

TEST_F(GamesApiSysTest, GameCompletionMarksTheTableCompleted)
{
    deliver("GameCompletion", kChannel);
    EXPECT_EQ(table()->tableStateType, "Completed");
}

} // namespace
