// One table's first-in, first-out queue of received table packets and its gate.
#pragma once

#include "platform/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

// The gate `switchOn` is open while no handler holds the table's turn: the dispatcher then starts
// a turn for every packet it appends. Taking a packet closes the gate; the handler's hand-back
// opens it again before the next packet is taken. Each taken packet's turn has a number of its
// own, unique across tables and queues, so a hand-back can tell whether its packet is still the
// one whose turn it is.
class DelayPacketQueue {
public:
    bool switchOn = true;
    // The waiting packets, each a whole envelope with "header" and "payload".
    std::deque<engine::Json> pokerPayload;

    void pushQueue(const engine::Json& packet);
    // Removes and returns the first waiting packet, closes the gate and gives the packet's turn a
    // new number; with nothing waiting it returns a new empty object and leaves the gate and the
    // turn as they are.
    engine::Json popQueue();
    // Drops every waiting packet; the gate stays as it is.
    void clearQueue();

    std::size_t size() const { return pokerPayload.size(); }
    bool empty() const { return pokerPayload.empty(); }
    // The waiting packet at a position, or an empty handle past the end.
    engine::Json at(std::size_t index) const;
    // True when a packet of that type waits; the look-ahead of the give-up button and the
    // selection-result handler.
    bool hasWaiting(std::string_view type) const;

    // The number of the turn of the packet taken last; 0 once it was handed back (or before any).
    uint64_t currentTurn() const { return m_currentTurn; }
    // The packet's turn came back: no packet's turn is current until the next is taken.
    void endTurn() { m_currentTurn = 0; }

    // Past this many waiting packets, the queue's storage is made anew once it empties and the
    // node pool gives its wholly free slabs back, so a drained flood does not keep the room it
    // took.
    static constexpr std::size_t kKeptRoom = 1024;

private:
    void letGoOfRoomAfterAFlood();

    uint64_t m_currentTurn = 0;
    // The most packets that waited at once since the storage was last made anew.
    std::size_t m_mostWaiting = 0;
};
