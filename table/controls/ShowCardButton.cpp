// One button of the show-card row of a table's action pad.
#include "table/controls/ShowCardButton.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/controls/padViewController.h"
#include "table/scene/Card.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/gameModel.h"

#include <string>

namespace {

constexpr engine::Color kFace = engine::Color::fromBytes(0x25, 0x2C, 0x35);
constexpr engine::Color kCaption = engine::Color::kWhite;
constexpr engine::Vec2 kCardSize{0.27F, 0.38F};
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "cdhs";
constexpr std::string_view kNormalDeck = "cards/normal";
constexpr std::string_view kFullDeck = "cards/full";

// Every card text ("Ah") to its face in a deck folder.
ShowCardButton::StringSpriteDictionary deckOf(std::string_view folder)
{
    // The pictures are fetched once per folder and then picked by card index, so the 52
    // combinations of 13 ranks and 4 suits share one list.
    const auto pictures = Card::deckPictures(folder);
    ShowCardButton::StringSpriteDictionary deck;
    for (char rank : kRanks) {
        for (char suit : kSuits) {
            const std::string text{rank, suit};
            const int32_t index = Card::convertCardIndex(text);
            // A card whose index falls outside the picture list gets no entry. getCardSprite then
            // returns an empty string for it, and SetCard shows no picture.
            if (index >= 0 && static_cast<std::size_t>(index) < pictures.size()) {
                deck[text] = pictures[static_cast<std::size_t>(index)];
            }
        }
    }
    return deck;
}

} // namespace

// The frame and all children are made before the ShowCardButton component is added, because awake
// looks them up on the node. The finished button starts hidden.
ShowCardButton* ShowCardButton::build(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* button = engine::UiBuilder::panel(parent, std::string(name), size, position, kFace)->node();
    button->addComponent<engine::Button>();
    engine::UiBuilder::label(button, "BtnText", {size.x - 0.1F, size.y}, {}, "", 0.17F, kCaption)->setRaycastTarget(false);
    engine::Node* cards = engine::UiBuilder::node(button, "Cards", size);
    // Card centres are measured from the middle of the button: left edge, a margin of 0.08, then
    // half a card. For a width of 1.3 the first card sits at -0.65 + 0.08 + 0.135 = -0.435 and the
    // second 0.30 further right, at -0.135.
    const float cardsLeft = -size.x / 2 + 0.08F + kCardSize.x / 2;
    for (const auto& [cardName, x] : {std::pair{"FirstCard", cardsLeft}, std::pair{"SecondCard", cardsLeft + kCardSize.x + 0.03F}}) {
        engine::Image* picture = engine::UiBuilder::panel(cards, cardName, kCardSize, {x, 0}, engine::Color::kWhite);
        // Neither picture takes raycasts, so a press on a card reaches the button frame. Both stay
        // hidden until SetCard gives them a face.
        picture->setRaycastTarget(false);
        picture->node()->setActive(false);
    }
    const float textLeft = cardsLeft + 2 * kCardSize.x;
    engine::Text* withCard = engine::UiBuilder::label(cards, "BtnTextWithCard", {size.x / 2 - 0.02F - textLeft + size.x / 2, size.y},
        {(textLeft + size.x / 2) / 2, 0}, "", 0.15F, kCaption);
    withCard->setRaycastTarget(false);
    withCard->setAutoSize(0.09F, 0.15F);
    cards->setActive(false);
    auto* shown = button->addComponent<ShowCardButton>();
    // Both deck colourings are loaded up front, which lets getCardSprite follow the preference at
    // each call without reloading pictures.
    shown->setStringSpriteDictionary(deckOf(kNormalDeck));
    shown->setStringSpriteFullDictionary(deckOf(kFullDeck));
    button->setActive(false);
    return shown;
}

void ShowCardButton::awake()
{
    TableSlot::listen(*this, channel);
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->onClick.connect([this] { ActionForBtn(); });
    }
    SetLocalizableString();
    // Applies the stored mode so that the children's visibility matches btnMode from the start.
    SetShowCardBtnMode(btnMode);
}

int32_t ShowCardButton::getId() const
{
    return TableSlot::of(*this, channel);
}

void ShowCardButton::onChannel(int32_t slot)
{
    channel = slot;
}

