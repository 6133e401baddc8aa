// The information panels of the tournament page: more information, prize pool, all prizes,
// qualifiers, ranking, structure, and tables with the players of one table. Each slides in over
// the page inside a container of its own; the page hands a panel its data when its button is
// pressed, and an open panel does not change with later answers.
#pragma once

#include "platform/json/Json.h"
#include "platform/ui/Color.h"
#include "tournaments/lists/TournamentPanelsContainerController.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dropdown;
class Node;
class Text;
} // namespace engine

class LobbyperController;
class PanelRows;

// What every panel of the page shares beyond the slide: its close, its first-show set-up, its
// texts and colours, and the list its rows are bound into.
class TournamentDetailPanel : public SlidingPanel, public ClosablePanel {
public:
    engine::Text* titleText = nullptr;
    // The rows' list; null in a panel without one.
    PanelRows* rowList = nullptr;

    // Opens the panel and fills it.
    virtual void openPanel();
    void closePanel(bool immediateClose) override;
    engine::Node* panelBody() const override { return body; }
    // Re-applies the panel's language texts.
    virtual void SetLocalizableString() {}
    virtual void UpdateSkinColor();
    // Removes every row of the panel's list.
    void destroyAllChildren();

protected:
    // The colour section and the default body colour.
    virtual std::string_view colourSection() const = 0;
    // When a close hides the container: immediately, and at the end of an animated close.
    virtual ContainerOnClose immediateCloseHides() const { return ContainerOnClose::AtOnce; }
    virtual ContainerOnClose animatedCloseHides() const { return ContainerOnClose::AtSlideEnd; }
    // The panel's own clearing before either close.
    virtual void clearForClose() { destroyAllChildren(); }
    // Fills the panel after the common opening.
    virtual void fill() {}
    // The rows' list count changed: binds what is in view.
    void showRows(std::size_t count);
    // The colour of a key of the panel's colour section, or the fallback.
    engine::Color sectionColour(std::string_view key, std::string_view fallback) const;
    void ensureSetUp();
    static void setShown(engine::Node* node, bool shown);
    void hideEmptyContainer();

private:
    bool m_isSetUp = false;
};

// A row of plain cells as a panel's list shows it.
struct PanelRowTexts {
    std::vector<std::string> cells;
    std::optional<engine::Color> textColour;
    std::optional<engine::Color> background;
};

// ---- More information ----

class TournamentMoreInfoPanelController : public TournamentDetailPanel {
public:
    engine::Text* text = nullptr;
    bool isUpdated = false;

    void bindText(const std::string& textToBind);
    // The memo with its span tags turned into links; none when the tags outnumber their addresses.
    static std::optional<std::string> MigrateMsg(std::string textToBind);
    // A tap on the text at a position in root space: the link under it, opened when it is a web
    // address.
    void OnPointerClick(engine::Vec2 position);
    // A link of the text: opened in the system browser, only when it is an http or https address.
    bool openLink(std::string_view address);
    const std::string& boundText() const { return m_text; }

protected:
    std::string_view colourSection() const override { return "moreInfo"; }
    void clearForClose() override {}

private:
    std::string m_text;
};

// ---- Prize pool ----

class TournamentPrizePoolPanelController : public TournamentDetailPanel {
public:
    static constexpr int32_t kPanelHidingYPos = -700;

    engine::Node* paidBox = nullptr;
    engine::Text* firstPrizePoolLabel = nullptr;
    engine::Text* secondPrizePoolLabel = nullptr;
    engine::Text* thirdPrizePoolLabel = nullptr;
    engine::Text* fourthPrizePoolLabel = nullptr;
    engine::Text* paidBoxText = nullptr;
    engine::Text* chipLeaderFlightPoolTransform = nullptr;
    engine::Node* normalContainer = nullptr;
    engine::Node* multidayContainer = nullptr;
    engine::Text* multiDay1RankText = nullptr;
    engine::Text* multiDay1PrizeText = nullptr;

    engine::Json gameDataSet = engine::Json::object();
    engine::Json gameDetailSet = engine::Json::object();
    // The page's own list: opening sorts it in place.
    std::vector<engine::Json>* prizeOrderDataSet = nullptr;
    bool isMultiday = false;
    bool isFlightPrize = false;
    bool isSavingPrize = false;
    bool isCashBack = false;
    bool isLiveEvent = false;
    bool isTimeBased = false;
    std::string chipLeaderFlightPool;
    std::string multiDay1Rank;
    std::string multiDay1Prize;
    uint8_t textLineCount = 0;
    bool isPanelOpenedFirst = true;
    engine::Vec2 originalSize;
    float originalYPos = 0;
    // Place and award of each row.
    std::vector<PanelRowTexts> rows;

