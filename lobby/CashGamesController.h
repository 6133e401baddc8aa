// The lobby's cash-game list: the parts the server bridge and the lobby root use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

// FIXME: the list, its rows, sort, filters, polling and joins are not built yet.
class CashGamesController : public engine::Component {
public:
    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();
    // Loads the list the lobby selections name (limit, game type or fast-fold pools).
    void OnMessageInitPageLoad();
    // A lobby packet while a cash list is on screen.
    void onSocketMessage(const engine::Json& packet);
    // Makes the stakes class the only one that is on in the list's chip filter.
    void setFilterStakesType(const std::string& stakesType);
    void SetLocalizableString();
    // The player's cash waiting lists, seated cash tables and fast-fold pools, from the
    // registered-games tracker.
    void OnRegisteredWaitCashGames(const std::vector<engine::Json>& games);
    void OnRegisteredCashGames(const std::vector<engine::Json>& games);
    void OnRegisteredFleetorGames(const std::vector<engine::Json>& games);

protected:
    void awake() override;
};
