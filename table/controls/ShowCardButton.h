// One button of the show-card row of a table's action pad: shows one or all of the player's hole
// cards at the end of a hand.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class padViewController;

namespace engine {
class Node;
} // namespace engine

// The button's node carries the pressable frame (engine::Button) and, as children, the plain
// label "BtnText", and the holder "Cards" with the card pictures "FirstCard" and "SecondCard"
// and the label "BtnTextWithCard" of the look with cards.
class ShowCardButton : public engine::Component {
public:
    enum class SHOWCARD_BTN_MODE : int32_t { NO_CARD = 0, WITH_CARD = 1 };
    // Card face pictures by card text ("Ah"): the sprite name of the picture.
    using StringSpriteDictionary = std::map<std::string, std::string>;

    int32_t channel = -1;
    std::vector<int32_t> cardIndex;
    std::string card;
    int32_t index = -1;
    SHOWCARD_BTN_MODE btnMode = SHOWCARD_BTN_MODE::NO_CARD;

    static ShowCardButton* build(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // The two deck colourings' card faces; the setters copy every entry.
    const StringSpriteDictionary& stringSpriteDictionary() const { return m_btnSprite; }
    void setStringSpriteDictionary(const StringSpriteDictionary& sprites);
    const StringSpriteDictionary& stringSpriteFullDictionary() const { return m_btnSpriteFull; }
    void setStringSpriteFullDictionary(const StringSpriteDictionary& sprites);

    void SetLocalizableString();
    void SetShowCardBtnMode(SHOWCARD_BTN_MODE mode);
    // No list gives the plain look; a list gives the look with cards, each card at its running
    // index.
    void SetButton(const std::vector<std::string>* cards);
    void SetButton(int32_t cardPosition, const std::string& cardText);
    // Forgets the selected indices; the plain look.
    void SetButton();
    void SetCard(int32_t cardPosition, const std::string& cardText);
    // The card face of the deck colouring the preference document chooses; empty when none.
    std::string getCardSprite(const std::string& cardText) const;
    void Clear();
    // The press: shows the selected cards.
    void ActionForBtn();
    void stopTimersAndAnimations() {}

    // The looks, for tests and the window's checks.
    bool isCardsShown() const;
    bool isPlainTextShown() const;
    // The sprite on the first (0) or second (1) card picture; empty while it is hidden.
    std::string shownCardSprite(int32_t position) const;
    std::string labelText() const;

protected:
    void awake() override;

private:
    padViewController* pad() const;
    void sendShownCards(int32_t slot) const;

    StringSpriteDictionary m_btnSprite;
    StringSpriteDictionary m_btnSpriteFull;
};