    void bindDataSets(const engine::Json& game, const engine::Json& detail, std::vector<engine::Json>* prizes,
        bool flightPrize, bool cashBack, bool liveEvent, bool timeBased, std::string chipLeader, std::string day1Rank,
        std::string day1Prize, bool savingPrize);
    void setPrizePoolTable();
    // The heading lines; returns how many show.
    int prizePoolTitleSetter();

protected:
    std::string_view colourSection() const override { return "prizePool"; }
    void clearForClose() override;
    void fill() override { setPrizePoolTable(); }
    void onSlideOutEnded() override;
    void UpdateSkinColor() override;

private:
    void initDatas();
    void sizeForLines(int lines);
};

// ---- All prizes ----

class TournamentAllPrizesPanelController : public TournamentDetailPanel {
public:
    engine::Text* prizesText = nullptr;
    std::vector<engine::Json> prizeOrderDataSet;

    void bindDataSets(std::vector<engine::Json> prizes) { prizeOrderDataSet = std::move(prizes); }
    void setAllPrizesDatas();
    void SetLocalizableString() override;

protected:
    std::string_view colourSection() const override { return "allPrizes"; }
    ContainerOnClose immediateCloseHides() const override { return ContainerOnClose::No; }
    ContainerOnClose animatedCloseHides() const override { return ContainerOnClose::AtOnce; }
    void fill() override { setAllPrizesDatas(); }
};

// ---- Qualifiers ----

class TournamentQualifiersPanelController : public TournamentDetailPanel {
public:
    std::vector<std::string> lowerTournamentKeys;
    std::map<std::string, engine::Json> lowerTournaments;
    // The open qualifiers listed, in key order.
    std::vector<engine::Json> rows;

    void bindDataSets(std::vector<std::string> keys, std::map<std::string, engine::Json> tournaments);
    void setQualifiers();
    // The tap of a listed qualifier: opens its own page, unless the player may not play it here.
    void OnClickRow(std::size_t index);
    void SetLocalizableString() override;
    // The buy-in and fee of a qualifier as its row shows them.
    static std::string buyInText(const engine::Json& record);

protected:
    std::string_view colourSection() const override { return "qualifiers"; }
    ContainerOnClose animatedCloseHides() const override { return ContainerOnClose::AtOnce; }
    void clearForClose() override;
    void fill() override { setQualifiers(); }
};

// ---- Ranking ----

class TournamentRankingPanelController : public TournamentDetailPanel {
public:
    struct RankRow {
        std::string player;
        std::string rank;
        std::string chips;
        std::string bounty;
        std::string flight;
        bool showsFlight = false;
        float rankShift = 0;
        std::optional<engine::Color> textColour;
        std::optional<engine::Color> background;
    };

    engine::Node* dealMaking = nullptr;
    engine::Node* bountyToggleBtn = nullptr;
    engine::Text* playerLabel = nullptr;
    engine::Text* rankLabel = nullptr;
    engine::Text* bountyLabel = nullptr;
    engine::Text* chipsLabel = nullptr;
    std::map<std::string, engine::Json> rankDataSet;
    std::vector<std::string> rankDataSetKeys;
    bool isBeforeRunning = false;
    bool isCashBack = false;
    bool hasFlight = false;
    bool isBountyEnable = false;
    bool dealMakingDealt = false;
    std::string bountyML;
    std::string flightML;
    int32_t RANK_PUSH_POS_X_AMOUNT = 55;
    // How far the rank heading stands right of its laid-out place.
    float rankLabelShift = 0;
    std::vector<RankRow> rows;

    void bindDataSets(std::map<std::string, engine::Json> ranks, std::vector<std::string> keys, bool beforeRunning,
        bool cashBack, bool flight, bool bountyEnable);
    void setRanks();
    void onBountyToggleBtnClicked();
    void SetLocalizableString() override;
    void closePanel(bool immediateClose) override;

protected:
    std::string_view colourSection() const override { return "ranking"; }
    void fill() override;
    void awake() override;

private:
    void shiftRankLabel(float amount);
};

// ---- Structure ----

class TournamentStructurePanelController : public TournamentDetailPanel {
public:
    engine::Node* bountyPerPlayerTransform = nullptr;
    engine::Node* divideLine1 = nullptr;
    engine::Text* bountyPerPlayer = nullptr;
    engine::Text* currentEntrants = nullptr;
    engine::Text* minimumEntrants = nullptr;
    engine::Text* startingChips = nullptr;
    engine::Text* limitType = nullptr;
    engine::Text* buyInBoxText = nullptr;
    engine::Text* blindStructureHeaderBlinds = nullptr;
    engine::Text* blindStructureHeaderLevel = nullptr;
    engine::Text* blindStructureHeaderAnte = nullptr;
    engine::Text* blindStructureHeaderMinutes = nullptr;
    engine::Text* prizeStructureHeaderPlace = nullptr;
    engine::Text* prizeStructureHeaderAward = nullptr;
    engine::Text* bountyPerPlayerLabel = nullptr;
    engine::Text* currentEntrantsLabel = nullptr;
    engine::Text* minimumEntrantsLabel = nullptr;
    engine::Dropdown* prizeStructureDropdown = nullptr;
    engine::Text* prizeStructureDropdownLabel = nullptr;
    // The level rows and then the prize rows share the panel's list.
    PanelRows* prizeRowList = nullptr;

