// Keyed delayed and repeated calls, fired from the frame loop on engine time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Time;

struct RepeatOptions {
    // Number of calls in all; 0 repeats until cancelled.
    int count = 0;
    // Calls once at once, then every interval (the first delay is ignored).
    bool runNow = false;
};

class TimerQueue {
public:
    explicit TimerQueue(const Time& time);

    // The same owner and key again replaces the pending call.
    void schedule(uint64_t ownerId, std::string key, double delaySeconds, std::function<void()> callback);
    void scheduleRepeating(uint64_t ownerId, std::string key, double firstDelaySeconds, double intervalSeconds,
        std::function<void()> callback, RepeatOptions options = {});
    // Cancelling an unknown key does nothing.
    void cancel(uint64_t ownerId, std::string_view key);
    void cancelAll(uint64_t ownerId);
    bool isPending(uint64_t ownerId, std::string_view key) const;
    std::size_t pendingCount() const { return m_entries.size(); }

    // Fires every call that is due, in order of due time, each at most once per frame.
    void fireDue();
    // The engine time of the next call, in microseconds; nullopt without one.
    std::optional<int64_t> nextDueMicros() const;

private:
    struct Entry {
        uint64_t ownerId;
        std::string key;
        int64_t dueMicros;
        int64_t intervalMicros;
        int remaining; // 0 means without end; only meaningful when repeating
        bool repeating;
        std::function<void()> callback;
    };

    using Key = std::pair<uint64_t, std::string>;

    void insert(Entry entry);
    void fire(uint64_t id);

    const Time& m_time;
    uint64_t m_lastId = 0;
    std::map<uint64_t, Entry> m_entries;
    std::map<Key, uint64_t, std::less<>> m_byKey;
};

} // namespace engine
