// The jackpot sit-and-go lobby: the parts the server bridge uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <cstdint>

class JackpotsController : public engine::Component {
public:
    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();
    // The payment of that many entries of the selected game: {"cashEntryJoinCnt",
    // "tdEntryJoinCnt", "ttEntryJoinCnt", "stEntryJoinCnt", "combinedJoinAmount"}; rejected with
    // "selectedBuyInItem is null" when no game is selected.
    virtual engine::Promise<engine::Json> ReCalculateTryJoinMethod(int32_t entryJoinCnt);
    // Registers the entries of the last computation.
    void onClickRegisterBtn();

protected:
    void awake() override;
};
