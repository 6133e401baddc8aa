// What the real-time frame loop may sleep until after a frame: the reasons to run the next one.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Filled after every frame by the engine and by every facility that registered a wake source.
// With nothing in it the loop sleeps until its run ends or input comes.
class WakePlan {
public:
    struct Watch {
        int fd = -1;
        bool forWriting = false;
    };

    // Something can go on at once (a scene to load, components to start, queued work).
    void now() { m_now = true; }
    // Something animates: the next frame comes at the frame rate.
    void nextFrame() { m_nextFrame = true; }
    // Something is due at this engine time, in microseconds.
    void at(int64_t engineMicros)
    {
        if (engineMicros < m_dueMicros) {
            m_dueMicros = engineMicros;
        }
    }
    // A descriptor whose readiness (for reading, or for writing too) ends the sleep.
    void watch(int fd, bool forWriting = false)
    {
        if (fd >= 0) {
            m_watched.push_back(Watch{fd, forWriting});
        }
    }

    bool isNow() const { return m_now; }
    bool wantsNextFrame() const { return m_nextFrame; }
    bool hasDue() const { return m_dueMicros != kNever; }
    int64_t dueMicros() const { return m_dueMicros; }
    const std::vector<Watch>& watched() const { return m_watched; }

    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

private:
    bool m_now = false;
    bool m_nextFrame = false;
    int64_t m_dueMicros = kNever;
    std::vector<Watch> m_watched;
};

} // namespace engine
