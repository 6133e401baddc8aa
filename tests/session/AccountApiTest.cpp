// The preference and top-up packets: the automatic top-up object, "UpdatePreference",
// "OneTimeTopUp", the switch-off after a refused top-up, and the profile and preference re-reads.
#include "tests/session/TableRestFixture.h"

#include "session/PreferenceDocument.h"

namespace {

using engine::FakeHttpClient;
using engine::Json;

// Each limit kind adds its own part only when its flag is set, and none is added while the main
// switch is off. Fallbacks apply to single values: a missing FixedLimitBets becomes 5, unreadable
// NLPLBlinds become 20, and the text "40" is read as the number 40. An unknown NLPLType still
// leaves an empty otherLimit.
TEST(AccountApiPayloadTest, TheAutomaticTopUpObjectFollowsTheStoredSettings)
{
    struct Row {
        const char* buyInTopUp;
        const char* object;
    };
    const Row rows[] = {
        {R"({"isAutoTopUp": false, "topUp": {"isNLPL": true, "isFixedLimit": true, "NLPLType": "Min"}})",
            R"({"enable":false})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": true, "isFixedLimit": true, "NLPLType": "Min"}})",
            R"({"enable":true,"otherLimit":{"onMinimum":true},"fixedLimit":{"onMultiplier":5}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": true, "NLPLType": "Max"}})",
            R"({"enable":true,"otherLimit":{"onMaximum":true}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": true, "NLPLType": "BigBlinds", "NLPLBlinds": 35}})",
            R"({"enable":true,"otherLimit":{"onMultiplier":35}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": true, "NLPLType": "BigBlinds", "NLPLBlinds": "40"}})",
            R"({"enable":true,"otherLimit":{"onMultiplier":40}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": true, "NLPLType": "BigBlinds", "NLPLBlinds": "lots"}})",
            R"({"enable":true,"otherLimit":{"onMultiplier":20}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": true, "NLPLType": "Percent"}})",
            R"({"enable":true,"otherLimit":{}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isFixedLimit": true, "FixedLimitBets": 8}})",
            R"({"enable":true,"fixedLimit":{"onMultiplier":8}})"},
        {R"({"isAutoTopUp": true, "topUp": {"isNLPL": false, "isFixedLimit": false}})", R"({"enable":true})"},
        {R"({"isAutoTopUp": true})", R"({"enable":true})"},
    };
    for (const Row& row : rows) {
        // Comparing dumped text also fixes the order of the keys. The stored settings are added to
        // the message to identify the failing row.
        EXPECT_EQ(AccountApi::autoTopUpObject(Json::parse(row.buyInTopUp)).dump(), row.object) << row.buyInTopUp;
    }
}

// A preference change can leave by two ways, which the two helpers keep apart: as an
// "UpdatePreference" packet to the game server, or as a document saved to the back-end with PUT.
// Tests check both, since several rules are about one happening without the other.
class AccountApiTest : public sessiontest::TableRestFixture {
protected:
    AccountApiTest()
    {
        // Both limit kinds start switched on with distinct values, so a test can see which one was
        // changed and that the other kept its value.
        state->preference = Json::parse(R"({"general": {"game-options": {"show-cards-seconds": "2"}},
            "buyInTopUp": {"isAutoTopUp": true, "buyIn": {"isAutoBuyIn": true},
                "topUp": {"isNLPL": true, "NLPLType": "Max", "isFixedLimit": true, "FixedLimitBets": 3}}})");
        // Answers every save with success, so a test about switching off does not also meet a
        // failed request.
        http.answer("PUT", address("/frontend/preference"), FakeHttpClient::Answer::ok("{}"));
    }

    // Also checks the channel of every packet: preferences go out on -1 and not on the channel of
    // a table, unlike a top-up.
    std::vector<std::string> sentPreferences() const
    {
        std::vector<std::string> texts;
        for (const sessiontest::SentPacket& packet : sentOf("UpdatePreference")) {
            EXPECT_EQ(packet.channel, -1);
            texts.push_back(packet.payload.dump());
        }
        return texts;
    }

    // Reads the bodies from the recorded requests, so the result shows what was really sent and
    // stays empty when nothing was saved.
    std::vector<std::string> savedDocuments() const
    {
        std::vector<std::string> documents;
        for (const engine::HttpRequest& request : http.requests()) {
            if (request.method == "PUT" && request.url == address("/frontend/preference")) {
                documents.push_back(request.body);
            }
        }
        return documents;
    }
};

