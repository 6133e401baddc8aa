// The game-row query asked when a table is entered, by play type.
#include "tests/session/TableSceneFixture.h"

namespace {

using engine::Json;

struct GameRowCase {
    const char* playType;
    int32_t entryIndex;
    const char* expected; // the query as printed, or "" when nothing is sent
};

class GameRowQueryTest : public testsupport::ClientFixture, public ::testing::WithParamInterface<GameRowCase> {};

TEST_P(GameRowQueryTest, AsksTheRowThePlayTypeNames)
{
    const GameRowCase& row = GetParam();
    auto* bridge = root->addComponent<SocketController>();
    auto* dataSet = root->addComponent<GamesApiDataSet>();
    std::vector<std::string> sent;
    bridge->onPacketSent.connect([&](SocketController::SendForm form, int32_t channel, const std::string& type, const Json& payload) {
        EXPECT_EQ(form, SocketController::SendForm::WithoutChannel);
        EXPECT_EQ(channel, -1);
        EXPECT_EQ(type, "DataSet");
        sent.push_back(payload.dump());
    });
    dataSet->sendMessage_DataSetForGames(1205, 7, row.entryIndex, row.playType);
    if (std::string(row.expected).empty()) {
        EXPECT_TRUE(sent.empty());
    } else {
        EXPECT_EQ(sent, std::vector<std::string>{row.expected});
    }
}

INSTANTIATE_TEST_SUITE_P(PlayTypes, GameRowQueryTest,
    ::testing::Values(
        GameRowCase{"Wendral", -1,
            R"({"classes":["games","zone-sit-and-go"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Cash", 0,
            R"({"classes":["games","zone-cash"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Fleetor", 3,
            R"({"classes":["games","zone-cash"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Cash", -1,
            R"({"classes":["tables","cash","1205","7"],"viewport":{"where":0,"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"SitGo", -1,
            R"({"classes":["games","tournament","sit-and-go","1205"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Jackpot", 2,
            R"({"classes":["games","tournament","sit-and-go","1205"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Scheduled", -1,
            R"({"classes":["games","tournament","scheduled","1205"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Unknown", -1, ""}),
    [](const ::testing::TestParamInfo<GameRowCase>& info) {
        return std::string(info.param.playType) + (info.param.entryIndex >= 0 ? "WithEntry" : "");
    });

} // namespace
