// The pay-for-the-win view of a fast-fold satellite table's action pad: the stack's progress
// toward the prize, the price to win now and the pay toggle.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

class gameModel;
class tournamentModel;

// The view's node holds the tooltip "ToolTip" ("ToolTip/Text"), the pay toggle "PayButton" with
// its background "PayButton/Bg", its check mark "PayButton/CheckOn" and price "PayButton/Label",
// the title "FtwLabel", and the progress graph "TicketGraph" with its bar "TicketGraph/Bar" and
// marker line "TicketGraph/Line".
class FtwView : public engine::Component {
public:
    // A full bar in units.
    static constexpr int64_t kBarWidth = 200;
    // The lowest price in cents.
    static constexpr int64_t kMinPrice = 10;
    // The tooltip's time on screen after the toggle is pressed.
    static constexpr float kToolTipSeconds = 3.5F;

    int32_t channel = -1;
    int64_t winningTicketChips = 0;
    int64_t currentTicketChips = -1;
    std::string ticketName;

    static FtwView* build(engine::Node* parent, engine::Vec2 size, engine::Vec2 position);

    // The price to win now for a money value per chip and the chips still missing: at least 10
    // cents, rounded up to a multiple of 5; none when the rate is 0 or not a number.
    static std::optional<int64_t> priceFor(double ftwChip, int64_t chipsMissing);

    int32_t getId() const;
    void onChannel(int32_t slot);

    void resetObjectsForFleetorSatellite(const std::string& name, int64_t winningChips, int32_t ticketNumWon);
    // Recomputes the price from the player's chips.
    void setFtwButtonAmount(int64_t myChip);
    // Recomputes the price and moves the ticket progress bar.
    void setAtmAmountForFleetorSatellite(int64_t amount);
    // The check mark of the pay toggle follows the reservation.
    void clickFtwBtn(bool isReservedFtw);
    void OnClickPayButton();
    void setHiddenToolTip();
    void updateTicketNumWon(int32_t /*ticketNumWon*/) {}
    // The pay toggle's background goes once the prize is bought.
    void setPayBackgroundShown(bool isShown);
    void stopTimersAndAnimations();

    // The state on screen, for tests and the window's checks.
    bool isCheckOn() const;
    bool isToolTipShown() const;
    bool isPayBackgroundShown() const;
    bool isBarShown() const;
    // The bar's end and the marker line in the design's pixels, the line beside the graph.
    float barX() const { return m_barX; }
    float lineX() const { return m_lineX; }
    float graphX() const;
    std::string payText() const;
    std::string titleText() const;

protected:
    void awake() override;

private:
    engine::Node* part(std::string_view path) const;
    engine::Text* text(std::string_view path) const;
    gameModel* model() const;
    tournamentModel* tournament() const;

    float m_barX = 0;
    float m_lineX = 0;
};
