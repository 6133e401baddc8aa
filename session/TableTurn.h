// The turn of one queued table packet: its table, what the handler needs of that table, and the
// table's turn itself, which goes back exactly once.
#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/Completion.h"

#include <cstdint>
#include <string_view>

class BoardCardLayer;
class GameView;
class PlayView;
class gameModel;
class padViewController;
class tournamentModel;
struct ChannelEntry;

// The router makes one for each queued packet and hands it to the packet's handler, which owns
// the turn from then on:
// - a handler that returns (or fails) without keeping it has handed the turn back, at once;
// - `handBack` hands it back at once before the handler's last steps, `handBackAfter` after a
//   pause, through the table's one delayed resume;
// - a handler that waits for an animation keeps the turn by moving it into that animation's
//   completion (`std::move(turn).completion()`, or the context itself into a routine): the turn
//   goes back when the completion runs or, dropped uncalled (the animation stopped, failed or
//   gone with its view), on the next frame.
// Every way ends in `MessageController::handTurnBack`, once, and only while the packet is still
// its table's current one: a hand-back that comes after the table was left, reset or rebuilt, or
// after someone else ended the packet's turn, is ignored and logged.
//
// The table's parts are looked up when a handler first asks for them and read null once they are
// gone (a kept context never hands out a destroyed part); a part the table lacks is logged once,
// with the packet's type and slot. The context may also carry no turn at all: a part of a
// table-state snapshot run through a handler has the snapshot flag and hands nothing back.
class TableTurn {
public:
    // No table and no turn.
    TableTurn() = default;
    // The router's context of the packet whose turn the slot's queue has just started; `type`
    // names a text that outlives the context (its route row's).
    static TableTurn ofCurrentPacket(GameView& view, int32_t slot, std::string_view type, int32_t serverChannel);
    // The context of a slot's table outside any turn: it owns none and hands nothing back.
    static TableTurn at(int32_t slot, std::string_view type = {});
    // The context of a snapshot's part that the table-state rebuild runs through a handler: the
    // snapshot flag is set and no turn is owned, so the handler draws the end state at once and
    // hands nothing back.
    static TableTurn unfinished(int32_t slot, std::string_view type);

    TableTurn(TableTurn&& other) noexcept;
    // A turn still owned here is handed back first.
    TableTurn& operator=(TableTurn&& other) noexcept;
    TableTurn(const TableTurn&) = delete;
    TableTurn& operator=(const TableTurn&) = delete;
    ~TableTurn();

    int32_t slot() const { return m_slot; }
    std::string_view type() const { return m_type; }
    // The server channel of the packet's header; -1 without one.
    int32_t serverChannel() const { return m_serverChannel; }
    // The snapshot flag (isUnfinished): the packet is part of a table-state rebuild.
    bool isUnfinished() const { return m_isUnfinished; }
    // The turn is still owned here, not yet handed back or given up.
    bool isHeld() const { return m_turn != 0; }
    // The turn is owned here and its packet is still its table's current one.
    bool isCurrent() const;

    // The table's view while it lives, and its models and parts.
    GameView* view() const;
    gameModel* model() const;
    tournamentModel* tournament() const;
    PlayView* seats() const;
    padViewController* pad() const;
    BoardCardLayer* board() const;
    // The slot's entry of the table registry, looked up when asked.
    const ChannelEntry* entry() const;

    // The context stays the table's context after its turn went back: a handler that hands the
    // turn back before its last steps reads its table through it again, since the packets that
    // ran in between may have changed or removed it. A turn goes back once; a second hand-back
    // does nothing.
    void handBack();
    void handBackAfter(double seconds);
    // Ends the turn without handing it back, for a packet whose table has moved on (a fast-fold
    // player taken to a new table of the pool), whose next packets are started another way.
    void abandon();
    // The turn, with the context, as the completion of what the handler waits for.
    engine::Completion completion() &&;

private:
    enum class Way { AtOnce, WhenDropped };
    enum Part : uint8_t { kSeats = 1, kPad = 2, kBoard = 4, kView = 8 };

    void release(Way way) noexcept;
    // A part looked up once; a miss is logged once.
    template <class T, class Find>
    T* part(engine::WeakRef<T>& known, Part which, std::string_view name, Find&& find) const;
    void logMiss(std::string_view name) const;

    int32_t m_slot = -1;
    std::string_view m_type;
    int32_t m_serverChannel = -1;
    // The number of the owned turn in the table's queue; 0 when none is owned.
    uint64_t m_turn = 0;
    bool m_isUnfinished = false;
    engine::WeakRef<GameView> m_view;
    mutable engine::WeakRef<PlayView> m_seats;
    mutable engine::WeakRef<padViewController> m_pad;
    mutable engine::WeakRef<BoardCardLayer> m_board;
    mutable uint8_t m_lookedUp = 0;
};
