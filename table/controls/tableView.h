// The felt of one table view: its pictures and logos, the table's title, the hand numbers, the cap
// text, the bomb-pot logo, the blind level with the time to the next one, and at jackpot
// sit-and-go tables the multiplier reveal and the payout block.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "session/TablePacketLock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
} // namespace engine
class gameModel;
class tournamentModel;

class tableView : public engine::Component {
public:
    tableView() = default;
    // The reveal's steps end before the lock they let go of.
    ~tableView() override { stopAllRoutines(); }
    tableView(const tableView&) = delete;
    tableView& operator=(const tableView&) = delete;
    // The felt's parts below its node, as TableFeltBuilder makes them.
    static constexpr std::string_view kTable = "";
    static constexpr std::string_view kTableBg = "Felt";
    static constexpr std::string_view kLogoPlate = "Felt/LogoPlate";
    static constexpr std::string_view kLogo = "Felt/LogoPlate/Logo";
    static constexpr std::string_view kRushLogo = "Felt/LogoPlate/RushLogo";
    static constexpr std::string_view kKrellisHighStakesLogo = "Felt/LogoPlate/KrellisHighStakesLogo";
    static constexpr std::string_view kTitleLine1 = "TableName1";
    static constexpr std::string_view kTitleLine2 = "TableName2";
    static constexpr std::string_view kCurrentHand = "CurrentHand";
    static constexpr std::string_view kLastHand = "LastHand";
    static constexpr std::string_view kCapChipLabel = "CapChipLabel";
    static constexpr std::string_view kBombPotLogo = "BombPotLogo";
    static constexpr std::string_view kWaitingForTable = "WaitingForTable";
    static constexpr std::string_view kTableStatus = "TableStatus";
    static constexpr std::string_view kNextLevel = "TableStatus/NextLevel";
    static constexpr std::string_view kJackpotGlow = "JackpotGlow";
    static constexpr std::string_view kJackpotTable = "JackpotTable";
    static constexpr std::string_view kPrizePool = "JackpotTable/PrizePool";
    static constexpr std::string_view kPayoutGroup = "JackpotPayout";
    static constexpr std::string_view kPayoutDeal = "JackpotPayout/Deal";
    static constexpr std::string_view kPayoutNoDeal = "JackpotPayout/NoDeal";
    static constexpr std::string_view kPayoutType = "JackpotPayout/PayoutType";
    static constexpr std::string_view kPayoutPrizePool = "JackpotPayout/PrizePool";
    static constexpr std::string_view kPayoutFirst = "JackpotPayout/Label1st";
    static constexpr std::string_view kPayoutSecond = "JackpotPayout/Label2nd";
    static constexpr std::string_view kPayoutThird = "JackpotPayout/Label3rd";

    // The reveal's steps, in seconds: fast at first, slowing towards the end.
    static const std::vector<double>& jackpotFrameTimes();
    // The table slot; -1 until the view's channel is known.
    int32_t channel = -1;
    // Sprites of special felts, by the name of the tournament's type ("NHL", "PLO_MB", ...).
    std::string dornwickSprite;
    std::string dornwickTableSprite;
    std::map<std::string, std::string> krellisBGHighSprite;
    std::map<std::string, std::string> krellisBGSpecialSprite;
    std::map<std::string, std::string> krellisTableHighSprite;
    std::map<std::string, std::string> krellisTableSpecialSprite;

    // The felt's parts for the screen's ratio: the status block's height and the logo plate's
    // scale (taller screens and big tablets differ).
    struct RatioLayout {
        float statusY = 0;
        float bgY = 0;
        float bgScale = 1;
    };
    static RatioLayout ratioLayout(float heightByWidth, float splitRate, float bigTabletRate);
    void UpdateViewWithReferenceResolution();

    // Places the texts for the table's kind; runs when the table view is reset.
    void initLayer();
    void stopTimersAndAnimations();
    // Writes the table's title (two lines, from the table controller) onto the felt, and shows
    // a fast-fold pool's waiting line on a line of its own until the pool's table arrives.
    void setStatus();
    bool isWaitingForTable() const;
    // Picks the felt and table images and the logos for the table's kind. Virtual so that tests
    // can watch it.
    virtual void setBgImg();
    // Nothing changes on the felt for a tournament table.
    void setViewForTournament() {}
    void setViewForRebuyTournament(bool /*isRebuyOption*/) {}
    void setDiscussDealBtnStatus(const std::string& /*status*/) {}
    void setDiscussDealBtnDisable() {}
    void setDiscussDealBtnEnable() {}
    void setTableBg() {}
    void StartAllInAnimation(int32_t /*type*/) {}
    // Shows the hand number and, when the previous one differs and is not 0, the previous one; a
    // number below 1 changes nothing.
    void setCurrentHand(int64_t handNumber);
    // The felt's last-hand text, shown or hidden by the table controller.
    engine::Node* lastHand() const;
    engine::Node* currentHand() const;
    // The cap text: hidden, or the chips put in towards the cap.
    void resetCapChip();
    void updateCapChip(int64_t capChip);
    void showBombPotLogo(bool isShow);

