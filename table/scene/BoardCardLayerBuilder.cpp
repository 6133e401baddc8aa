// The board's visual design.
#include "table/scene/BoardCardLayerBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/ChipAmount.h"

#include <string>

namespace {

// A place is 0.64 wide and kPlaceGap is 0.68, so neighbouring backgrounds leave 0.04 between them;
// a wider place needs a wider gap.
constexpr engine::Vec2 kCardPlaceSize{0.64F, 0.88F};
constexpr engine::Vec2 kTotalPotPosition{0, 2.55F};
constexpr engine::Vec2 kTotalPotBgSize{2.6F, 0.7F};
// BoardCardLayerPots.cpp keeps the same scale under the same name and sets it again for short
// amounts, so the two values have to change together.
constexpr engine::Vec2 kTotalPotBgScale{0.55F, 0.6F};
constexpr engine::Vec2 kTotalPotChipPosition{-0.9F, 0};
constexpr float kTotalPotChipSize = 0.3F;
constexpr engine::Vec2 kTotalPotTitlePosition{0, 0.33F};
constexpr float kTotalPotTextSize = 0.24F;
constexpr float kTotalPotTitleSize = 0.15F;
constexpr engine::Vec2 kMainPotPosition{0, -0.4F};
constexpr float kMainPotTextSize = 0.2F;
constexpr engine::Vec2 kSidePotPosition{0, -1.0F};
constexpr engine::Vec2 kSidePotTitlePosition{0, 0.3F};
constexpr float kSidePotTitleSize = 0.14F;
constexpr float kSidePotGap = 0.75F;

constexpr engine::Color kCardPlace = engine::Color::fromBytes(0x16, 0x52, 0x2C);
constexpr engine::Color kPotBackground = engine::Color::fromBytes(0x0C, 0x2A, 0x17, 0xC8);
constexpr engine::Color kPotText = engine::Color::fromBytes(0xF4, 0xF1, 0xE6);
constexpr engine::Color kPotTitle = engine::Color::fromBytes(0xD8, 0xEE, 0xDD, 0xC0);

// A part inside a group gets its bare name here, while BoardCardLayer finds it by a path such as
// "TotalPotGroup/TotalPotBg". A rename has to be made in both places, or the lookup returns null
// and the part is silently left out.
engine::Node* part(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position = {})
{
    engine::Node* node = parent->createChild(std::string(name));
    node->transform().size = size;
    node->transform().localPosition = position;
    return node;
}

engine::Image* picture(engine::Node* node, engine::Color colour, const std::string& sprite = "")
{
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    image->setSprite(sprite);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* label(engine::Node* node, float size, engine::Color colour)
{
    auto* text = node->addComponent<engine::Text>();
    text->setFontSize(size);
    text->setColor(colour);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

} // namespace

BoardCardLayer* BoardCardLayerBuilder::build(engine::Node* board)
{
    engine::Node* places = part(board, BoardCardLayer::kCardBgGroup, {});
    for (int place = 0; place < BoardCardLayer::kCardPlaceCount; ++place) {
        // Place 2 is the middle one at x = 0; place 0 lands at (0 - 2) * 0.68 = -1.36 and place 4
        // at 1.36.
        picture(part(places, BoardCardLayer::cardPlaceName(place), kCardPlaceSize,
                    {(static_cast<float>(place) - 2) * BoardCardLayer::kPlaceGap, BoardCardLayer::kCardRise}),
            kCardPlace);
    }

    engine::Node* total = part(board, BoardCardLayer::kTotalPotGroup, {}, kTotalPotPosition);
    engine::Node* totalBg = part(total, "TotalPotBg", kTotalPotBgSize);
    totalBg->transform().scale = kTotalPotBgScale;
    picture(totalBg, kPotBackground);
    picture(part(total, "TotalPotChipImg", {kTotalPotChipSize, kTotalPotChipSize}, kTotalPotChipPosition),
        engine::Color::kWhite, "chip");
    // The text is a sibling of the background and does not inherit its scale, so the width is the
    // drawn one: 2.6 * 0.55 = 1.43. The height 0.42 is likewise 0.7 * 0.6.
    label(part(total, "TotalPotText", {kTotalPotBgSize.x * kTotalPotBgScale.x, 0.42F}), kTotalPotTextSize, kPotText);
    label(part(total, "TotalPotMLTxt", {2.0F, 0.24F}, kTotalPotTitlePosition), kTotalPotTitleSize, kPotTitle);
    // Hidden until setTotalPot gets a positive amount.
    total->setActive(false);

    // This line stays active and is hidden by emptying its text, unlike the two groups, which are
    // switched off.
    label(part(board, BoardCardLayer::kMainPotText, {3.0F, 0.3F}, kMainPotPosition), kMainPotTextSize, kPotText);

    engine::Node* sidePots = part(board, BoardCardLayer::kSidePotGroup, {}, kSidePotPosition);
    // The titles are built blank; BoardCardLayer::resetPots writes them from the language texts.
    label(part(sidePots, "SidePotMLText", {2.0F, 0.22F}, kSidePotTitlePosition), kSidePotTitleSize, kPotTitle);
    for (std::size_t index = 0; index < BoardCardLayer::kSidePotLabelCount; ++index) {
        engine::Node* pot = ChipAmount::build(sidePots, BoardCardLayer::sidePotName(index));
        // The first side pot sits in the middle, the next ones alternately right and left of it, so
        // a few pots stay centred under the main-pot line.
        const float step = static_cast<float>((index + 1) / 2);
        const float side = index % 2 == 1 ? 1.0F : -1.0F;
        // The step runs 0, 1, 1, 2, 2, 3 by integer division, so the labels stand at x = 0, 0.75,
        // -0.75, 1.5, -1.5 and 2.25.
        pot->transform().localPosition = {side * step * kSidePotGap, 0};
        pot->setActive(false);
    }
    sidePots->setActive(false);
    // Added last, so the parts that the component looks up by name already exist when it is
    // created.
    return board->addComponent<BoardCardLayer>();
}
