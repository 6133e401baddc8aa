// The amount label with a coloured background.
#include "table/scene/ChipAmount.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/BoardCardLayer.h"
#include "table/seats/PlayerArea.h"

namespace {

constexpr std::string_view kJackpotBgSprite = "jackpot_chip_amount_bg";
constexpr engine::Vec2 kJackpotTextPosition{0.1F, 0.01F};

} // namespace

engine::Node* ChipAmount::build(engine::Node* parent, const std::string& name)
{
    engine::Node* label = parent->createChild(name);
    label->transform().size = {1, kBgHeight};
    engine::Node* bg = label->createChild(std::string(kBg));
    bg->transform().size = {1, 1};
    bg->transform().scale = {bgWidthForLength(0), kBgHeight};
    auto* bgImage = bg->addComponent<engine::Image>();
    bgImage->setColor(kYellow);
    bgImage->setRaycastTarget(false);
    engine::Node* chip = label->createChild(std::string(kChip));
    chip->transform().size = {0.3F, 0.3F};
    chip->transform().localPosition = {-0.3F, 0.01F};
    auto* chipImage = chip->addComponent<engine::Image>();
    chipImage->setSprite("chip");
    chipImage->setRaycastTarget(false);
    chip->setActive(false);
    engine::Node* textNode = label->createChild(std::string(kText));
    textNode->transform().size = {1.6F, kBgHeight};
    auto* text = textNode->addComponent<engine::Text>();
    text->setFontSize(kTextSize);
    text->setColor(engine::Color::kBlack);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    label->addComponent<ChipAmount>();
    return label;
}

void ChipAmount::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t ChipAmount::getId() const
{
    return TableSlot::of(*this, channel);
}

void ChipAmount::onChannel(int32_t slot)
{
    channel = slot;
}

engine::Image* ChipAmount::background() const
{
    engine::Node* found = node()->find(kBg, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Image>() : nullptr;
}

engine::Text* ChipAmount::text() const
{
    engine::Node* found = node()->find(kText, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

engine::Image* ChipAmount::chipIcon() const
{
    engine::Node* found = node()->find(kChip, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Image>() : nullptr;
}

bool ChipAmount::isJackpotUi() const
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(getId());
}

std::string ChipAmount::amountText(int32_t slot, int64_t amount)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && model->isShowChipsBB && CtrUI::ctrUI != nullptr) {
        return CtrUI::ctrUI->getBigBlindAmount(slot, amount, true);
    }
    return Format::CentLongFlexFormatWithCent(amount, model != nullptr && model->mode == "real", slot);
}

std::optional<engine::Color> ChipAmount::betColor(std::string_view colorType)
{
    if (colorType == "Green") {
        return kGreen;
    }
    if (colorType == "Yellow") {
        return kYellow;
    }
    return std::nullopt;
}

float ChipAmount::bgWidthForLength(std::size_t length)
{
    if (length <= 3) {
        return 0.5F;
    }
    if (length <= 5) {
        return 0.7F;
    }
    if (length == 6) {
        return 0.8F;
    }
    if (length == 7) {
        return 0.9F;
    }
    return length <= 10 ? 1.1F : 1.4F;
}

void ChipAmount::initLayer()
{
    chip_amount = 0;
    if (isJackpotUi()) {
        setJackpotUiChip();
    }
}

void ChipAmount::setJackpotUiChip()
{
    // Only a label that stands on a seat or on the board (a side pot or the flying win chip).
    const engine::Node* parent = node()->parent();
    const engine::Node* holder = parent != nullptr && parent->getComponent<BoardCardLayer>() == nullptr ? parent->parent() : parent;
    if (parent == nullptr
        || (parent->getComponent<PlayerArea>() == nullptr && parent->getComponent<BoardCardLayer>() == nullptr
            && (holder == nullptr || holder->getComponent<BoardCardLayer>() == nullptr))) {
        return;
    }
    if (engine::Image* bg = background()) {
        bg->setSprite(std::string(kJackpotBgSprite));
        bg->setColor(engine::Color::kWhite);
    }
    if (engine::Node* textNode = node()->find(kText, engine::Lookup::IncludeInactive)) {
        textNode->transform().localPosition = kJackpotTextPosition;
        textNode->getComponent<engine::Text>()->setColor(engine::Color::kWhite);
    }
    if (engine::Node* chip = node()->find(kChip, engine::Lookup::IncludeInactive)) {
        chip->setActive(true);
    }
}

void ChipAmount::setChips(int64_t model_betamount, std::string_view colorType)
{
    chip_amount = model_betamount;
    if (chip_amount > 0) {
        setChipsWithShowChipsModel();
    }
    if (isJackpotUi()) {
        return;
    }
    if (const std::optional<engine::Color> colour = betColor(colorType)) {
        if (engine::Image* bg = background()) {
            bg->setColor(*colour);
        }
    }
}

void ChipAmount::setChipsWithShowChipsModel()
{
    const std::string shown = amountText(getId(), chip_amount);
    if (engine::Text* label = text()) {
        label->setText(shown);
    }
    if (!isJackpotUi()) {
        if (engine::Node* bg = node()->find(kBg, engine::Lookup::IncludeInactive)) {
            bg->transform().scale = {bgWidthForLength(shown.size()), kBgHeight};
        }
    }
}

void ChipAmount::setSidePot(int64_t pot_amount)
{
    chip_amount = pot_amount;
    node()->setActive(pot_amount != 0);
    if (pot_amount > 0) {
        setChipsWithShowChipsModel();
    }
}
