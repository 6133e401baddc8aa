// The jackpot sit-and-go lobby: the parts the server bridge, the lobby root and the registration
// popup use.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

// FIXME: the jackpot lists, auto-registration and waiting lists are not built yet.
class JackpotsController : public engine::Component {
public:
    // Receiver of the bridge's "initWsPageLoad" broadcast, also called when the list opens:
    // asks the data sets once the connection is up.
    void initWsPageLoad();
    // The payment of that many entries of the selected game: {"cashEntryJoinCnt",
    // "tdEntryJoinCnt", "ttEntryJoinCnt", "stEntryJoinCnt", "combinedJoinAmount"}; rejected with
    // "selectedBuyInItem is null" when no game is selected.
    virtual engine::Promise<engine::Json> ReCalculateTryJoinMethod(int32_t entryJoinCnt);
    // Registers the entries of the last computation.
    void onClickRegisterBtn();
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    // Shows one tab of the jackpot lobby: "Register", "Zulvane" or the waiting list.
    void setMenuFilter(const std::string& menu);
    void SetLocalizableString();
    // The player's announced and running jackpot games, from the registered-games tracker.
    void OnRegisteredPooledGames(const std::vector<engine::Json>& games);
    void OnRegisteredPooledRunningGames(const std::vector<engine::Json>& games);

protected:
    void awake() override;
};
