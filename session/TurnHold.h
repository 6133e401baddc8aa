// A queued handler's hold on its table's turn, handed back exactly once.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

class GameView;

// A handler whose animation outlives its call takes a hold and passes it to whatever ends the
// animation. The hold hands the turn back once: through release() or releaseAfter(), or, when
// whoever keeps it drops it unused (an animation stopped, reset or left with its table), when the
// last copy goes, on the next frame. handOver() ends the hold without handing back, for a
// follow-up that hands the turn back itself. Nothing is handed to a slot that holds another table
// by then.
class TurnHold {
public:
    static std::shared_ptr<TurnHold> take(int32_t slot);

    explicit TurnHold(int32_t slot);
    ~TurnHold();
    TurnHold(const TurnHold&) = delete;
    TurnHold& operator=(const TurnHold&) = delete;

    void release();
    void releaseAfter(double seconds);
    void handOver();

    int32_t slot() const { return m_slot; }
    bool isReleased() const { return m_isReleased; }
    // The slot's table view while it is still the one the hold was taken at; null once the
    // table was left or its slot holds another table.
    GameView* sameView() const;

private:
    int32_t m_slot;
    engine::WeakRef<GameView> m_view;
    bool m_isReleased = false;
};
