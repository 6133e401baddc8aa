// The table-view template.
#include "table/scene/GameViewBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/controls/PadViewBuilder.h"
#include "table/controls/RailTableView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/BoardCardLayerBuilder.h"
#include "table/scene/FrameView.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/PlayView.h"

#include <string>
#include <tuple>
#include <utility>

namespace {

// World units; the camera shows ten units from top to bottom.
constexpr engine::Vec2 kViewSize{5.0F, 7.2F};
constexpr engine::Vec2 kFeltCentre{0, 0.55F};
constexpr engine::Vec2 kRailSize{4.7F, 6.9F};
constexpr engine::Vec2 kFeltSize{4.3F, 6.5F};
constexpr engine::Vec2 kPadPosition{0, -3.6F};
constexpr engine::Vec2 kPadSize{5.0F, 1.0F};

constexpr float kTitleY = 1.35F;
constexpr float kTitleLineGap = 0.42F;
constexpr float kTitleFontSize = 0.3F;
// The hand numbers stand left-aligned in the felt's lower left, clear of the pots under the
// board and above the lower side seat.
constexpr float kCurrentHandY = -0.6F;
constexpr float kHandLineGap = 0.25F;
constexpr float kHandLineLeft = -2.0F;
constexpr float kHandLineWidth = 1.45F;
constexpr float kHandFontSize = 0.2F;
constexpr engine::Vec2 kBombPotLogoSize{1.2F, 0.5F};
constexpr float kBombPotLogoY = 2.2F;

constexpr engine::Color kTitleColour = engine::Color::fromBytes(0xD8, 0xEE, 0xDD, 0xC0);
constexpr engine::Color kRail = engine::Color::fromBytes(0x4A, 0x2F, 0x1B);
constexpr engine::Color kFelt = engine::Color::fromBytes(0x1E, 0x6B, 0x3A);

engine::Node* makePart(engine::Node* view, const std::string& name, engine::Vec2 size, engine::Vec2 position = {})
{
    engine::Node* part = view->createChild(name);
    part->transform().size = size;
    part->transform().localPosition = position;
    return part;
}

// A picture that takes no taps, so touches on the table reach the scene's gestures.
void paint(engine::Node* node, engine::Color colour)
{
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
}

} // namespace

engine::Node* GameViewBuilder::build(engine::Node* parent, const std::string& name)
{
    engine::Node* view = parent->createChild(name);
    view->transform().size = kViewSize;
    view->addComponent<engine::Canvas>()->setRenderMode(engine::RenderMode::WorldSpace);
    view->addComponent<GameView>();
    view->addComponent<gameModel>();
    view->addComponent<tournamentModel>();

    engine::Node* felt = makePart(view, "TableView", kRailSize, kFeltCentre);
    paint(felt, kRail);
    felt->addComponent<tableView>();
    paint(makePart(felt, "Felt", kFeltSize), kFelt);
    for (const auto& [name, y, size] : {std::tuple{tableView::kTitleLine1, kTitleY, kTitleFontSize},
             std::tuple{tableView::kTitleLine2, kTitleY - kTitleLineGap, kTitleFontSize * 0.8F}}) {
        auto* line = makePart(felt, std::string(name), {kFeltSize.x - 0.4F, kTitleLineGap}, {0, y})->addComponent<engine::Text>();
        line->setFontSize(size);
        line->setColor(kTitleColour);
        line->setAlignment(engine::TextAlignment::MiddleCenter);
        line->setRaycastTarget(false);
    }
    for (const auto& [name, y] : {std::pair{tableView::kCurrentHand, kCurrentHandY},
             std::pair{tableView::kLastHand, kCurrentHandY - kHandLineGap},
             std::pair{tableView::kCapChipLabel, kCurrentHandY - 2 * kHandLineGap}}) {
        engine::Node* part = makePart(felt, std::string(name), {kHandLineWidth, kHandLineGap},
            {kHandLineLeft + kHandLineWidth / 2, y});
        auto* line = part->addComponent<engine::Text>();
        line->setFontSize(kHandFontSize);
        line->setColor(kTitleColour);
        line->setAlignment(engine::TextAlignment::MiddleLeft);
        line->setRaycastTarget(false);
        part->setActive(false);
    }
    engine::Node* bombPot = makePart(felt, std::string(tableView::kBombPotLogo), kBombPotLogoSize, {0, kBombPotLogoY});
    bombPot->addComponent<engine::Image>()->setSprite("bombpot_logo");
    bombPot->getComponent<engine::Image>()->setRaycastTarget(false);
    bombPot->setActive(false);

    // The board's card centres lie on the felt's centre.
    engine::Node* board = makePart(view, "BoardCardLayer", {5 * BoardCardLayer::kPlaceGap, 1},
        kFeltCentre - engine::Vec2{0, BoardCardLayer::kCardRise});
    BoardCardLayerBuilder::build(board);

    makePart(view, "PlayView", kViewSize)->addComponent<PlayView>();
    padViewController* pad = PadViewBuilder::build(view, kPadSize, kPadPosition);
    RailTableView::build(pad->node());
    makePart(view, "FrameView", kViewSize)->addComponent<FrameView>();
    engine::Node* animations = makePart(view, "AnimationView", kViewSize);
    animations->addComponent<AnimationView>();
    makePart(animations, std::string(AnimationView::kMysteryBountyView), kViewSize)->addComponent<MysteryBountyView>();
    CommonUi::build(view);
    return view;
}