TEST_F(AccountApiTest, UpdatePreferenceCarriesTheShowCardsWaitAndTheTopUpOfTheShownTable)
{
    // The wait is stored as the text "2" and is passed on as text, without conversion to a number.
    account->setUpdatePreferenceToGs();
    EXPECT_EQ(sentPreferences(), std::vector<std::string>{
        R"({"preference":{"showCards":{"selectionTimeout":"2"},)"
        R"("autoTopUp":{"enable":true,"otherLimit":{"onMaximum":true},"fixedLimit":{"onMultiplier":3}}}})"});

    // Without game options or top-up settings their parts are left out.
    bridge.clear();
    state->preference = Json::object();
    // The packet is still sent with an empty preference object; missing settings shorten it but do
    // not suppress it.
    account->setUpdatePreferenceToGs();
    EXPECT_EQ(sentPreferences(), std::vector<std::string>{R"({"preference":{}})"});
}

TEST_F(AccountApiTest, TheDefaultDocumentTellsTheWaitAndNoTopUp)
{
    // Top-up is off by default, so the object shrinks to the enable flag instead of being left
    // out, as it is when the settings are missing.
    state->preference = PreferenceDocument::defaultDocument();
    account->setUpdatePreferenceToGs();
    EXPECT_EQ(sentPreferences(),
        std::vector<std::string>{R"({"preference":{"showCards":{"selectionTimeout":"2"},"autoTopUp":{"enable":false}}})"});
}

// Covers two separate reasons for silence. The table is made a played one again before the channel
// changes, so the second call can only stay silent because channel 3 has no table.
TEST_F(AccountApiTest, NothingIsToldForAWatchedOrMissingTable)
{
    model(0)->isObserved = true;
    account->setUpdatePreferenceToGs();
    EXPECT_FALSE(account->getAutoTopUpPayload().has_value());
    model(0)->isObserved = false;
    tessary->gameChannel = 3;
    account->setUpdatePreferenceToGs();
    EXPECT_TRUE(sentPreferences().empty());
}

