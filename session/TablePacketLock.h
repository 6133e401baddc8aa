// The packet lock of one table: while it is held the table's delayed queue hands out no packet.
#pragma once

#include "platform/signal/Completion.h"

#include <cstdint>

// An animation that must end before its table's next packet runs (the jackpot multiplier reveal,
// for one) takes the lock and owns it from then on; it goes back exactly once:
// - `release` frees the table and takes its next packet at once (inside a running turn of the
//   table, only the gate opens: that turn's own hand-back takes the next packet);
// - dropped unreleased (the animation stopped, its routine ended with its node, its view
//   destroyed), the lock frees the table and the next packet is taken on the next frame, while the
//   table's turn is still where it was.
// Each take numbers the table's lock with a number no other take gets (`packetLockToken` of its
// tournament model), and a reset or leave of the table numbers it anew (`forgetAll`). A release
// whose number is no longer the table's changes nothing: a late hand-back never frees a lock
// taken since nor resumes a table that has gone.
class TablePacketLock {
public:
    TablePacketLock() = default;
    // Takes the lock of the slot's table; an empty lock when the slot has no tournament model.
    static TablePacketLock take(int32_t slot);

    // The table is reset or left: no lock taken before holds it any more, and none of them
    // resumes it later. Nothing is resumed here.
    static void forgetAll(int32_t slot);

    TablePacketLock(TablePacketLock&& other) noexcept;
    // A lock still held here is dropped first.
    TablePacketLock& operator=(TablePacketLock&& other) noexcept;
    TablePacketLock(const TablePacketLock&) = delete;
    TablePacketLock& operator=(const TablePacketLock&) = delete;
    ~TablePacketLock();

    // Held here and still the table's current lock.
    bool isHeld() const;
    int32_t slot() const { return m_slot; }

    void release();
    // The lock as the completion of what holds the table: called, it releases; dropped, it drops.
    engine::Completion completion() &&;

private:
    enum class Way { AtOnce, NextFrame };
    void end(Way way) noexcept;

    int32_t m_slot = -1;
    uint64_t m_token = 0;
};
