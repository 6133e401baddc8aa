// The felt of one table view: the operations the table view and the game-server session use of it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
} // namespace engine

// FIXME: the felt's level, images and jackpot frame are not built yet; those operations are
// logged. The felt's picture, its two title lines, the hand numbers, the cap text and the
// bomb-pot logo come with the view template.
class tableView : public engine::Component {
public:
    // The felt's texts below its node.
    static constexpr std::string_view kTitleLine1 = "TableName1";
    static constexpr std::string_view kTitleLine2 = "TableName2";
    static constexpr std::string_view kCurrentHand = "CurrentHand";
    static constexpr std::string_view kLastHand = "LastHand";
    static constexpr std::string_view kCapChipLabel = "CapChipLabel";
    static constexpr std::string_view kBombPotLogo = "BombPotLogo";

    // Resets the felt for a table being set up again.
    void initLayer();
    void stopTimersAndAnimations();
    // Writes the table's title (two lines, from the table controller) onto the felt.
    void setStatus();
    // Picks the felt and table images for the table's kind. Virtual so that tests can watch it.
    virtual void setBgImg();
    // Nothing changes on the felt for a tournament table.
    void setViewForTournament() {}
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

    // The final-table background by its name; the felt counts as carrying a special background.
    void setFinalTableBg(const std::string& name);
    // The name of the final-table background shown; empty for the ordinary felt.
    const std::string& finalTableBg() const { return m_finalTableBg; }
    // The felt already carries a special background, which the ordinary one does not replace.
    bool isTableFilled() const { return !m_finalTableBg.empty(); }
    // Lays out the jackpot payout on the felt and then calls the completion (when given).
    void setJackpotPayout(const std::function<void()>& completion);
    // How many times the payout has been laid out since the felt was set up.
    int32_t jackpotPayoutCount() const { return m_jackpotPayoutCount; }

private:
    void setLine(std::string_view path, const std::string& text) const;

    std::string m_finalTableBg;
    int32_t m_jackpotPayoutCount = 0;
};
