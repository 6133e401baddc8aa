// The my-tournaments view: the player's registered tournaments and jackpot entries, and the
// tables the player sits at, one row per game or per entry, rebound with each game's data set.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

// It has no data of its own: the registered-games tracker hands it the player's lists after every
// answer, shown or not. The first call after a reset builds the rows; later calls re-ask the
// games' data sets, and build the rows again only when the player's games or entries changed, so
// a registration made while the view shows appears at once. Everything runs on the main thread.
class MyTournamentsController : public engine::Component {
public:
    using GameList = std::vector<engine::Json>;
    // Makes one row (with its MyTournamentsRow) under a container.
    using RowBuilder = std::function<engine::Node*(engine::Node* container)>;

    GameList registeredGames;
    GameList runningGames;
    engine::Node* runningContents = nullptr;
    engine::Node* registeredContents = nullptr;
    engine::Node* scrollRect = nullptr;
    RowBuilder myTournamentRow;
    engine::Node* registeredContentContainer = nullptr;
    engine::Text* runningInformationLabel = nullptr;
    engine::Text* registeredInformationLabel = nullptr;
    engine::Text* tableNamesLabel = nullptr;
    engine::Text* tournamentNameLabel = nullptr;
    engine::Text* runningContent_StateLabel = nullptr;
    engine::Text* registeredContent_StateLabel = nullptr;
    // Every row of both lists, registered rows first.
    std::vector<engine::Node*> myTournamentsInstanceList;
    bool isInited = false;

    // The lists empty, the rows destroyed.
    void refreshMyGames();
    void OnRegisteredAndRunningGames(const GameList& registeredSngGames, const GameList& registeredScheduledGames,
        const GameList& registeredSngRunningGames, const GameList& registeredScheduledRunningGames,
        const GameList& registeredFleetorSatelliteGames, const GameList& registeredPooledGames,
        const GameList& registeredPooledRunningGames, const GameList& registeredCashGames,
        const GameList& registeredFleetorGames);
    void getDataSetWithGameNumber(const std::string& playType, int32_t gameNumber, int32_t tableNumber, bool hasText);
    void onSocketMessage(const engine::Json& packet);
    // Binds the first element of a data-set answer to the rows of its game.
    void bindDataSetOnDataSetResultReceived(const engine::Json& elements);
    void UpdateSkinColor();
    void SetLocalizableString();

    // Whether the tracker's element gets rows, and how many.
    static bool isShown(const engine::Json& element);
    static std::size_t registeredRowCount(const engine::Json& element);
    static std::size_t runningRowCount(const engine::Json& element);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    // One key per row the lists ask for: the game and the entry the row stands for.
    std::vector<std::string> rowPlan() const;
    void buildRows();
    void askDataSet(const engine::Json& element);
    void layoutLists();

    std::vector<std::string> m_rowPlan;
    bool m_hasStarted = false;
};