    std::vector<engine::Json> levelDataSet;
    engine::Json gameDataSet;
    engine::Json gameDetailSet;
    std::optional<std::vector<std::string>> prizeStructureKeys;
    std::map<std::string, engine::Json> prizeStructureList;
    engine::Json displayRatesPerEnrollments;
    int32_t entrants = -1;
    std::map<std::string, engine::Json> prizeStructureTable;
    // Level, blinds, ante and minutes of each level.
    std::vector<PanelRowTexts> levelRows;
    // Place and award of each prize row.
    std::vector<PanelRowTexts> prizeRows;

    void bindDataSets(std::vector<engine::Json> levels, engine::Json game, engine::Json detail,
        std::optional<std::vector<std::string>> keys, std::map<std::string, engine::Json> structures,
        engine::Json ratesPerEnrollments, int32_t entrantCount);
    void bindSimpleDatas();
    void setBlindStructure();
    void setPrizeStructure();
    void prizeStructureTableSetter(const std::string& key);
    void onPrizeStructureChanged();
    void SetLocalizableString() override;
    // The order pair a rate record sorts by.
    static std::pair<int64_t, int64_t> orderOf(const engine::Json& record);

protected:
    std::string_view colourSection() const override { return "structure"; }
    ContainerOnClose immediateCloseHides() const override { return ContainerOnClose::No; }
    ContainerOnClose animatedCloseHides() const override { return ContainerOnClose::AtOnce; }
    void clearForClose() override;
    void fill() override;
    void onEnable() override;

private:
    void initPanelDataSets();
    void showPrizeRows();
    bool m_handlerConnected = false;
};

// ---- Tables and players ----

class TournamentPlayersPanelController;

class TournamentTablesAndPlayersPanelController : public TournamentDetailPanel {
public:
    struct TableRow {
        int32_t tableNumber = 0;
        std::string players;
        std::string mostChips;
        std::string leastChips;
        std::vector<engine::Json> rankLists;
    };

    engine::Node* innerDim = nullptr;
    TournamentPlayersPanelController* playersPanel = nullptr;
    engine::Text* tblsLabel = nullptr;
    engine::Text* plrsLabel = nullptr;
    engine::Text* mostChipsLabel = nullptr;
    engine::Text* leastChipsLabel = nullptr;
    engine::Text* panelPlayerLabel = nullptr;
    engine::Text* panelChipsLabel = nullptr;
    engine::Text* observeTableLabel = nullptr;
    std::vector<engine::Json>* tableDataSet = nullptr;
    std::vector<std::string> rankDataSetKeys;
    std::map<std::string, engine::Json> rankDataSet;
    bool isFinished = false;
    std::vector<TableRow> rows;

    void bindDataSets(std::vector<engine::Json>* tables, std::vector<std::string> keys,
        std::map<std::string, engine::Json> ranks, bool finished);
    void setTables();
    // The tap of a table row: its players over the list.
    void openTablePanel(std::size_t index);
    void SetLocalizableString() override;

protected:
    std::string_view colourSection() const override { return "tablesAndPlayers"; }
    ContainerOnClose immediateCloseHides() const override { return ContainerOnClose::No; }
    ContainerOnClose animatedCloseHides() const override { return ContainerOnClose::AtOnce; }
    void clearForClose() override;
    void fill() override { setTables(); }
};

// The players of one table, shown over the tables list without a slide.
class TournamentPlayersPanelController : public engine::Component {
public:
    engine::Node* innerDim = nullptr;
    engine::Node* playersPanel = nullptr;
    engine::Text* tableNumberText = nullptr;
    engine::Text* playerListTitle = nullptr;
    PanelRows* rowList = nullptr;
    LobbyperController* page = nullptr;
    int32_t tableNumber = 0;
    std::vector<engine::Json> rankLists;
    // Name and chips of each player.
    std::vector<PanelRowTexts> rows;

    void bindDataSet(std::vector<engine::Json> players, int32_t table);
    void openPanel();
    void closePanel();
    void OnClickObserveTable();

private:
    void setPlayers();
    void setTableTitle();
};
