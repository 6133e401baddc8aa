// A data-set service that records the requests made of it instead of sending them.
#pragma once

#include "session/GamesApiDataSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class RecordingDataSet : public GamesApiDataSet {
public:
    struct GameRequest {
        int32_t gameNumber;
        int32_t tableNumber;
        int32_t entryIndex;
        std::string playType;
    };

    void sendMessage_DataSetForGames(
        int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType) override
    {
        gameRequests.push_back(GameRequest{gameNumber, tableNumber, entryIndex, specificPlayType});
        requests.push_back("games " + std::to_string(gameNumber) + "/" + std::to_string(tableNumber) + "/"
            + std::to_string(entryIndex) + "/" + specificPlayType);
    }
    void sendMessage_DataSetForWaitlist(int32_t slot) override { requests.push_back("waitlist " + std::to_string(slot)); }
    void setScheduleWaitList(int32_t slot, bool isOn) override
    {
        requests.push_back("watch " + std::to_string(slot) + (isOn ? " on" : " off"));
    }
    void sendMessage_DataSetForGamesForStatistics(int32_t slot) override
    {
        requests.push_back("statistics " + std::to_string(slot));
    }

    // Every request as text ("games 100/7/-1/Cash", "waitlist 1", ...), in order.
    std::vector<std::string> requests;
    // The game-row requests with their arguments.
    std::vector<GameRequest> gameRequests;
};

} // namespace testsupport
