// The rail-table widget of a table's action pad: the button that spends a rail-table ticket to
// see a full table's players, and the notice of how long watching lasts and joining stays barred.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

// Which of the parts shows, and with which values, the table's seat controller decides; this
// widget keeps the values as shown and renders the texts of the game-view section "railtable".
class RailTableView : public engine::Component {
public:
    // Positions of the button.
    static constexpr std::string_view kDefault = "Default";
    static constexpr std::string_view kWithNotice = "WithNotice";
    static constexpr std::string_view kWithJoinWaiting = "WithJoinWaiting";
    // The lines show three seconds less than they are given.
    static constexpr int32_t kShownSecondsAhead = 3;

    // The names of the widget's nodes.
    static constexpr std::string_view kButton = "RailTableBtn";
    static constexpr std::string_view kButtonTitle = "RailTableBtn/ViewPlayers";
    static constexpr std::string_view kButtonAvailable = "RailTableBtn/Available";
    static constexpr std::string_view kNotice = "RailTableNotice";
    static constexpr std::string_view kNoticeUp = "RailTableNotice/Up";
    static constexpr std::string_view kNoticeDown = "RailTableNotice/Down";

    // Builds the widget's nodes under the pad; the widget starts hidden.
    static RailTableView* build(engine::Node* pad);

    int32_t channel = -1;
    int32_t ticketExtranCnt = 0;
    int32_t availableSec = 0;
    int32_t railTime = 0;
    int32_t sitTimeRestriction = 0;

    // The slot: `channel`, else the slot of the table view's game model.
    int32_t getId() const;
    // Stores the slot; the widget shows only on the focused table.
    void onChannel(int32_t slot);
    // The button: asks before a ticket is used, while one is counted.
    void OnClickRailTableButton();
    // Shows the button with the ticket count, the seconds until a ticket is available and its
    // position, or hides it (then only the position is taken).
    void showRailTableBtn(bool isShow, int32_t ticketCount, std::string_view position, int32_t secondsAvailable = 0);
    void showRailTableNotice(bool isShow, int32_t watchingSeconds, int32_t restrictionSeconds);
    void updateNoticeText();
    void updateButtonText();
    void setEnabledRailTableBtn(bool isEnabled);
    // A duration in whole hours or minutes, rounded up.
    static std::string convertRailTableTime(int32_t seconds);
    // The button sits right of the centre for "Default", left of it for the other positions.
    void updatePosition(std::string_view position);

    // The parts; null when missing.
    engine::Node* railTableBtn() const;
    engine::Node* railTableNotice() const;

protected:
    void awake() override;
    void start() override;

private:
    void setLine(std::string_view path, const std::string& text) const;
};
