// The failure codes of table requests: the popup text and kind of each, their conditions and
// follow-ups, and the automatic top-up switched off after code 752.
#include "tests/session/TableRestFixture.h"

namespace {

using engine::Json;

// Ends in an open bracket: the tests append the code and ")", which gives "(error code: 100)".
constexpr const char* kDisconnected
    = "You have become disconnected. Check your network connection and tap ok to reconnect. (error code: ";

// Feeds failure payloads to the handler and reads the popup of the table they belong to. Most
// tests go through fail(), which names GamesApi explicitly and so gets past the recording double's
// override; what the handler itself sends or saves shows up in the bridge and the HTTP client.
class GamesApiTest : public sessiontest::TableRestFixture {
protected:
    GamesApiTest()
    {
        // Every text is its own key, so a test reads which key was shown.
        Json texts = Json::object();
        for (const char* key : {"ML-connection-limit", "WL-not-enough-for-ftw", "GC-buyin-v2-fail",
                 "GC-failure-rematch-error", "WL-interrupted", "GC-error-network", "WL-already-registered-tournament",
                 "WL-transaction-cannot-be-completed", "ML-registration-period-fail", "ML-seat-reserved",
                 "GC-same-ip-buyin-error", "GC-railbird-high-traffic", "GC-ftw-not-allowed",
                 "GC-buyin-obligation-fetcherror", "WL-alone-table-per-stake-alert", "WL-alone-table-alert",
                 "GC-notice-another"}) {
            texts.set(key, key);
        }
        // These two have real wording because the handler turns <br> into a line break, which a
        // plain key could not show.
        texts.set("WL-714-error", "Not now.<br>Try later.");
        texts.set("GC-autotopup-refused", "Refused.<br>Switched off.");
        state->langCommonMessage = texts;
    }

    // The real handler; the fixture's recording double stands in the scene for the other tests.
    void fail(const Json& payload, int32_t slot) { failures->GamesApi::receiveMessage_callback_failure(payload, slot); }

