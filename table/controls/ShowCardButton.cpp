// One button of the show-card row of a table's action pad.
#include "table/controls/ShowCardButton.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/TableSlot.h"

ShowCardButton* ShowCardButton::build(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* button = engine::UiBuilder::node(parent, std::string(name), size, position);
    return button->addComponent<ShowCardButton>();
}

void ShowCardButton::awake() {}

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

void ShowCardButton::SetLocalizableString() {}

void ShowCardButton::SetShowCardBtnMode(SHOWCARD_BTN_MODE mode)
{
    btnMode = mode;
}

void ShowCardButton::SetButton(const std::vector<std::string>* cards)
{
    if (cards == nullptr) {
        SetShowCardBtnMode(SHOWCARD_BTN_MODE::NO_CARD);
        return;
    }
    SetShowCardBtnMode(SHOWCARD_BTN_MODE::WITH_CARD);
    for (size_t position = 0; position < cards->size(); ++position) {
        cardIndex.push_back(static_cast<int32_t>(position));
        SetCard(static_cast<int32_t>(position), (*cards)[position]);
    }
}

void ShowCardButton::SetButton(int32_t cardPosition, const std::string& cardText)
{
    SetShowCardBtnMode(SHOWCARD_BTN_MODE::WITH_CARD);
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
    index = cardPosition;
    card = cardText;
}

std::string ShowCardButton::getCardSprite(const std::string& cardText) const
{
    const auto found = m_btnSprite.find(cardText);
    return found != m_btnSprite.end() ? found->second : std::string();
}

void ShowCardButton::Clear()
{
    cardIndex.clear();
}

void ShowCardButton::ActionForBtn()
{
    engine::log::debug("action pad: showing cards is not built yet");
    Clear();
}

bool ShowCardButton::isCardsShown() const
{
    return btnMode == SHOWCARD_BTN_MODE::WITH_CARD;
}

bool ShowCardButton::isPlainTextShown() const
{
    return btnMode == SHOWCARD_BTN_MODE::NO_CARD;
}

std::string ShowCardButton::shownCardSprite(int32_t /*position*/) const
{
    return {};
}

std::string ShowCardButton::labelText() const
{
    return {};
}

padViewController* ShowCardButton::pad() const
{
    return nullptr;
}