TEST_F(AccountApiTest, AOneTimeTopUpGoesInCashOnTheTablesServerChannel)
{
    // The slot and the server channel differ on purpose: the calls name slot 0 and the packet must
    // carry 12.
    bindSlot0(12);
    // Zero and negative amounts are dropped without a packet.
    account->SetOneTimeTopup(0, 0);
    account->SetOneTimeTopup(0, -500);
    EXPECT_TRUE(sentOf("OneTimeTopUp").empty());
    // Amounts beyond 32 bits keep every cent.
    account->SetOneTimeTopup(0, 5'000'000'123LL);
    const std::vector<sessiontest::SentPacket> topUps = sentOf("OneTimeTopUp");
    ASSERT_EQ(topUps.size(), 1U);
    EXPECT_EQ(topUps[0].channel, 12);
    EXPECT_EQ(topUps[0].payload.dump(), R"({"currency":{"type":"Cash","value":5000000123}})");
}

// "pot" and "no" switch off isNLPL, "fixed" switches off isFixedLimit, and any other limit type
// changes nothing. The chosen type and bet count stay stored, so switching on again restores the
// former choice.
TEST_F(AccountApiTest, ARefusedTopUpSwitchesOffOnlyTheLimitKindOfTheTable)
{
    struct Row {
        const char* limitType;
        const char* topUp; // after the switch; nullptr when nothing is saved
    };
    const Row rows[] = {
        {"pot", R"({"isNLPL":false,"NLPLType":"Max","isFixedLimit":true,"FixedLimitBets":3})"},
        {"no", R"({"isNLPL":false,"NLPLType":"Max","isFixedLimit":true,"FixedLimitBets":3})"},
        {"fixed", R"({"isNLPL":true,"NLPLType":"Max","isFixedLimit":false,"FixedLimitBets":3})"},
        {"all-in or fold", nullptr},
    };
    // A deep copy is needed because every switch-off edits the live document; sharing it would
    // carry one row's change into the next.
    const Json stored = state->preference.clone();
    for (const Row& row : rows) {
        state->preference = stored.clone();
        http.clearRequests();
        model(0)->category = "cash";
        model(0)->limitType = row.limitType;
        // With -1 instead of a slot number the call works on the shown table, here the one in slot
        // 0.
        account->setDisableAutoTopUp(-1);
        if (row.topUp == nullptr) {
            EXPECT_TRUE(savedDocuments().empty()) << row.limitType;
            continue;
        }
        EXPECT_EQ(state->preference["buyInTopUp"]["topUp"].dump(), row.topUp) << row.limitType;
        // The main switch stays on even though one limit kind went off.
        EXPECT_TRUE(state->preference["buyInTopUp"]["isAutoTopUp"].asBool()) << row.limitType;
        // The whole preference document is saved, not just the changed part, and it has to be the
        // state after the change.
        EXPECT_EQ(savedDocuments(), std::vector<std::string>{state->preference.dump()}) << row.limitType;
    }
    // At a cash table the switch-off is saved but no packet goes to the game server.
    EXPECT_TRUE(sentPreferences().empty());
}

// Order is the point here: the packet still names onMaximum although isNLPL is false by the end.
// Had the change come first, otherLimit would be missing from the packet.
TEST_F(AccountApiTest, AtAFastFoldTableTheServerHearsThePreferencesBeforeTheChange)
{
    model(0)->category = "rush";
    model(0)->limitType = "pot";
    account->setDisableAutoTopUp(0);
    ASSERT_EQ(sentPreferences().size(), 1U);
    EXPECT_EQ(Json::parse(sentPreferences()[0])["preference"]["autoTopUp"]["otherLimit"].dump(),
        R"({"onMaximum":true})");
    // The default of true makes a missing key fail the check, so the flag must really be stored as
    // false.
    EXPECT_FALSE(state->preference["buyInTopUp"]["topUp"]["isNLPL"].asBool(true));
}

// A no-limit table would switch off isNLPL, but the document has no such key. It is not created,
// and with no change there is nothing to save.
TEST_F(AccountApiTest, AMissingKeyIsNotAddedAndNothingIsSaved)
{
    state->preference = Json::parse(R"({"buyInTopUp": {"topUp": {"isFixedLimit": true}}})");
    model(0)->limitType = "no";
    account->setDisableAutoTopUp(0);
    EXPECT_EQ(state->preference["buyInTopUp"]["topUp"].dump(), R"({"isFixedLimit":true})");
    EXPECT_TRUE(savedDocuments().empty());
}

TEST_F(AccountApiTest, TheReReadTakesTheAvatarThenTheStoredDocument)
{
    http.answer("GET", address("/frontend/profile"), FakeHttpClient::Answer::ok(R"({"avatar": "a17", "id": 5})"));
    http.answer("GET", address("/frontend/preference"), FakeHttpClient::Answer::ok(R"({"general": {"x": 1}})"));
    account->requestGetPreference();
    // The two reads run one after the other, so the scene needs several frames before both answers
    // have been handled.
    runner.frames(3);
    EXPECT_EQ(state->avatar, "a17");
    // The read document replaces the old one completely; the top-up settings from the constructor
    // are gone and not merged.
    EXPECT_EQ(state->preference.dump(), R"({"general":{"x":1}})");
    ASSERT_EQ(http.requests().size(), 2U);
    EXPECT_EQ(http.requests()[0].url, address("/frontend/profile"));
    EXPECT_EQ(http.requests()[1].url, address("/frontend/preference"));
}

// The two reads fail independently: a refused profile must not stop the second request, and an
// unreachable preference service must not wipe the settings in memory.
TEST_F(AccountApiTest, AFailedProfileStillRereadsTheDocumentAndAFailedReadKeepsIt)
{
    state->avatar = "old";
    http.answer("GET", address("/frontend/profile"), FakeHttpClient::Answer::withStatus(500));
    http.answer("GET", address("/frontend/preference"), FakeHttpClient::Answer::unreachable());
    const std::string kept = state->preference.dump();
    account->requestGetPreference();
    runner.frames(3);
    EXPECT_EQ(state->avatar, "old");
    // Two requests show that the chain went on after the 500.
    EXPECT_EQ(http.requests().size(), 2U);
    EXPECT_EQ(state->preference.dump(), kept);
}

} // namespace