void ShowCardButton::setStringSpriteDictionary(const StringSpriteDictionary& sprites)
{
    // Merges into the present entries: a key already there is overwritten, and a key absent from
    // the argument stays.
    for (const auto& [key, sprite] : sprites) {
        m_btnSprite[key] = sprite;
    }
}

void ShowCardButton::setStringSpriteFullDictionary(const StringSpriteDictionary& sprites)
{
    for (const auto& [key, sprite] : sprites) {
        m_btnSpriteFull[key] = sprite;
    }
}

void ShowCardButton::SetLocalizableString()
{
    std::string caption;
    // Without the global object the caption is empty, and both labels are blanked rather than left
    // with old text.
    if (Global::global != nullptr) {
        const engine::Json text = Global::global->langGameView["padbutton_new"]["show-card-button"]["text"];
        caption = text.isString() ? Format::replaceNewLine(text.asString()) : std::string();
    }
    // Both labels get the same caption, so a later change of mode has only to switch visibility
    // and never needs to write text.
    for (std::string_view path : {std::string_view("BtnText"), std::string_view("Cards/BtnTextWithCard")}) {
        engine::Node* label = node()->find(path, engine::Lookup::IncludeInactive);
        if (auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
            text->setText(caption);
        }
    }
}

void ShowCardButton::SetShowCardBtnMode(SHOWCARD_BTN_MODE mode)
{
    btnMode = mode;
    const bool isWithCard = mode == SHOWCARD_BTN_MODE::WITH_CARD;
    if (engine::Node* cards = node()->find("Cards", engine::Lookup::IncludeInactive)) {
        cards->setActive(isWithCard);
    }
    if (engine::Node* label = node()->find("Cards/BtnTextWithCard", engine::Lookup::IncludeInactive)) {
        label->setActive(isWithCard);
    }
    if (engine::Node* label = node()->find("BtnText", engine::Lookup::IncludeInactive)) {
        label->setActive(!isWithCard);
    }
    // Both pictures are hidden in either mode, which removes the cards of an earlier set-up.
    // SetCard must therefore run after this method, or its picture would be hidden again.
    for (std::string_view path : {std::string_view("Cards/FirstCard"), std::string_view("Cards/SecondCard")}) {
        if (engine::Node* picture = node()->find(path, engine::Lookup::IncludeInactive)) {
            picture->setActive(false);
        }
    }
}

void ShowCardButton::SetButton(const std::vector<std::string>* cards)
{
    // Null and an empty list differ: null gives the plain look, while an empty list gives the card
    // look without pictures. The null case leaves cardIndex as it is; the overload without
    // arguments clears it.
    if (cards == nullptr) {
        SetShowCardBtnMode(SHOWCARD_BTN_MODE::NO_CARD);
        return;
    }
    SetShowCardBtnMode(SHOWCARD_BTN_MODE::WITH_CARD);
    for (std::size_t position = 0; position < cards->size(); ++position) {
        // Indices are appended to those already selected. From an empty selection, the list "Ah",
        // "Kd" leaves cardIndex as {0, 1}, and index and card hold the last entry, 1 and "Kd".
        cardIndex.push_back(static_cast<int32_t>(position));
        SetCard(static_cast<int32_t>(position), (*cards)[position]);
    }
}

void ShowCardButton::SetButton(int32_t cardPosition, const std::string& cardText)
{
    SetShowCardBtnMode(SHOWCARD_BTN_MODE::WITH_CARD);
    // Selects a single card, which is the case ActionForBtn translates to the server's index when
    // it starts from an empty selection.
    cardIndex.push_back(cardPosition);
    SetCard(cardPosition, cardText);
}

void ShowCardButton::SetButton()
{
    Clear();
    SetShowCardBtnMode(SHOWCARD_BTN_MODE::NO_CARD);
}

void ShowCardButton::SetCard(int32_t cardPosition, const std::string& cardText)
{
    // Position and text are stored before the early return, because ActionForBtn needs the card
    // text even when there is no picture to show. Just positions 0 and 1 have a picture; a card at
    // position 2 is recorded without one.
    index = cardPosition;
    card = cardText;
    const std::string sprite = getCardSprite(cardText);
    if (sprite.empty() || (cardPosition != 0 && cardPosition != 1)) {
        return;
    }
    engine::Node* picture = node()->find(cardPosition == 0 ? "Cards/FirstCard" : "Cards/SecondCard", engine::Lookup::IncludeInactive);
    if (auto* image = picture != nullptr ? picture->getComponent<engine::Image>() : nullptr) {
        image->setSprite(sprite);
        picture->setActive(true);
    }
}

