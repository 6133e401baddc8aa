// The table's error reports: which table a report names, its play type, and the text of an error.
#include "server/CtrLog.h"

#include "server/LogController.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/server/SessionServicesFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace testserver {
namespace {

// std::getline drops the line feeds, and a feed at the very end adds no empty line. An empty line
// in the middle still counts, so the sizes checked below include lines without text.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class CtrLogTest : public SessionServicesFixture {
protected:
    // The clock is set and cut loose from the engine before the scene is entered, so the frames
    // that run there cannot move the report's date. CtrLog::ctr and the table's model are read
    // only after that. The numbers 12, 3 and 45 come back as "12:T3:H45" in the unique id.
    CtrLogTest()
    {
        reports = root->addComponent<LogController>();
        wallClock->setNowUtcMillis(1767225600000);
        wallClock->setFollowsEngine(false);
        enter("GameScene");
        ctr = CtrLog::ctr;
        model = tableView->model();
        model->gameNumber = 12;
        model->tableNumber = 3;
        model->handNumber = 45;
        model->category = "cash";
    }

    LogController* reports = nullptr;
    CtrLog* ctr = nullptr;
    gameModel* model = nullptr;
};

// Slots -1 and 2 must leave the queue empty, so the single record counted afterwards can only come
// from slot 0.
TEST_F(CtrLogTest, AReportNamesTheTableOfItsSlotAndNothingIsFiledForOtherSlots)
{
    ctr->requestErrorLogToServer(-1, -1217, "x");
    ctr->requestErrorLogToServer(2, -1217, "x");
    EXPECT_TRUE(reports->logQueue.empty());
    ctr->requestErrorLogToServer(0, -1217, "setGButtons Exception: x");
    ASSERT_EQ(reports->logQueue.size(), 1U);
    const engine::Json record = reports->logQueue.front();
    EXPECT_EQ(record["date"].asString(), "2026-01-01T00:00:00Z");
    EXPECT_EQ(record["playType"].asString(), "Cash");
    EXPECT_EQ(LogController::uniqueId(record), "12:T3:H45");
    EXPECT_EQ(record["errorCode"].asInt(), -1217);
    EXPECT_EQ(record["description"].asString(), "setGButtons Exception: x");
}

// Each row sets both flags anew, so nothing carries over from the row before. The first row sets
// both flags and a sit-and-go category and still gives Jackpots; the second shows the satellite
// flag winning over "rush". An empty category counts as cash, while slot 1 gives an empty play
// type.
TEST_F(CtrLogTest, ThePlayTypeFollowsTheTournamentFlagsThenTheCategory)
{
    struct Row {
        bool isJackpot;
        bool isFleetorSatellite;
        const char* category;
        const char* expected;
    };
    const Row rows[] = {
        {true, true, "sit-and-go", "Jackpots"},
        {false, true, "rush", "Wendral"},
        {false, false, "sit-and-go", "SnG"},
        {false, false, "scheduled", "Scheduled"},
        {false, false, "rush", "Fleetor"},
        {false, false, "cash", "Cash"},
        {false, false, "", "Cash"},
    };
    tournamentModel* tournament = tableView->tournament();
    for (const Row& row : rows) {
        tournament->isJackpot = row.isJackpot;
        tournament->isFleetorSatellite = row.isFleetorSatellite;
        model->category = row.category;
        EXPECT_EQ(CtrLog::playType(0), row.expected) << row.category;
    }
    EXPECT_EQ(CtrLog::playType(1), "");
}

TEST_F(CtrLogTest, AnErrorWithAnInnerErrorGivesEightLines)
{
    try {
        try {
            throw std::out_of_range("seat 11");
        } catch (...) {
            // throw_with_nested stores the exception being handled, so it has to be called inside
            // the catch block.
            std::throw_with_nested(std::runtime_error("button layout"));
        }
    } catch (const std::exception& error) {
        const std::string text = CtrLog::formatExceptionDetails(error);
        EXPECT_EQ(text.back(), '\n');
        const std::vector<std::string> lines = linesOf(text);
        ASSERT_EQ(lines.size(), 8U) << text;
        EXPECT_EQ(lines[0], "=== 예외 발생 ===");
        EXPECT_EQ(lines[1], "메시지: button layout");
        // Only a part of the outer type name is checked, because throw_with_nested throws an
        // unnamed type derived from runtime_error. The inner error keeps its exact type.
        EXPECT_EQ(lines[2].rfind("타입: ", 0), 0U);
        EXPECT_NE(lines[2].find("runtime_error"), std::string::npos) << lines[2];
        EXPECT_EQ(lines[3], "스택 트레이스: ");
        EXPECT_EQ(lines[4], "=== 내부 예외 ===");
        EXPECT_EQ(lines[5], "메시지: seat 11");
        EXPECT_EQ(lines[6], "타입: std::out_of_range");
    }
}

TEST_F(CtrLogTest, ALongErrorIsCutAt3000CharactersAndEndsInTheOmissionLine)
{
    // Two-byte characters, so a cut through a character's bytes would show.
    std::string message;
    // 4000 characters make 8000 bytes, so the message is over the limit by either count.
    for (int count = 0; count < 4000; ++count) {
        message += "\xC3\xA9";
    }
    const std::string text = CtrLog::formatExceptionDetails(std::runtime_error(message));
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "=== 예외 발생 ===");
    EXPECT_EQ(lines[2], CtrLog::kOmissionLine);
    // The header line and its line feed take 14 characters; the cut line has the rest.
    const std::string cut = lines[1];
    std::size_t characters = 0;
    for (char c : cut) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so the pair C3 A9 counts as
        // one character.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    // The 2986 characters include the five of the message label, which leaves 2981 of the message.
    // The omission line comes on top of the 3000.
    EXPECT_EQ(characters, 3000U - 14U);
    EXPECT_EQ(cut.substr(cut.size() - 2), "\xC3\xA9") << "a character was cut apart";
    EXPECT_EQ(text.back(), '\n');
}

} // namespace
} // namespace testserver
