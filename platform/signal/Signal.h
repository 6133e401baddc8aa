// A typed multi-slot event: the event type of widgets and callbacks.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ConnectionId = std::size_t;

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    ConnectionId connect(Slot slot)
    {
        ConnectionId id = ++m_lastId;
        m_slots.push_back({id, std::make_shared<Slot>(std::move(slot))});
        return id;
    }

    void disconnect(ConnectionId id)
    {
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
            if (it->id == id) {
                m_slots.erase(it);
                return;
            }
        }
    }

    void disconnectAll() { m_slots.clear(); }

    std::size_t slotCount() const { return m_slots.size(); }

    // Slots connected or disconnected while emitting take effect for the next emit, except that a
    // slot disconnected during the emit is not called afterwards.
    void emit(Args... args) const
    {
        if (m_slots.empty()) {
            return;
        }
        if (m_slots.size() == 1) {
            // The one slot is held for the call, as the copy below would hold it.
            const std::shared_ptr<Slot> only = m_slots.front().slot;
            (*only)(args...);
            return;
        }
        auto snapshot = m_slots;
        for (const auto& entry : snapshot) {
            if (!isConnected(entry.id)) {
                continue;
            }
            (*entry.slot)(args...);
        }
    }

    void operator()(Args... args) const { emit(std::forward<Args>(args)...); }

private:
    struct Entry {
        ConnectionId id;
        std::shared_ptr<Slot> slot;
    };

    bool isConnected(ConnectionId id) const
    {
        for (const auto& entry : m_slots) {
            if (entry.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> m_slots;
    ConnectionId m_lastId = 0;
};

} // namespace engine
