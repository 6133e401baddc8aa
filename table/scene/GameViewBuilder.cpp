// The table-view template.
#include "table/scene/GameViewBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "popups/CommonUi.h"
#include "table/controls/PadViewBuilder.h"
#include "table/controls/RailTableView.h"
#include "table/controls/padViewController.h"
#include "table/controls/TableFeltBuilder.h"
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
#include <utility>

namespace {

// World units; the camera shows ten units from top to bottom.
constexpr engine::Vec2 kViewSize{5.0F, 7.2F};
constexpr engine::Vec2 kFeltCentre{0, 0.55F};
constexpr engine::Vec2 kRailSize{4.7F, 6.9F};
// The felt builder gets one centre for both sizes, so a rim of 0.2 of the rail is left on each
// side: (4.7 - 4.3) / 2 across and (6.9 - 6.5) / 2 down.
constexpr engine::Vec2 kFeltSize{4.3F, 6.5F};
// With a height of 1 the pad spans y from -4.25 to -3.25, clear of the rail, whose lower edge is
// at 0.55 - 6.9 / 2 = -2.9.
constexpr engine::Vec2 kPadPosition{0, -3.75F};
constexpr engine::Vec2 kPadSize{5.0F, 1.0F};

// Returns the bare node so that the caller can chain addComponent() on it. Without a position the
// part sits at its parent's origin, as the layers that fill the whole view do.
engine::Node* makePart(engine::Node* view, const std::string& name, engine::Vec2 size, engine::Vec2 position = {})
{
    engine::Node* part = view->createChild(name);
    part->transform().size = size;
    part->transform().localPosition = position;
    return part;
}

} // namespace

engine::Node* GameViewBuilder::build(engine::Node* parent, const std::string& name)
{
    engine::Node* view = parent->createChild(name);
    view->transform().size = kViewSize;
    // The sizes above are world units, so the canvas has to render in world space.
    view->addComponent<engine::Canvas>()->setRenderMode(engine::RenderMode::WorldSpace);
    view->addComponent<GameView>();
    view->addComponent<gameModel>();
    view->addComponent<tournamentModel>();

    TableFeltBuilder::build(view, kRailSize, kFeltSize, kFeltCentre);

    // The board's card centres lie on the felt's centre.
    engine::Node* board = makePart(view, "BoardCardLayer", {5 * BoardCardLayer::kPlaceGap, 1},
        kFeltCentre - engine::Vec2{0, BoardCardLayer::kCardRise});
    BoardCardLayerBuilder::build(board);

    makePart(view, "PlayView", kViewSize)->addComponent<PlayView>();
    padViewController* pad = PadViewBuilder::build(view, kPadSize, kPadPosition);
    // The rail table hangs below the pad's node, not the view's, so the pad has to be built first
    // and the rail table moves with it.
    RailTableView::build(pad->node());
    makePart(view, "FrameView", kViewSize)->addComponent<FrameView>();
    engine::Node* animations = makePart(view, "AnimationView", kViewSize);
    animations->addComponent<AnimationView>();
    // The bounty view is a child of the animation layer, and its name comes from AnimationView's
    // own constant, so the name is kept in one place.
    makePart(animations, std::string(AnimationView::kMysteryBountyView), kViewSize)->addComponent<MysteryBountyView>();
    CommonUi::build(view);
    return view;
}
