// The felt's part of the table-view template.
#include "table/controls/TableFeltBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/tableView.h"
#include "tournaments/lists/JackpotGlowController.h"

#include <string>
#include <string_view>

namespace {

using Places = TableFeltBuilder::Places;

constexpr float kTitleFontSize = 0.3F;
constexpr float kTitleLineGap = 0.42F;
constexpr float kHandLineGap = 0.25F;
// Lower bound for lines that shrink to fit; the next-level line goes below it, to 0.8 of this
// value.
constexpr float kTitleMinFontSize = 0.12F;
constexpr float kHandFontSize = 0.2F;
constexpr float kPrizeFontSize = 0.36F;
constexpr engine::Vec2 kBombPotLogoSize{1.2F, 0.5F};
constexpr engine::Vec2 kBombPotLogoAt{0, 2.2F};
constexpr engine::Vec2 kLogoSize{1.6F, 0.5F};
constexpr engine::Vec2 kMarkerSize{0.5F, 0.22F};

constexpr engine::Color kTitleColour = engine::Color::fromBytes(0xD8, 0xEE, 0xDD, 0xC0);
constexpr engine::Color kRail = engine::Color::fromBytes(0x4A, 0x2F, 0x1B);
constexpr engine::Color kFelt = engine::Color::fromBytes(0x1E, 0x6B, 0x3A);
constexpr engine::Color kFrame = engine::Color::fromBytes(0x6C, 0x06, 0xAA, 0xAA);
// The alpha is 0, so the glow is fully transparent as painted here, even once its node is active.
constexpr engine::Color kGlow = engine::Color::fromBytes(0xFF, 0xD7, 0x4A, 0);
constexpr engine::Color kDeal = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);
constexpr engine::Color kNoDeal = engine::Color::fromBytes(0x8A, 0x8A, 0x8A);

// Positions are relative to the parent, so the default places a part at the parent's own origin.
engine::Node* makePart(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position = {})
{
    engine::Node* part = parent->createChild(std::string(name));
    part->transform().size = size;
    part->transform().localPosition = position;
    return part;
}

