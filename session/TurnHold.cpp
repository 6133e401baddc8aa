// A queued handler's hold on its table's turn.
#include "session/TurnHold.h"

#include "platform/log/Log.h"
#include "session/MessageController.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include <string>

// Ties one table's turn to the lifetime of a shared object. take() makes the object, and the turn
// goes back through release(), releaseAfter() or, failing both, the destructor. Each of the three
// acts only while m_isReleased is false and sameView() still finds the view seen at construction.
std::shared_ptr<TurnHold> TurnHold::take(int32_t slot)
{
    return std::make_shared<TurnHold>(slot);
}

TurnHold::TurnHold(int32_t slot)
    : m_slot(slot)
{
    if (GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr) {
        m_view = view->weakRef(view);
    }
}

TurnHold::~TurnHold()
{
    if (m_isReleased) {
        return;
    }
    // Dropped unused: the turn comes back on the next frame rather than inside whatever is
    // tearing its keeper down.
    if (sameView() != nullptr && MessageController::messageManager != nullptr) {
        engine::log::debug("dispatch: the turn of slot " + std::to_string(m_slot) + " comes back from a dropped animation");
        MessageController::messageManager->nextDelayPacketTurnWithWaiting(m_slot, 0);
    }
}

GameView* TurnHold::sameView() const
{
    GameView* now = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(m_slot) : nullptr;
    return now != nullptr && now == m_view.get() ? now : nullptr;
}

void TurnHold::release()
{
    if (m_isReleased) {
        return;
    }
    // Set before the hand-back, so a nested release() or the destructor finds the hold already
    // spent. It stays spent even when the slot's table has changed and nothing is handed back.
    m_isReleased = true;
    if (sameView() != nullptr) {
        MessageController::handTurnBack(m_slot);
    }
}

void TurnHold::releaseAfter(double seconds)
{
    if (m_isReleased) {
        return;
    }
    m_isReleased = true;
    if (sameView() != nullptr && MessageController::messageManager != nullptr) {
        MessageController::messageManager->nextDelayPacketTurnWithWaiting(m_slot, static_cast<float>(seconds));
    }
}

void TurnHold::handOver()
{
    m_isReleased = true;
}
