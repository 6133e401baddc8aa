// One mini-table of the multi-table bar: focus outline, turn blink, hole cards or game label,
// sit-out dim and watching mark of one table slot.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class gameModel;

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

// Its parts are named children of its node (MultiTableBuilder), looked up each time.
class MultiTable : public engine::Component {
public:
    static constexpr double kBlinkSeconds = 0.5;
    static constexpr std::string_view kTurnOn = "TurnOn";
    static constexpr std::string_view kTurnOff = "TurnOff";

    // The part names below the mini-table's node.
    static constexpr std::string_view kOutline = "TableOutline";
    static constexpr std::string_view kTable = "Table";
    static constexpr std::string_view kTypeLabel = "TypeLabel";
    static constexpr std::string_view kTypeLabelText = "TypeLabel/TypeLabelText";
    static constexpr std::string_view kCards = "Cards";
    static constexpr std::string_view kCard0 = "Cards/Card0";
    static constexpr std::string_view kCard1 = "Cards/Card1";
    static constexpr std::string_view kPlusBtn = "PlusBtn";
    static constexpr std::string_view kObserveBtn = "ObserveBtn";
    static constexpr std::string_view kDim = "Dim";

    int32_t channel = -1;
    // {"status": "TurnOn", "TurnOff" or empty, "sec": seconds left of the player's turn, -1 none}.
    engine::Json turnInfo = freshTurnInfo();
    bool blinkFlag = false;
    // Outline sprites of the focused and of an unfocused table; empty leaves the outline as it is.
    std::string tableOnSprite;
    std::string tableOutSprite;
    int32_t cardCount = 0;
    std::string myCard;
    int32_t myCardIndex = -1;
    bool isUpdated = false;
    std::string tableOnStrokeColorStr = "#ffffff";
    std::string tableOffStrokeColorStr = "#333333";
    std::string tableGlowStrokeColorStr = "#ffffff";

    // The card faces by card text ("As").
    const std::map<std::string, std::string>& StringSpriteDictionary() const { return m_cardSprite; }
    void setStringSpriteDictionary(const std::map<std::string, std::string>& faces) { m_cardSprite = faces; }

    // The mini-table's button: adds a table from an empty slot or moves the focus here.
    void OnClickTable();
    void setTableColor(bool focused);
    // Blinks while it is the player's turn here and this is not the focused table.
    void setCurrentSeat();
    void myturnAnimPlay();
    void myturnAnimStop();
    void runMyTurnAnim();
    void initCard();
    void SetTypeLabel(bool show);
    // Shows the player's hole cards at a Hold'em table; a face-down card shows nothing.
    void setCards(const std::vector<std::string>& cards);
    bool isSupportedCard() const;
    void assignCard(const std::string& card);
    void setEmptySlot();
    // The watching mark, or the cards, or the game label.
    void setSlotBg();
    void setSitInStatus(bool isSittingIn);
    // Takes the stroke colours of the colour configuration once.
    void UpdateSkinColor();

    bool isBlinking() const;
    // The turn state the mini-table starts with.
    static engine::Json freshTurnInfo();

    // The parts; null, logged, when the template lacks one.
    engine::Node* part(std::string_view path) const;
    engine::Image* tableOutline() const;
    engine::Text* typeLabelText() const;
    engine::Image* card(int index) const;

protected:
    void awake() override;

private:
    // The table of this mini-table's slot, or null.
    gameModel* tableModel() const;
    void show(std::string_view path, bool visible) const;

    std::map<std::string, std::string> m_cardSprite;
};
