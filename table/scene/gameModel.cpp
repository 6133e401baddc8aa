// The per-table game model.
#include "table/scene/gameModel.h"

#include "platform/log/Log.h"
#include "session/GamesApiDataSet.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kWaitListPoll = "waitListPolling";

} // namespace

void gameModel::scheduleWithDelayForWaitList()
{
    cancelInvoke(kWaitListPoll);
    invokeRepeating(std::string(kWaitListPoll), 0, kWaitListPollSeconds, [this] { runWaitListPolling(); },
        engine::RepeatOptions{0, true});
}

void gameModel::unscheduleForWaitList()
{
    cancelInvoke(kWaitListPoll);
}

void gameModel::runWaitListPolling()
{
    if (GamesApiDataSet::gamesApiDataSet == nullptr) {
        engine::log::warn("table: no data-set service to ask the waiting list of slot " + std::to_string(channel));
        return;
    }
    GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForWaitlist(channel);
}

void gameModel::onDestroy()
{
    startNextDelayPacketTurnWithWaitingCoroutine.stop();
    unscheduleForWaitList();
}
