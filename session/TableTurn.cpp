// The turn of one queued table packet.
#include "session/TableTurn.h"

#include "platform/log/Log.h"
#include "session/MessageController.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/controls/padViewController.h"
#include "table/seats/PlayView.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// Carries a packet's turn from the moment its queue starts it until the turn goes back, is
// abandoned or is found stale. A context holds the turn's number together with a weak reference to
// the view, and moving a context moves the number and leaves zero behind, so one context at a time
// can give it back. Explicit hand-backs, destruction and assignment meet in `release`, which
// compares slot, view and queue with what the context remembers before it passes the turn on. The
// part getters share one look-up that keeps its result, hit or miss, for the context's life.
GameView* viewAtSlot(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

std::string where(std::string_view type, int32_t slot)
{
    return "\"" + std::string(type) + "\" at slot " + std::to_string(slot);
}

} // namespace

TableTurn TableTurn::ofCurrentPacket(GameView& view, int32_t slot, std::string_view type, int32_t serverChannel)
{
    TableTurn turn;
    turn.m_slot = slot;
    turn.m_type = type;
    turn.m_serverChannel = serverChannel;
    // The number is read from the queue, so the packet must already be the current one here. Later
    // comparisons with `currentTurn` tell whether the queue has moved on since.
    turn.m_turn = view.delayQueue.currentTurn();
    turn.m_view = view.weakRef(&view);
    return turn;
}

TableTurn TableTurn::at(int32_t slot, std::string_view type)
{
    TableTurn turn;
    turn.m_slot = slot;
    turn.m_type = type;
    // A slot without a view leaves the reference empty, and the getters then answer null. The turn
    // number stays 0, which makes the destructor's release do nothing.
    if (GameView* view = viewAtSlot(slot)) {
        turn.m_view = view->weakRef(view);
    }
    return turn;
}

TableTurn TableTurn::unfinished(int32_t slot, std::string_view type)
{
    TableTurn turn = at(slot, type);
    turn.m_isUnfinished = true;
    return turn;
}

// Taking the number out of `other` keeps its destructor from handing the same turn back a second
// time. The look-up bits travel with the weak references they describe, so a miss already logged
// is not logged again.
TableTurn::TableTurn(TableTurn&& other) noexcept
    : m_slot(other.m_slot)
    , m_type(other.m_type)
    , m_serverChannel(other.m_serverChannel)
    , m_turn(std::exchange(other.m_turn, 0))
    , m_isUnfinished(other.m_isUnfinished)
    , m_view(std::move(other.m_view))
    , m_seats(std::move(other.m_seats))
    , m_pad(std::move(other.m_pad))
    , m_board(std::move(other.m_board))
    , m_lookedUp(other.m_lookedUp)
{
}

TableTurn& TableTurn::operator=(TableTurn&& other) noexcept
{
    if (this != &other) {
        // Must come before the members are overwritten, because `release` reads the old slot, type
        // and view to give back the old turn.
        release(Way::WhenDropped);
        m_slot = other.m_slot;
        m_type = other.m_type;
        m_serverChannel = other.m_serverChannel;
        m_turn = std::exchange(other.m_turn, 0);
        m_isUnfinished = other.m_isUnfinished;
        m_view = std::move(other.m_view);
        m_seats = std::move(other.m_seats);
        m_pad = std::move(other.m_pad);
        m_board = std::move(other.m_board);
        m_lookedUp = other.m_lookedUp;
    }
    return *this;
}

TableTurn::~TableTurn()
{
    release(Way::WhenDropped);
}

bool TableTurn::isCurrent() const
{
    const GameView* view = m_view.get();
    // A view can outlive its place in the slot, so being alive is not enough: the slot must still
    // show this same view, and the queue must still be at this number.
    return m_turn != 0 && view != nullptr && viewAtSlot(m_slot) == view && view->delayQueue.currentTurn() == m_turn;
}

// ---- The table ----

GameView* TableTurn::view() const
{
    GameView* view = m_view.get();
    if (view == nullptr && (m_lookedUp & kView) == 0) {
        m_lookedUp |= kView;
        engine::log::debug("dispatch: " + where(m_type, m_slot) + " has no table view any more");
    }
    return view;
}

gameModel* TableTurn::model() const
{
    GameView* table = view();
    return table != nullptr ? table->model() : nullptr;
}

tournamentModel* TableTurn::tournament() const
{
    GameView* table = view();
    return table != nullptr ? table->tournament() : nullptr;
}

