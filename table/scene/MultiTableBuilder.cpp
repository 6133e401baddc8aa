// The multi-table bar's node tree and its mini-table template.
#include "table/scene/MultiTableBuilder.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBarView.h"

#include <string_view>

namespace {

// Reference units of the bar's canvas.
constexpr engine::Vec2 kBarSize{1080, 120};
constexpr engine::Vec2 kMiniTableSize{120, 75};
constexpr float kMiniTableY = 37.5F;
constexpr float kMiniTableStep = 170;
// At this scale a mini-table is 120 * 1.25 = 150 wide, which leaves 20 of each step of 170 as a
// gap.
constexpr float kMiniTableScale = 1.25F;
constexpr float kMiniTableScaleOnIPhone = 1.2F;
// Children are placed from the mini-table's top left pivot, so its middle lies half a width to the
// right and half a height down: (60, -37.5).
constexpr engine::Vec2 kCentre{kMiniTableSize.x / 2, -kMiniTableSize.y / 2};
constexpr engine::Vec2 kCardSize{34, 48};

constexpr engine::Color kTableColour = engine::Color::fromBytes(0x1E, 0x6B, 0x3A);
constexpr engine::Color kLabelBox = engine::Color::fromBytes(0x00, 0x00, 0x00, 0x99);
constexpr engine::Color kDimColour = engine::Color::fromBytes(0x00, 0x00, 0x00, 0x8C);

engine::Node* makePart(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* part = parent->createChild(std::string(name));
    part->transform().size = size;
    part->transform().localPosition = position;
    return part;
}

engine::Image* paint(engine::Node* node, engine::Color colour, const std::string& sprite = {})
{
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    // Without a sprite name the image stays a plain box in the given colour, as for the table, the
    // label box and the dim.
    if (!sprite.empty()) {
        image->setSprite(sprite);
    }
    // The images take no touches themselves; the tap belongs to the Button on the mini-table's own
    // node.
    image->setRaycastTarget(false);
    return image;
}

bool isIPhone(const engine::Engine& engine)
{
    const engine::DeviceInfo& device = engine.services().device();
    // Any iOS device whose model doesn't contain "iPad" counts as an iPhone here.
    return device.isIOS() && device.model().find("iPad") == std::string::npos;
}

} // namespace

engine::Node* MultiTableBuilder::buildBar(engine::Node* parent)
{
    engine::Node* bar = parent->createChild("MultiTableBar");
    bar->transform().size = kBarSize;
    bar->addComponent<engine::Canvas>();
    // Half the width of all slots to the left: -170 * 4 / 2 = -340. The mini-tables are laid out
    // to the right from there, so the four steps run from -340 to 340 around the bar's middle.
    const float left = -kMiniTableStep * MultiTableBarView::kSlotCount / 2;
    makePart(bar, MultiTableBarView::kContainer, kBarSize, {left, MultiTableBuilder::kBarY});
    return bar;
}

engine::Node* MultiTableBuilder::buildMiniTable(engine::Node* container, int32_t index)
{
    engine::Node* mini = container->createChild("MultiTable" + std::to_string(index));
    engine::RectTransform& rect = mini->transform();
    rect.size = kMiniTableSize;
    // With the pivot in the top left corner the scale grows the mini-table to the right and down,
    // and its left edge stays put. Slot 0 starts at x = (170 - 150) / 2 = 10, slot 1 at 180.
    rect.pivot = {0, 1};
    // The container lays the mini-tables out by slot.
    rect.localPosition = {kMiniTableStep * static_cast<float>(index) + (kMiniTableStep - kMiniTableSize.x * kMiniTableScale) / 2,
        kMiniTableY};
    const float scale = isIPhone(container->engine()) ? kMiniTableScaleOnIPhone : kMiniTableScale;
    rect.scale = {scale, scale};

    paint(makePart(mini, MultiTable::kOutline, kMiniTableSize, kCentre), engine::Color::kWhite, "multitable_off");
    paint(makePart(mini, MultiTable::kTable, kMiniTableSize - engine::Vec2{10, 10}, kCentre), kTableColour);
    engine::Node* label = makePart(mini, MultiTable::kTypeLabel, {96, 32}, kCentre);
    paint(label, kLabelBox);
    // The name has to match the second half of MultiTable::kTypeLabelText, by which the controller
    // finds this text.
    auto* text = makePart(label, "TypeLabelText", {96, 32}, {})->addComponent<engine::Text>();
    text->setFontSize(22);
    text->setFontStyle(engine::FontStyle::Bold);
    text->setColor(engine::Color::kWhite);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    engine::Node* cards = makePart(mini, MultiTable::kCards, kMiniTableSize, kCentre);
    for (int card = 0; card < 2; ++card) {
        // The names must give the paths kCard0 and kCard1. At 34 wide and 18 off the middle, the
        // two cards leave a gap of 2 between them.
        engine::Node* image = makePart(cards, "Card" + std::to_string(card), kCardSize, {card == 0 ? -18.0F : 18.0F, 0});
        paint(image, engine::Color::kWhite);
        image->setActive(false);
    }
    // Group and cards are both off at the start: setCards() switches the group on, assignCard()
    // each card that has a face.
    cards->setActive(false);
    // The plus sign starts visible, while the watching mark and the dim start hidden; setSlotBg()
    // and setCards() switch the plus sign off.
    paint(makePart(mini, MultiTable::kPlusBtn, {40, 40}, kCentre), engine::Color::kWhite, "multitable_plus");
    paint(makePart(mini, MultiTable::kObserveBtn, {48, 30}, kCentre), engine::Color::kWhite, "multitable_observe")
        ->node()
        ->setActive(false);
    paint(makePart(mini, MultiTable::kDim, kMiniTableSize, kCentre), kDimColour)->node()->setActive(false);

    mini->addComponent<engine::Button>();
    auto* controller = mini->addComponent<MultiTable>();
    controller->channel = index;
    controller->tableOnSprite = "multitable_on";
    controller->tableOutSprite = "multitable_off";
    // assignCard() skips any card text that isn't in this map, so it has to be filled before cards
    // arrive.
    controller->setStringSpriteDictionary(cardFaces());
    auto* button = mini->getComponent<engine::Button>();
    // The handler holds only a weak reference, because removeMultiTable() can destroy the
    // mini-table; a late click then finds null and does nothing.
    button->onClick.connect([weak = controller->weakRef(controller)] {
        if (MultiTable* target = weak.get()) {
            target->OnClickTable();
        }
    });
    return mini;
}

std::map<std::string, std::string> MultiTableBuilder::cardFaces()
{
    std::map<std::string, std::string> faces;
    for (char rank : std::string_view("AKQJT98765432")) {
        for (char suit : std::string_view("shdc")) {
            // Rank first, then suit in lower case, just as the card texts are written: "As" maps
            // to "minicard_As", and the ten of hearts is "Th". Thirteen ranks and four suits give
            // 52 faces.
            const std::string card{rank, suit};
            faces[card] = "minicard_" + card;
        }
    }
    return faces;
}
