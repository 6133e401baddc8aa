// Keyed delayed and repeated calls.
#include "platform/routines/TimerQueue.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

// Holds delayed and repeating calls, each found by its owner and key and stored under a rising id.
// Scheduling an existing key replaces its timer under a new id. fireDue collects the due ids first
// and then fires them one by one, so callbacks are free to add, replace or cancel timers
// meanwhile.
TimerQueue::TimerQueue(const Time& time)
    : m_time(time)
{
}

void TimerQueue::schedule(uint64_t ownerId, std::string key, double delaySeconds, std::function<void()> callback)
{
    insert({ownerId, std::move(key), m_time.timeMicros() + Time::toMicros(delaySeconds), 0, 1, false,
        std::move(callback)});
}

void TimerQueue::scheduleRepeating(uint64_t ownerId, std::string key, double firstDelaySeconds, double intervalSeconds,
    std::function<void()> callback, RepeatOptions options)
{
    // At least one microsecond, so a repeating timer always moves forward.
    int64_t interval = std::max<int64_t>(1, Time::toMicros(intervalSeconds));
    Entry entry{ownerId, std::move(key), m_time.timeMicros() + Time::toMicros(firstDelaySeconds), interval,
        options.count, true, std::move(callback)};
    // The first call happens inside this method and counts towards options.count; the first delay
    // is then unused. At time 2000000 with an interval of 500000, the next call is due at 2500000.
    if (options.runNow) {
        entry.dueMicros = m_time.timeMicros();
        std::string entryKey = entry.key;
        insert(std::move(entry));
        auto found = m_byKey.find(Key{ownerId, entryKey});
        if (found != m_byKey.end()) {
            fire(found->second);
        }
        return;
    }
    insert(std::move(entry));
}

void TimerQueue::insert(Entry entry)
{
    cancel(entry.ownerId, entry.key);
    uint64_t id = ++m_lastId;
    m_byKey[Key{entry.ownerId, entry.key}] = id;
    m_entries.emplace(id, std::move(entry));
}

void TimerQueue::cancel(uint64_t ownerId, std::string_view key)
{
    auto found = m_byKey.find(Key{ownerId, std::string(key)});
    if (found == m_byKey.end()) {
        return;
    }
    m_entries.erase(found->second);
    m_byKey.erase(found);
}

void TimerQueue::cancelAll(uint64_t ownerId)
{
    for (auto it = m_byKey.begin(); it != m_byKey.end();) {
        if (it->first.first == ownerId) {
            m_entries.erase(it->second);
            it = m_byKey.erase(it);
        } else {
            ++it;
        }
    }
}

bool TimerQueue::isPending(uint64_t ownerId, std::string_view key) const
{
    return m_byKey.find(Key{ownerId, std::string(key)}) != m_byKey.end();
}

void TimerQueue::fireDue()
{
    int64_t now = m_time.timeMicros();
    std::vector<std::pair<int64_t, uint64_t>> due;
    for (const auto& [id, entry] : m_entries) {
        if (entry.dueMicros <= now) {
            due.emplace_back(entry.dueMicros, id);
        }
    }
    // Sorted by due time and then by id, so timers due at the same moment fire in the order they
    // were scheduled.
    std::sort(due.begin(), due.end());
    for (const auto& [dueMicros, id] : due) {
        fire(id);
    }
}

std::optional<int64_t> TimerQueue::nextDueMicros() const
{
    std::optional<int64_t> next;
    for (const auto& [id, entry] : m_entries) {
        if (!next || entry.dueMicros < *next) {
            next = entry.dueMicros;
        }
    }
    return next;
}

void TimerQueue::fire(uint64_t id)
{
    auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        return; // cancelled by an earlier callback of this frame
    }
    Entry& entry = found->second;
    // Copied because the entry may be erased below or by the callback itself, which would destroy
    // the function while it runs.
    std::function<void()> callback = entry.callback;
    // The timer's own state is settled before the call, so the callback may re-arm or cancel it.
    bool last = !entry.repeating || entry.remaining == 1;
    if (last) {
        m_byKey.erase(Key{entry.ownerId, entry.key});
        m_entries.erase(found);
    } else {
        if (entry.remaining > 1) {
            --entry.remaining;
        }
        entry.dueMicros += entry.intervalMicros;
        // Missed calls are dropped, not made up: due at 1000 with interval 100 and the time at
        // 1350, 1100 has passed, so the next is 1450.
        if (entry.dueMicros <= m_time.timeMicros()) {
            entry.dueMicros = m_time.timeMicros() + entry.intervalMicros;
        }
    }
    callback();
}

} // namespace engine