template <class T, class Find>
T* TableTurn::part(engine::WeakRef<T>& known, Part which, std::string_view name, Find&& find) const
{
    // The bits are independent: after seats (1) and board (4) the mask is 5, and 5 & 2 is 0, so
    // the pad is still looked up.
    if ((m_lookedUp & which) != 0) {
        return known.get();
    }
    // Set before the search so that a miss counts too: a part that appears at the table later
    // stays null for this context.
    m_lookedUp |= which;
    GameView* table = view();
    T* found = table != nullptr ? find(*table) : nullptr;
    if (found == nullptr) {
        logMiss(name);
        return nullptr;
    }
    known = found->weakRef(found);
    return found;
}

void TableTurn::logMiss(std::string_view name) const
{
    // Without a view, `view()` has already logged the loss, and a second message about the part
    // would mislead.
    if (m_view.get() != nullptr) {
        engine::log::warn("dispatch: " + where(m_type, m_slot) + " finds no " + std::string(name) + " at its table");
    }
}

PlayView* TableTurn::seats() const
{
    return part(m_seats, kSeats, "seats", [](const GameView& table) { return table.playerView(); });
}

padViewController* TableTurn::pad() const
{
    return part(m_pad, kPad, "action pad", [](const GameView& table) { return table.padView(); });
}

BoardCardLayer* TableTurn::board() const
{
    return part(m_board, kBoard, "board", [](const GameView& table) { return table.boardCardLayer(); });
}

const ChannelEntry* TableTurn::entry() const
{
    return Tessary::tessary != nullptr ? Tessary::tessary->channelList.bySlot(m_slot) : nullptr;
}

// ---- The hand-back ----

void TableTurn::handBack()
{
    release(Way::AtOnce);
}

void TableTurn::handBackAfter(double seconds)
{
    const uint64_t turn = m_turn;
    if (turn == 0) {
        return;
    }
    if (!isCurrent()) {
        release(Way::AtOnce); // logs why it is ignored
        return;
    }
    // Ownership ends here, before the delayed resume is arranged; otherwise the destructor would
    // give the turn back without the pause.
    m_turn = 0;
    if (MessageController::messageManager != nullptr) {
        MessageController::messageManager->handTurnBackAfter(m_slot, turn, seconds);
    }
}

engine::Completion TableTurn::completion() &&
{
    // Dropped, the completion goes with the context, whose own drop hands the turn back.
    return [turn = std::move(*this)](engine::Completion::Ending ending) mutable {
        // `handBack` clears the number, so the captured context's destructor finds nothing left to
        // release after a normal call.
        if (ending == engine::Completion::Ending::Called) {
            turn.handBack();
        }
    };
}

void TableTurn::abandon()
{
    if (std::exchange(m_turn, 0) != 0) {
        engine::log::debug("dispatch: " + where(m_type, m_slot) + " leaves its turn to the table it moved to");
    }
}

void TableTurn::release(Way way) noexcept
{
    // Cleared before anything else, so a nested or repeated call sees 0 and returns.
    const uint64_t turn = std::exchange(m_turn, 0);
    if (turn == 0) {
        return;
    }
    // The destructor runs this and the function is noexcept, so an exception escaping from the
    // hand-back or from building a log text would end the program.
    try {
        GameView* table = m_view.get();
        if (table == nullptr || viewAtSlot(m_slot) != table) {
            engine::log::debug("dispatch: the hand-back of " + where(m_type, m_slot) + " was ignored: its table was left");
            return;
        }
        // With turn 7 remembered and the queue already at 8, handing back now would end packet 8's
        // turn early.
        if (table->delayQueue.currentTurn() != turn) {
            engine::log::warn("dispatch: a late hand-back of " + where(m_type, m_slot)
                + " was ignored: the table's turn had moved on from that packet");
            return;
        }
        MessageController* messages = MessageController::messageManager;
        // A context dropped while the controller is still taking this slot's turn goes back at
        // once, as after an explicit hand-back. Without a controller instance there is nothing to
        // schedule the later return on, so that case takes the direct way too.
        if (way == Way::AtOnce || messages == nullptr || messages->isTakingTurn(m_slot)) {
            MessageController::handTurnBack(m_slot);
        } else {
            // Dropped later, by whatever is tearing its keeper down: the turn comes back on the
            // next frame rather than inside that.
            engine::log::debug("dispatch: the turn of " + where(m_type, m_slot) + " comes back from a dropped keeper");
            messages->handTurnBackAfter(m_slot, turn, 0);
        }
    } catch (const std::exception& error) {
        engine::log::error("dispatch: the hand-back of " + where(m_type, m_slot) + " failed: " + error.what());
    } catch (...) {
        engine::log::error("dispatch: the hand-back of " + where(m_type, m_slot) + " failed with an unknown error");
    }
}
