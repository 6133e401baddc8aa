// The table scene's root.
#include "table/scene/Tessary.h"

#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/FrameView.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <string>

Tessary* Tessary::tessary = nullptr;

void Tessary::awake()
{
    tessary = this;
}

void Tessary::onDestroy()
{
    if (tessary == this) {
        tessary = nullptr;
    }
}

GameView* Tessary::viewAt(int32_t slot) const
{
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    return gView[static_cast<size_t>(slot)];
}

GameView* Tessary::focusedTable()
{
    return tessary != nullptr ? tessary->viewAt(tessary->gameChannel) : nullptr;
}

MultiTableBarView* Tessary::multiTableBarView() const
{
    return node() != nullptr ? node()->getComponentInChildren<MultiTableBarView>(engine::Lookup::IncludeInactive)
                             : nullptr;
}

GameView* Tessary::addGameView(int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount || node() == nullptr) {
        engine::log::error("table scene: no table view for slot " + std::to_string(slot));
        return nullptr;
    }
    GameView*& place = gView[static_cast<size_t>(slot)];
    if (place != nullptr) {
        // A slot holds one table; a view left behind would keep its queue and popups alive.
        engine::log::warn("table scene: slot " + std::to_string(slot) + " already had a view; it is replaced");
        place->node()->destroy();
        place = nullptr;
    }
    // FIXME: the view template's frame is not built yet; the view has its models, its seats,
    // board, pad and felt, and its own message box and spinner.
    engine::Node* viewNode = node()->createChild("GameView" + std::to_string(slot));
    GameView* view = viewNode->addComponent<GameView>();
    viewNode->addComponent<gameModel>();
    viewNode->addComponent<tournamentModel>();
    viewNode->createChild("PlayView")->addComponent<PlayView>();
    viewNode->createChild("BoardCardLayer")->addComponent<BoardCardLayer>();
    viewNode->createChild("PadView")->addComponent<padViewController>();
    viewNode->createChild("TableView")->addComponent<tableView>();
    viewNode->createChild("FrameView")->addComponent<FrameView>();
    CommonUi::build(viewNode);
    place = view;
    return view;
}

void Tessary::swipeAndTouchUpForChannelMove(int32_t slot)
{
    if (viewAt(slot) == nullptr) {
        return;
    }
    GameView* shown = viewAt(gameChannel);
    CommonUiPopup* box = shown != nullptr ? shown->messagePopup() : nullptr;
    if (box != nullptr && !box->getHidden() && box->isLiveUpdatePopupOpenedInGC) {
        return;
    }
    // FIXME: the camera move and the bar's focus are not built yet; the focus moves at once.
    gameChannel = slot;
}