std::string ShowCardButton::getCardSprite(const std::string& cardText) const
{
    // Any deck setting other than "full", or no global object, selects the normal deck. A changed
    // preference is picked up the next time a card is set, not on a picture already shown.
    const bool isFull = Global::global != nullptr
        && Global::global->preference["mobileThemes"]["cardDeckColor"].asString() == "full";
    const StringSpriteDictionary& deck = isFull ? m_btnSpriteFull : m_btnSprite;
    const auto found = deck.find(cardText);
    return found != deck.end() ? found->second : std::string();
}

void ShowCardButton::Clear()
{
    cardIndex.clear();
}

void ShowCardButton::ActionForBtn()
{
    const int32_t slot = getId();
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Translation applies to a selection of exactly one card. A longer selection goes out with its
    // running positions unchanged, as does one for which no model or hole cards are at hand.
    if (model != nullptr && !model->myHoleCards.empty() && cardIndex.size() == 1) {
        const std::string& gameType = model->gameType;
        if (lib_pokerrule::isOmaha(gameType) || lib_pokerrule::isOmahaHiLo(gameType) || lib_pokerrule::is5CardOmaha(gameType)
            || lib_pokerrule::is5CardOmahaHiLo(gameType) || lib_pokerrule::isHoldem(gameType)) {
            // The button knows the card's place in the hand as shown; the server knows the card
            // by its own index in the hole-card records.
            for (const engine::Json& record : model->myHoleCards) {
                // If "Kd" was set at position 1 and its record carries cardIndex 3, the selection
                // {1} becomes {3}. Without a matching record the shown position stays.
                if (record["cards"].isString() && record["cards"].asString() == card && record["cardIndex"].isNumber()) {
                    cardIndex[0] = static_cast<int32_t>(record["cardIndex"].asInt());
                }
            }
        }
    }
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(slot, inc_mode::SOUND_BUTTONACTION);
    }
    // Sending reads cardIndex, so it must come after the translation above and before Clear.
    // Clearing at the end keeps this selection from being mixed into the next one.
    sendShownCards(slot);
    if (padViewController* owner = pad()) {
        owner->startDownGButtons();
    }
    Clear();
}

void ShowCardButton::sendShownCards(int32_t slot) const
{
    // Without the CtrUI instance nothing is sent, yet the rest of the press still runs and the
    // selection is cleared.
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->sendSelectionForShowCards(slot, cardIndex);
    }
}

bool ShowCardButton::isCardsShown() const
{
    const engine::Node* cards = node()->find("Cards", engine::Lookup::IncludeInactive);
    // Tests the holder's own flag, the one SetShowCardBtnMode switches, so it tells the look
    // chosen and not whether a picture is visible.
    return cards != nullptr && cards->activeSelf();
}

bool ShowCardButton::isPlainTextShown() const
{
    const engine::Node* label = node()->find("BtnText", engine::Lookup::IncludeInactive);
    return label != nullptr && label->activeSelf();
}

std::string ShowCardButton::shownCardSprite(int32_t position) const
{
    // Any position other than 0 reads the second picture, unlike SetCard, which ignores positions
    // beyond 1.
    const engine::Node* picture
        = node()->find(position == 0 ? "Cards/FirstCard" : "Cards/SecondCard", engine::Lookup::IncludeInactive);
    const auto* image = picture != nullptr && picture->activeSelf() ? picture->getComponent<engine::Image>() : nullptr;
    return image != nullptr ? image->sprite() : std::string();
}

std::string ShowCardButton::labelText() const
{
    // Reads the label that belongs to the current mode.
    const engine::Node* label = node()->find(
        btnMode == SHOWCARD_BTN_MODE::WITH_CARD ? "Cards/BtnTextWithCard" : "BtnText", engine::Lookup::IncludeInactive);
    const auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

padViewController* ShowCardButton::pad() const
{
    // Climbs from the parent upwards and returns the nearest padViewController. Null means that no
    // ancestor carries one; ActionForBtn then skips the pad's part of the press.
    for (engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
        if (auto* found = at->getComponent<padViewController>()) {
            return found;
        }
    }
    return nullptr;
}
