// The felt of one table view: the operations the table view and the game-server session use of it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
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
    // Picks the felt and table images for the table's kind.
    void setBgImg();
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

private:
    void setLine(std::string_view path, const std::string& text) const;
};
