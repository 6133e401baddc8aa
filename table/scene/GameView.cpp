// One table view.
#include "table/scene/GameView.h"

#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/FrameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

gameModel* GameView::model() const
{
    return node() != nullptr ? node()->getComponent<gameModel>() : nullptr;
}

tournamentModel* GameView::tournament() const
{
    return node() != nullptr ? node()->getComponent<tournamentModel>() : nullptr;
}

PlayView* GameView::playerView() const
{
    return node() != nullptr ? node()->getComponentInChildren<PlayView>(engine::Lookup::IncludeInactive) : nullptr;
}

CommonUiPopup* GameView::messagePopup() const
{
    return node() != nullptr ? node()->getComponentInChildren<CommonUiPopup>(engine::Lookup::IncludeInactive) : nullptr;
}

CommonUiLoading* GameView::loadingSpinner() const
{
    return node() != nullptr ? node()->getComponentInChildren<CommonUiLoading>(engine::Lookup::IncludeInactive)
                             : nullptr;
}

engine::Node* GameView::commonUiRootPanel() const
{
    const CommonUi* root
        = node() != nullptr ? node()->getComponentInChildren<CommonUi>(engine::Lookup::IncludeInactive) : nullptr;
    return root != nullptr ? root->node() : nullptr;
}

BoardCardLayer* GameView::boardCardLayer() const
{
    return node() != nullptr ? node()->getComponentInChildren<BoardCardLayer>(engine::Lookup::IncludeInactive)
                             : nullptr;
}

padViewController* GameView::padView() const
{
    return node() != nullptr ? node()->getComponentInChildren<padViewController>(engine::Lookup::IncludeInactive)
                             : nullptr;
}

::tableView* GameView::tableView() const
{
    return node() != nullptr ? node()->getComponentInChildren<::tableView>(engine::Lookup::IncludeInactive) : nullptr;
}

FrameView* GameView::frameView() const
{
    return node() != nullptr ? node()->getComponentInChildren<FrameView>(engine::Lookup::IncludeInactive) : nullptr;
}

void GameView::broadcastOnChannel(int32_t slot)
{
    if (node() != nullptr) {
        node()->broadcastMessage("onChannel", slot);
    }
}