    // Room for a second board: the two title lines, the hand number and the cap text move up.
    void setTableNamePositionForRunItTiwce();
    void setCurrentHandPositionForRunItTwice();
    void setCapChipPositionForRunItTwice();
    // The felt's cap text; null while the felt has none.
    engine::Node* capChipLabel() const;

    static constexpr engine::Vec2 kTitleLine1ForRunItTwice{0, 1.69F};
    static constexpr engine::Vec2 kTitleLine2ForRunItTwice{0, 1.52F};
    static constexpr engine::Vec2 kCurrentHandForRunItTwice{0, 1.1F};
    static constexpr engine::Vec2 kCapChipForRunItTwice{0, 1.25F};

    // The blind level of the table's `level` (the last one past the list's end); with a message,
    // the level-up notice shows it too.
    void setLevel(const std::optional<std::string>& levelUpMsg = std::nullopt);
    // The next level's blinds; then the level text, counted down every 10 s from now on.
    void setLevelWithLevelReady();
    void setLevelBySchedule();
    void runByLevelSchedule();
    static constexpr double kLevelScheduleSeconds = 10;

    // The multiplier reveal: holds the table's packets until it stops on the prize drawn. Live (a
    // table waiting for its start) it flickers through the prizes; otherwise the result shows at
    // once.
    void startJackpotFrame();
    // The reveal's end: the glow and sound when live, then the table controller's payout or deal
    // offer, which frees the packets once. Without a running reveal nothing happens.
    void stopJeckpotFrame();
    void showCountdownPopupAfterDelay();
    void showCountdownPopup();
    // True while a reveal holds the table's packets.
    bool isJackpotFrameRunning() const { return m_jackpotLock.isHeld(); }
    // The prizes the reveal flickers through, and the index of the one won.
    const std::vector<int64_t>& jackpotMoney() const { return m_money; }
    int32_t jackpotWonIndex() const { return m_lastNum; }
    // The draws of the flicker; a test seeds them.
    std::mt19937& random() { return m_random; }

    // Lays out the jackpot payout block and then calls the completion (when given).
    void setJackpotPayout(const std::function<void()>& completion);
    // How many times the payout has been laid out since the felt was set up.
    int32_t jackpotPayoutCount() const { return m_jackpotPayoutCount; }

    // The final-table background by its name; the felt counts as carrying a special background.
    void setFinalTableBg(const std::string& name);
    // The name of the final-table background shown; empty for the ordinary felt.
    const std::string& finalTableBg() const { return m_finalTableBg; }
    // The felt already carries a special background, which the ordinary one does not replace.
    bool isTableFilled() const { return !m_finalTableBg.empty(); }

protected:
    void awake() override;

private:
    int32_t slot() const;
    gameModel* model() const;
    tournamentModel* tournament() const;
    bool isJackpotLayout() const;
    bool isLiveReveal() const;
    engine::Node* part(std::string_view path) const;
    void setLine(std::string_view path, const std::string& text) const;
    void show(std::string_view path, bool isShown) const;
    void place(std::string_view path, engine::Vec2 position) const;
    void tintFrame(int32_t index) const;
    void showPrize(int32_t index) const;
    std::string prizeText(int64_t amount) const;
    engine::Routine jackpotFrameSteps();
    engine::Routine countdownAfterGlow();
    // Ends a reveal: `isStopped` for a reset or leave, which frees the packets without the payout.
    void endJackpotFrame(bool isStopped);

    std::string m_finalTableBg;
    int32_t m_jackpotPayoutCount = 0;
    std::vector<int32_t> m_frameArray;
    std::vector<int64_t> m_money;
    int32_t m_preRandom = 0;
    int32_t m_lastNum = 0;
    std::size_t m_aniIndex = 0;
    TablePacketLock m_jackpotLock;
    engine::RoutineHandle m_frameRoutine;
    engine::RoutineHandle m_countdownRoutine;
    std::mt19937 m_random{std::random_device{}()};
};
