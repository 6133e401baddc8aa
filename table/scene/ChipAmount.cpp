// The amount label with a coloured background.
#include "table/scene/ChipAmount.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayerArea.h"
#include "table/scene/TableSlot.h"


namespace {

// Builds and updates a small label that shows a chip amount, a side pot or an equity percentage
// over a coloured background. Amounts pass through setChips() or setSidePot() into chip_amount,
// are formatted by amountText(), and the length of the resulting text then decides the
// background's width. The jackpot UI takes a second path, for labels under a seat or board only:
// initLayer() applies its sprite and shows the chip icon, and layOutForJackpotUi() places the
// parts for each new amount. The table slot from getId() selects both the UI and the number
// format.
constexpr engine::Vec2 kChipIconSize{0.3F, 0.3F};
constexpr engine::Vec2 kJackpotTextPosition{0.1F, 0.01F};
constexpr float kEquityScale = 0.7F;

// The nearest seat or board above the label, below its table view.
const engine::Node* seatOrBoardAbove(const engine::Node* node)
{
    // The walk starts at the parent, so components on the label's own node do not count. It ends
    // at the table view, so nothing above that is taken for a seat or board.
    for (const engine::Node* current = node != nullptr ? node->parent() : nullptr; current != nullptr;
         current = current->parent()) {
        if (current->getComponent<PlayerArea>() != nullptr || current->getComponent<BoardCardLayer>() != nullptr) {
            return current;
        }
        if (current->getComponent<GameView>() != nullptr) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

engine::Node* ChipAmount::build(engine::Node* parent, const std::string& name)
{
    engine::Node* label = parent->createChild(name);
    label->transform().size = {1, kBgHeight};
    // The background node is 1 by 1, so its scale is directly its width and height; an empty label
    // starts 0.5 wide.
    addBackground(label, kBg, kYellow)->node()->transform().scale = {bgWidthForLength(0), kBgHeight};
    engine::Node* chip = label->createChild(std::string(kChip));
    chip->transform().size = kChipIconSize;
    chip->addComponent<engine::Image>()->setSprite("chip");
    chip->getComponent<engine::Image>()->setRaycastTarget(false);
    // The icon stays hidden until setJackpotUiChip() turns it on.
    chip->setActive(false);
    addText(label, kText, 14);
    label->addComponent<ChipAmount>();
    return label;
}

engine::Image* ChipAmount::addBackground(engine::Node* label, std::string_view name, engine::Color colour)
{
    engine::Node* bg = label->createChild(std::string(name));
    bg->transform().size = {1, 1};
    auto* image = bg->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* ChipAmount::addText(engine::Node* label, std::string_view name, float width)
{
    engine::Node* textNode = label->createChild(std::string(name));
    // The height is divided by the text scale because the node is scaled by it on the next line,
    // which brings it back to kBgHeight. The width is not compensated and does shrink or grow with
    // the scale.
    textNode->transform().size = {width, kBgHeight / kTextScale};
    textNode->transform().scale = {kTextScale, kTextScale};
    auto* text = textNode->addComponent<engine::Text>();
    text->setFontSize(kTextSize);
    text->setColor(engine::Color::kWhite);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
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
    // getId() resolves the slot from this value, so a change affects the next UI check and the
    // next formatted amount.
    channel = slot;
}

engine::Image* ChipAmount::background() const { return child<engine::Image>(kBg); }
engine::Text* ChipAmount::text() const { return child<engine::Text>(kText); }
engine::Image* ChipAmount::chipIcon() const { return child<engine::Image>(kChip); }

bool ChipAmount::isJackpotUi() const
{
    // Without the condition object the label behaves as in the ordinary UI.
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(getId());
}

bool ChipAmount::isOnSeatOrBoard() const
{
    return seatOrBoardAbove(node()) != nullptr;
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
    // A label elsewhere keeps its built look; setChipsWithShowChipsModel() makes the same test, so
    // such a label is not laid out for the jackpot UI either.
    if (!isOnSeatOrBoard()) {
        return;
    }
    if (engine::Image* bg = background()) {
        bg->setSprite(jackpotUiChipAmountBgSprite);
        // White leaves the sprite's own colours unchanged, where the yellow from build() would
        // tint it.
        bg->setColor(engine::Color::kWhite);
    }
    if (engine::Text* label = text()) {
        label->setFontSize(kJackpotTextSize);
        label->setFontStyle(engine::FontStyle::Normal);
        label->setColor(engine::Color::kWhite);
        label->node()->transform().localPosition = kJackpotTextPosition;
    }
    if (engine::Image* chip = chipIcon()) {
        chip->node()->setActive(true);
    }
}

void ChipAmount::setChips(int64_t model_betamount, std::string_view colorType)
{
    chip_amount = model_betamount;
    // An amount of zero or less is stored, but the text and width shown before stay; the colour
    // below is still applied.
    if (chip_amount > 0) {
        setChipsWithShowChipsModel();
    }
    // Leaving here keeps the bet colours from tinting the jackpot sprite.
    if (isJackpotUi()) {
        return;
    }
    if (const auto colour = betColor(colorType); colour && background() != nullptr) {
        background()->setColor(*colour);
    }
}

void ChipAmount::setChipsWithShowChipsModel()
{
    const std::string amount = amountText(getId(), chip_amount);
    if (engine::Text* label = text()) {
        label->setText(amount);
    }
    // Characters are counted, not bytes, since the width depends on what is seen: "€1.50" is 5
    // characters but 7 bytes.
    const std::size_t length = engine::utf8::length(amount);
    if (!isJackpotUi()) {
        if (engine::Image* bg = background()) {
            bg->node()->transform().scale = {bgWidthForLength(length), kBgHeight};
        }
        return;
    }
    if (isOnSeatOrBoard()) {
        layOutForJackpotUi(length);
    }
}

void ChipAmount::layOutForJackpotUi(std::size_t length)
{
    const auto characters = static_cast<float>(length);
    // These starting values serve texts of 6 or 7 characters; the branches below replace them for
    // shorter and longer ones.
    float textX = 0.1F;
    float chipX = -0.3F;
    float bgX = 0;
    float bgWidth = 0.55F;
    if (length <= 4) {
        chipX = -0.2F;
        bgWidth = 0.4F;
    } else if (length == 5) {
        chipX = -0.25F;
        bgWidth = 0.5F;
    } else if (length >= 8) {
        // Counts the characters beyond 7. A text of 9 gives n = 2: text at 0.16, chip at -0.35,
        // background at 0.08 and 0.65 wide.
        const float n = characters - 7;
        textX = 0.04F * (n + 2);
        chipX = -0.3F - 0.05F * (characters - 8);
        bgX = 0.04F * n;
        bgWidth = 0.55F + 0.05F * n;
        const engine::Node* seat = seatOrBoardAbove(node());
        const PlayerArea* area = seat != nullptr ? seat->getComponent<PlayerArea>() : nullptr;
        // On a board, area is null and the offsets stay positive. The mirroring leaves chipX
        // alone, so with 9 characters the text moves to -0.16 and the background to -0.08 while
        // the chip stays at -0.35.
        if (area != nullptr && area->directionPosition == PlayerArea::kRight) {
            // The label grows to the left on the right-hand seats.
            textX = -textX;
            bgX = -bgX;
        }
    }
    if (engine::Text* label = text()) {
        label->node()->transform().localPosition = {textX, 0.01F};
    }
    if (engine::Image* chip = chipIcon()) {
        chip->node()->transform().localPosition = {chipX, 0.01F};
    }
    if (engine::Image* bg = background()) {
        bg->node()->transform().localPosition = {bgX, 0};
        bg->node()->transform().scale = {bgWidth, kJackpotBgHeight};
    }
}

void ChipAmount::setEquity(const std::string& percentage, std::string_view colorType)
{
    if (engine::Image* bg = background()) {
        // This replaces the width chosen for an amount with a square, and chip_amount is left as
        // it was. In the ordinary UI the next positive amount sets the width and height again.
        bg->node()->transform().scale = {kEquityScale, kEquityScale};
        bg->setColor(colorType == "Red" ? kRed : kEquityBlue);
    }
    if (engine::Text* label = text()) {
        label->setText(percentage + "%");
    }
}

void ChipAmount::setSidePot(int64_t pot_amount)
{
    chip_amount = pot_amount;
    // Zero hides the whole label, and the next amount other than zero shows it again. The
    // background colour is not touched here.
    if (pot_amount == 0) {
        node()->setActive(false);
        return;
    }
    node()->setActive(true);
    if (pot_amount > 0) {
        setChipsWithShowChipsModel();
    }
}

std::string ChipAmount::amountText(int32_t slot, int64_t amount)
{
    // Each step allows for a missing object: with no table view or model the amount is formatted
    // as plain chips, without currency.
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Big blinds come before currency, so a "real" table with this option on shows blinds.
    if (model != nullptr && model->isShowChipsBB && CtrUI::ctrUI != nullptr) {
        return CtrUI::ctrUI->getBigBlindAmount(slot, amount, true);
    }
    const bool isCurrency = model != nullptr && model->mode == "real";
    return Format::CentLongFlexFormatWithCent(amount, isCurrency, slot);
}

std::optional<engine::Color> ChipAmount::betColor(std::string_view colorType)
{
    if (colorType == "Green") {
        return kGreen;
    }
    if (colorType == "Yellow") {
        return kYellow;
    }
    // No colour tells setChips() to keep the current background, so an unknown name changes
    // nothing.
    return std::nullopt;
}

float ChipAmount::bgWidthForLength(std::size_t length)
{
    // Widths go in steps, so amounts of similar length share one background: 4 and 5 characters
    // both give 0.7, 8 to 10 give 1.1, and anything longer stays at 1.4.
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
    if (length <= 10) {
        return 1.1F;
    }
    return 1.4F;
}
