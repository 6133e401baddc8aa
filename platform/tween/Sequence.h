// A timeline of tweens and callbacks: appended ones follow each other, joined ones run together.
#pragma once

#include "platform/tween/TweenCore.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

// Children are placed when added: `append` at the current end of the timeline, `join` at the
// start of the last appended element. A callback fires once in every pass (loop) of the sequence,
// when the playhead passes or lands on its time: in time order going forwards, in reverse order
// in the backwards passes of a yoyo. One at a turning point of a yoyo fires in both passes.
class Sequence : public TweenCore {
public:
    // Each refuses (and logs) once the sequence has begun or sits inside another sequence, and
    // refuses a child that already began, finished or belongs to a sequence.
    bool append(const std::shared_ptr<TweenCore>& child);
    bool join(const std::shared_ptr<TweenCore>& child);
    bool appendInterval(int64_t micros);
    bool appendCallback(Callback callback);

    int64_t loopMicros() const override { return m_durationMicros; }

protected:
    void render(int64_t bodyMicros) override;
    void beginPass(LoopType type, bool backwards) override;
    bool visitsEveryPass() const override { return true; }
    void release() override;

private:
    struct Entry {
        int64_t start = 0;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };

    static constexpr int64_t kBeforeStart = -1;
    static constexpr int64_t kAfterEnd = std::numeric_limits<int64_t>::max();

    bool isOpen() const;
    bool accepts(const std::shared_ptr<TweenCore>& child) const;
    void place(const std::shared_ptr<TweenCore>& child, int64_t start);
    void fire(const Entry& entry);

    std::vector<Entry> m_entries;
    int64_t m_durationMicros = 0;
    int64_t m_lastStart = 0;
    int64_t m_cursor = kBeforeStart;
};

} // namespace engine