    // Sets up the table whose kind decides the popup. The view is added only when the slot has
    // none, so a loop can call this for each row and keep the same popup.
    void setTable(int32_t slot, const std::string& category, bool isSatellite = false)
    {
        if (view(slot) == nullptr) {
            tessary->addGameView(slot);
        }
        model(slot)->category = category;
        tournamentOf(slot)->isFleetorSatellite = isSatellite;
    }

};

// One row of the code table: a failure, the table it happens at, and the popup expected from it.
struct CodeCase {
    const char* failure; // the failure as JSON text
    const char* category;
    bool isSatellite;
    const char* text; // nullptr: no popup
    // The popup's type. Rows without a popup hold -1, which is never compared.
    int32_t kind;
};

TEST_F(GamesApiTest, EachCodeShowsItsTextWithItsKind)
{
    // The rows keep plain pointers into these two strings, so both must live as long as the table
    // of cases.
    const std::string disconnected100 = std::string(kDisconnected) + "100)";
    const std::string disconnected214 = std::string(kDisconnected) + "214)";
    // The same code can differ by table: 608 gives the network text with kind 3 at a cash table,
    // but the already-registered text with kind 1 at a scheduled one. The same text can also
    // differ in kind: codes 100 and 214 share the disconnected wording, with kinds 3 and 9.
    const CodeCase cases[] = {
        // The code is the text's leading number, with or without a comma and a message.
        {R"("614")", "cash", false, "WL-interrupted", 3},
        {R"("614, the password does not match")", "cash", false, "WL-interrupted", 3},
        {R"("616, same network")", "cash", false, "GC-same-ip-buyin-error", 0},
        {R"(616)", "cash", false, "GC-same-ip-buyin-error", 0},
        // Digits inside a message are no code, and neither is a text without digits.
        {R"("Error 616")", "cash", false, "WL-interrupted", 3},
        {R"("no code, at all")", "cash", false, "WL-interrupted", 3},
        {R"("616abc")", "cash", false, "WL-interrupted", 3},
        {R"("999")", "cash", false, "WL-interrupted", 3},
        // Code 100 shows nothing only while the table waits for its next hand.
        {R"({"reason": "100", "context": "ReadyForNextHand"})", "cash", false, nullptr, -1},
        {R"({"reason": "100", "context": "-1"})", "cash", false, disconnected100.c_str(), 3},
        {R"("100")", "scheduled", false, disconnected100.c_str(), 3},
        {R"("200")", "cash", false, "ML-connection-limit (error code: 200)", 9},
        {R"("214")", "cash", false, disconnected214.c_str(), 9},
        {R"("400")", "rush", true, "WL-not-enough-for-ftw", 0},
        {R"("404")", "cash", false, "GC-buyin-v2-fail", 0},
        {R"("405")", "cash", false, nullptr, -1},
        {R"("432")", "cash", false, nullptr, -1},
        {R"("450")", "scheduled", false, "GC-failure-rematch-error", 0},
        {R"("503, unavailable")", "cash", false, "WL-interrupted", 3},
        {R"("602")", "cash", false, nullptr, -1},
        {R"("617")", "cash", false, nullptr, -1},
        // Registration codes: cash and fast-fold tables reload, tournament tables close.
        {R"("608")", "cash", false, "GC-error-network", 3},
        {R"("608")", "rush", false, "GC-error-network", 3},
        {R"("608")", "scheduled", false, "WL-already-registered-tournament", 1},
        {R"("605")", "sit-and-go", false, "WL-transaction-cannot-be-completed", 1},
        {R"("600")", "scheduled", false, "ML-registration-period-fail", 1},
        {R"("609")", "sit-and-go", false, "ML-registration-period-fail", 1},
        {R"("613")", "cash", false, "ML-seat-reserved", 0},
        {R"("623")", "cash", false, "GC-railbird-high-traffic", 1},
        {R"("626")", "cash", false, "GC-buyin-obligation-fetcherror", 0},
        {R"("628")", "cash", false, "WL-alone-table-per-stake-alert", 0},
        {R"("637")", "cash", false, "WL-alone-table-per-stake-alert", 0},
        {R"("632")", "cash", false, "WL-alone-table-alert", 0},
        {R"("703")", "cash", false, "GC-notice-another", 9},
        {R"("714")", "cash", false, "Not now.\nTry later.", 0},
        {R"("901")", "cash", false, "WL-interrupted", 3},
    };
    for (const CodeCase& row : cases) {
        setTable(0, row.category, row.isSatellite);
        CommonUiPopup* box = popupOf(0);
        // All rows share one popup that is never reset, so each row compares with the count before
        // its own failure.
        const int32_t opened = box->openCount();
        fail(Json::parse(row.failure), 0);
        if (row.text == nullptr) {
            EXPECT_EQ(box->openCount(), opened) << row.failure;
            // The popup still holds the text of an earlier row, so message and type say nothing
            // here.
            continue;
        }
        // An assertion and not an expectation: without a new popup the next two checks would read
        // the text of an earlier row.
        ASSERT_EQ(box->openCount(), opened + 1) << row.failure;
        EXPECT_EQ(box->shownMessage(), row.text) << row.failure << " at " << row.category;
        EXPECT_EQ(box->shownType(), row.kind) << row.failure << " at " << row.category;
    }
}

TEST_F(GamesApiTest, TheTextFormWrapsTheReasonWithTheContextOfNoHand)
{
    // Called through the base type to reach the form that takes a text. That form builds the
    // payload and passes it to the overridable one, where the double records it.
    GamesApi* handler = failures;
    handler->receiveMessage_callback_failure(std::string("100"), 2);
    ASSERT_EQ(failures->failures.size(), 1U);
    // The context is the text "-1" and not "ReadyForNextHand", so a plain code 100 does show its
    // popup.
    EXPECT_EQ(failures->failures[0].payload.dump(), R"({"reason":"100","context":"-1"})");
    EXPECT_EQ(failures->failures[0].slot, 2);
}

TEST_F(GamesApiTest, NoSlotMeansTheFocusedTableAndNothingWithoutFocus)
{
    setTable(0, "cash");
    setTable(2, "cash");
    // Slot 2 is focused and not slot 0, so a fallback to the first table would be noticed.
    tessary->gameChannel = 2;
    // Slot -1 stands for no slot given, and the handler then takes the one in gameChannel.
    fail(Json("613"), -1);
    EXPECT_EQ(popupOf(2)->shownMessage(), "ML-seat-reserved");
    EXPECT_EQ(popupOf(0)->openCount(), 0);

    tessary->gameChannel = -1;
    // The popup of slot 2 was already opened above, so only a change in its count would show a
    // second one.
    const int32_t opened = popupOf(2)->openCount();
    fail(Json("613"), -1);
    EXPECT_EQ(popupOf(2)->openCount(), opened);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
}

TEST_F(GamesApiTest, ReservedForTheWinAndTheOtherDeviceNoticeLeaveTheirMarks)
{
    setTable(0, "rush", true);
    fail(Json("624"), 0);
    // Besides the popup, code 624 leaves a lasting mark on the tournament.
    EXPECT_TRUE(tournamentOf(0)->isReservedFtw);
    EXPECT_EQ(popupOf(0)->shownMessage(), "GC-ftw-not-allowed");
    EXPECT_EQ(popupOf(0)->shownType(), 0);

    fail(Json("703"), 0);
    // The popup also keeps the key of its text, apart from the text it shows.
    EXPECT_EQ(popupOf(0)->mlKey, "GC-notice-another");
}

TEST_F(GamesApiTest, RefusedAutoTopUpIsSwitchedOffSavedAndThenToldToTheServer)
{
    setTable(0, "cash");
    // The document has other settings next to the switch. The timeout "2" must come back in the
    // packet to the server, and the body saved has to be the changed document.
    state->preference = Json::parse(
        R"({"general": {"game-options": {"show-cards-seconds": "2"}}, "buyInTopUp": {"isAutoTopUp": true, "topUp": {"isNLPL": true, "NLPLType": "Max"}}})");
    http.answer("PUT", address("/frontend/preference"), engine::FakeHttpClient::Answer::ok("{}"));
    fail(Json("752"), 0);

    // The default is true, so a field that went missing would fail the check as well.
    EXPECT_FALSE(state->preference["buyInTopUp"]["isAutoTopUp"].asBool(true));
    // lastRequest() is null when nothing was sent, so this has to stop the test before the pointer
    // is used.
    ASSERT_NE(http.lastRequest(), nullptr);
    EXPECT_EQ(http.lastRequest()->method, "PUT");
    // The new value is already in the saved body, so the document is changed before the request is
    // built.
    EXPECT_EQ(Json::parse(http.lastRequest()->body)["buyInTopUp"]["isAutoTopUp"].dump(), "false");
    EXPECT_EQ(popupOf(0)->shownMessage(), "Refused.\nSwitched off.");
    EXPECT_EQ(popupOf(0)->shownType(), 0);
    // The server hears of it only once the back-end kept the change.
    EXPECT_TRUE(sentOf("UpdatePreference").empty());
    // The answer to the save is handled in this frame. Until then the change exists in the local
    // document and in the request only.
    runner.frame();
    const std::vector<sessiontest::SentPacket> told = sentOf("UpdatePreference");
    ASSERT_EQ(told.size(), 1U);
    // The packet has its own layout: show-cards-seconds becomes showCards.selectionTimeout, and
    // isAutoTopUp becomes autoTopUp.enable.
    EXPECT_EQ(told[0].payload.dump(), R"({"preference":{"showCards":{"selectionTimeout":"2"},"autoTopUp":{"enable":false}}})");
}

TEST_F(GamesApiTest, RefusedAutoTopUpWithAFailedSaveTellsTheServerNothing)
{
    setTable(0, "cash");
    state->preference = Json::parse(R"({"buyInTopUp": {"topUp": {}}})");
    // The save is refused, so the step that would tell the server must not run. The local document
    // keeps the switched-off value all the same.
    http.answer("PUT", address("/frontend/preference"), engine::FakeHttpClient::Answer::withStatus(500));
    fail(Json("752"), 0);
    // The field is added when it was missing.
    EXPECT_EQ(state->preference["buyInTopUp"].dump(), R"({"topUp":{},"isAutoTopUp":false})");
    // One frame more than the successful save needs, so a packet sent late would still be seen.
    runner.frames(2);
    EXPECT_TRUE(sentOf("UpdatePreference").empty());
}

TEST_F(GamesApiTest, RefusedAutoTopUpWithoutADocumentOnlyShowsTheText)
{
    setTable(0, "cash");
    // An empty document has no top-up part to switch off, so there is nothing to save and no
    // request goes out. The player is still told of the refusal.
    state->preference = Json::object();
    fail(Json("752"), 0);
    EXPECT_EQ(http.requests().size(), 0U);
    EXPECT_EQ(popupOf(0)->shownMessage(), "Refused.\nSwitched off.");

    // Without the text there is no popup either.
    state->langCommonMessage.remove("GC-autotopup-refused");
    const int32_t opened = popupOf(0)->openCount();
    fail(Json("752"), 0);
    EXPECT_EQ(popupOf(0)->openCount(), opened);
}

} // namespace
