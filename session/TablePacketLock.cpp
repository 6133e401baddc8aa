// The packet lock of one table.
#include "session/TablePacketLock.h"

#include "platform/log/Log.h"
#include "session/MessageController.h"

#include <exception>
#include <string>
#include <utility>

TablePacketLock TablePacketLock::take(int32_t slot)
{
    TablePacketLock lock;
    lock.m_token = MessageController::takePacketLock(slot);
    // Number 0 means that nothing is held. The lock returned here keeps slot -1, and its
    // destructor does nothing.
    if (lock.m_token == 0) {
        engine::log::warn("dispatch: slot " + std::to_string(slot) + " has no tournament model to lock its packets");
        return lock;
    }
    lock.m_slot = slot;
    return lock;
}

void TablePacketLock::forgetAll(int32_t slot)
{
    MessageController::forgetPacketLocks(slot);
}

// The source keeps its slot but gives up its number, so its destructor frees nothing and the lock
// has a single owner.
TablePacketLock::TablePacketLock(TablePacketLock&& other) noexcept
    : m_slot(other.m_slot)
    , m_token(std::exchange(other.m_token, 0))
{
}

TablePacketLock& TablePacketLock::operator=(TablePacketLock&& other) noexcept
{
    // The lock held here must end before the members are overwritten, because `end` frees by the
    // old slot and number. Without the self-check, assigning a lock to itself would drop it.
    if (this != &other) {
        end(Way::NextFrame);
        m_slot = other.m_slot;
        m_token = std::exchange(other.m_token, 0);
    }
    return *this;
}

TablePacketLock::~TablePacketLock()
{
    // After a release or a move the number is already 0 and this does nothing. Only a lock that is
    // still owned is dropped here.
    end(Way::NextFrame);
}

bool TablePacketLock::isHeld() const
{
    return MessageController::isPacketLockHeld(m_slot, m_token);
}

void TablePacketLock::release()
{
    end(Way::AtOnce);
}

engine::Completion TablePacketLock::completion() &&
{
    // The closure owns the lock, so destroying the closure uncalled drops the lock through its
    // destructor. An ending other than `Called` leaves the lock alone until then. The closure is
    // `mutable` because `release` changes the captured lock.
    return [lock = std::move(*this)](engine::Completion::Ending ending) mutable {
        if (ending == engine::Completion::Ending::Called) {
            lock.release();
        }
    };
}

void TablePacketLock::end(Way way) noexcept
{
    // The number is cleared before anything else runs, so a second call, or one made while the
    // turn is being handed back, finds 0 and returns.
    const uint64_t token = std::exchange(m_token, 0);
    if (token == 0) {
        return;
    }
    // Destructors and moves come through here, and an exception leaving a `noexcept` function
    // would end the program. Failures are therefore logged and go no further.
    try {
        // The lock is freed before the checks on the turn, so the gate is open even when nothing
        // is resumed below.
        if (!MessageController::freePacketLock(m_slot, token)) {
            engine::log::debug("dispatch: a packet lock of slot " + std::to_string(m_slot)
                + " came back after its table had moved on; nothing was resumed");
            return;
        }
        MessageController* messages = MessageController::messageManager;
        if (messages == nullptr || messages->isTakingTurn(m_slot)) {
            // Inside the table's running turn only the gate opens: that turn's own hand-back takes
            // the next packet.
            return;
        }
        if (way == Way::AtOnce) {
            MessageController::handTurnBack(m_slot);
        } else {
            messages->resumeOnNextFrame(m_slot);
        }
    } catch (const std::exception& error) {
        engine::log::error("dispatch: the release of slot " + std::to_string(m_slot) + "'s packet lock failed: " + error.what());
    } catch (...) {
        engine::log::error("dispatch: the release of slot " + std::to_string(m_slot) + "'s packet lock failed");
    }
}