// A picture that takes no taps, so touches on the table reach the scene's gestures.
engine::Image* paint(engine::Node* node, engine::Color colour)
{
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* line(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position, float fontSize,
    bool isShown, engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter)
{
    engine::Node* part = makePart(parent, name, size, position);
    auto* text = part->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setColor(kTitleColour);
    text->setAlignment(alignment);
    text->setRaycastTarget(false);
    // A line not shown still exists with its size, font and colour set, so showing it later takes
    // no more than a text and activation.
    part->setActive(isShown);
    return text;
}

// The part below the felt's node for a path of tableView's ("Parent/Name" gives "Name").
std::string_view leaf(std::string_view path)
{
    // The last slash counts, so "A/B/C" gives "C", and a path without a slash comes back whole.
    // The result points into the argument, whose characters must outlive it.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

// Builds the whole felt tree under the given view and returns its root. Names come from
// tableView's path constants: a nested part is created directly under its parent and so takes just
// the last piece of its path.
engine::Node* TableFeltBuilder::build(engine::Node* view, engine::Vec2 railSize, engine::Vec2 feltSize, engine::Vec2 centre)
{
    engine::Node* felt = makePart(view, "TableView", railSize, centre);
    paint(felt, kRail);
    // The component is added while the felt has no children yet, so it cannot count on finding its
    // parts at that moment.
    felt->addComponent<tableView>();
    engine::Node* background = makePart(felt, tableView::kTableBg, feltSize);
    paint(background, kFelt);
    engine::Node* logos = makePart(background, leaf(tableView::kLogoPlate), kLogoSize, Places::kLogoPlate);
    // The three logos lie on the same spot with the same size, so one at a time is meant to be
    // active; the plain one is at the start.
    for (std::string_view logo : {tableView::kLogo, tableView::kRushLogo, tableView::kKrellisHighStakesLogo}) {
        makePart(logos, leaf(logo), kLogoSize)->setActive(logo == tableView::kLogo);
    }

    // Leaves 0.2 free on either side of the felt. This width serves the payout block; the title
    // lines use their own fixed width.
    const float width = feltSize.x - 0.4F;
    const float title = Places::kTitleWidth;
    // A long title shrinks from 0.3 down to 0.12 to fit its width. The second line starts smaller,
    // at 0.3 * 0.8 = 0.24, with the same lower bound.
    line(felt, tableView::kTitleLine1, {title, kTitleLineGap}, Places::kTitleLine1, kTitleFontSize, true)
        ->setAutoSize(kTitleMinFontSize, kTitleFontSize);
    line(felt, tableView::kTitleLine2, {title, kTitleLineGap}, Places::kTitleLine2, kTitleFontSize * 0.8F, true)
        ->setAutoSize(kTitleMinFontSize, kTitleFontSize * 0.8F);
    const engine::Vec2 handLine{Places::kHandLineWidth, kHandLineGap};
    const auto left = engine::TextAlignment::MiddleLeft;
    line(felt, tableView::kCurrentHand, handLine, Places::kCurrentHand, kHandFontSize, false, left);
    line(felt, tableView::kLastHand, handLine, Places::kLastHand, kHandFontSize, false, left);
    line(felt, tableView::kCapChipLabel, handLine, Places::kCapChip, kHandFontSize, false, left);
    // The status holder stays active and its line alone is hidden, so activating the line is
    // enough to show it.
    engine::Node* status = makePart(felt, tableView::kTableStatus, {title, kHandLineGap}, Places::kStatus);
    line(status, leaf(tableView::kNextLevel), {title, kHandLineGap}, {}, kHandFontSize, false)
        ->setAutoSize(kTitleMinFontSize * 0.8F, kHandFontSize);

    line(felt, tableView::kWaitingForTable, {title, kTitleLineGap}, Places::kWaitingForTable, kHandFontSize, false)
        ->setAutoSize(kTitleMinFontSize, kHandFontSize);

    engine::Node* bombPot = makePart(felt, tableView::kBombPotLogo, kBombPotLogoSize, kBombPotLogoAt);
    paint(bombPot, engine::Color::kWhite)->setSprite("bombpot_logo");
    bombPot->setActive(false);

    // The jackpot frame: the glow about it, the tinted frame and the prize it shows.
    const engine::Vec2 frameSize = Places::kJackpotPrizePoolSize;
    // The glow is 0.3 larger than the frame in both directions and has the same centre, so it
    // reaches 0.15 beyond each edge. Glow and frame are siblings with separate active flags;
    // showing one does not show the other.
    engine::Node* glow = makePart(felt, tableView::kJackpotGlow, frameSize + engine::Vec2{0.3F, 0.3F}, Places::kJackpotPrizePool);
    paint(glow, kGlow);
    glow->addComponent<JackpotGlowController>();
    glow->setActive(false);
    engine::Node* frame = makePart(felt, tableView::kJackpotTable, frameSize, Places::kJackpotPrizePool);
    paint(frame, kFrame);
    // The prize line is active within the hidden frame, so it appears together with the frame.
    // White replaces the title colour that line() sets.
    line(frame, leaf(tableView::kPrizePool), frameSize, {}, kPrizeFontSize, true)->setColor(engine::Color::kWhite);
    frame->setActive(false);

    // The payout block below the board.
    engine::Node* payout = makePart(felt, tableView::kPayoutGroup, {width, 4 * kHandLineGap}, Places::kPayout);
    // Both markers occupy the same place at the left of the top row and would overlap if shown
    // together. Their centre lies 0.5 in from the block's left edge.
    paint(makePart(payout, leaf(tableView::kPayoutDeal), kMarkerSize, {-width / 2 + kMarkerSize.x, kHandLineGap}), kDeal)
        ->node()->setActive(false);
    paint(makePart(payout, leaf(tableView::kPayoutNoDeal), kMarkerSize, {-width / 2 + kMarkerSize.x, kHandLineGap}), kNoDeal)
        ->node()->setActive(false);
    // The rows sit at 0.25, 0 and -0.25. The type shares the top row with the first payout, and
    // the prize pool shares the middle row with the second, so these pairs are alternatives; the
    // third payout has the bottom row to itself.
    line(payout, leaf(tableView::kPayoutType), {width, kHandLineGap}, {0, kHandLineGap}, kHandFontSize, false);
    line(payout, leaf(tableView::kPayoutPrizePool), {width, kHandLineGap}, {0, 0}, kHandFontSize, false);
    line(payout, leaf(tableView::kPayoutFirst), {width, kHandLineGap}, {0, kHandLineGap}, kHandFontSize, false);
    line(payout, leaf(tableView::kPayoutSecond), {width, kHandLineGap}, {0, 0}, kHandFontSize, false);
    line(payout, leaf(tableView::kPayoutThird), {width, kHandLineGap}, {0, -kHandLineGap}, kHandFontSize, false);
    // The group is hidden in addition to its hidden children, so a payout line appears only when
    // both the group and that line are activated.
    payout->setActive(false);
    return felt;
}
