// One reel of the spin-to-get-in slot machine.
#include "tournaments/lists/SlotMachineColumn.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace SlotMachine {

void Column::awake()
{
    setWantsUpdate(true);
}

void Column::Init()
{
    // Row 4 stands at -408 with 102 per row.
    setOffset(-(yValuePerRow * static_cast<float>(initCellPos)));
}

void Column::StartRotating()
{
    fireWaitTiming = 0;
    isForcedStop = false;
    isFireWaiting = false;
    // -1 means no result yet: the reel keeps turning until UpdateCard gives a symbol.
    cardValue = -1;
    // A new rotation replaces the one running: only the newest ever brings the reel to rest.
    ++_spinToken;
    columnStopped = false;
    m_rotating = true;
    m_sinceStep = 0;
    if (!step(0)) {
        rest();
    }
}

void Column::update(double deltaTime)
{
    if (!m_rotating) {
        return;
    }
    m_sinceStep += deltaTime;
    if (m_sinceStep < timeInternal) {
        return;
    }
    // One update makes one step, however late it comes, but the full elapsed time counts towards
    // the wait.
    const double elapsed = m_sinceStep;
    m_sinceStep = 0;
    if (!step(elapsed)) {
        rest();
    }
}

bool Column::step(double deltaTime)
{
    if (isFireWaiting) {
        fireWaitTiming += static_cast<float>(deltaTime);
    }
    // The strip wraps at -1938, 19 rows of 102: an offset of -1950 goes back to -12.
    const float wrap = static_cast<float>(kSymbolCount - 1) * yValuePerRow;
    if (m_offset <= -wrap) {
        setOffset(m_offset + wrap);
    } else {
        setOffset(m_offset - translateGap);
    }
    // Without a symbol even a forced stop has to wait. With one, the reel ends on ForwardRotating
    // or once the time counted since SetFireWating reaches waitTiming.
    if (cardValue == -1) {
        return true;
    }
    return fireWaitTiming < waitTiming && !isForcedStop;
}

void Column::rest()
{
    m_rotating = false;
    // Snaps from wherever the strip was to the told symbol: 7 gives -714 and slot 7.
    setOffset(-(yValuePerRow * static_cast<float>(cardValue)));
    currentSlot = static_cast<int32_t>(std::nearbyint(-m_offset / yValuePerRow));
    fireWaitTiming = 0;
    columnStopped = true;
}

void Column::setOffset(float value)
{
    m_offset = value;
    // The reel's window shows one symbol: the row the strip stands on.
    const auto count = static_cast<int32_t>(rowImages.size());
    if (count == 0) {
        return;
    }
    // The second modulo keeps the index in range for positive offsets too.
    const int32_t shown = ((static_cast<int32_t>(std::lround(-value / yValuePerRow)) % count) + count) % count;
    for (int32_t i = 0; i < count; ++i) {
        if (engine::Image* image = rowImages[static_cast<std::size_t>(i)]) {
            image->node()->setActive(i == shown);
        }
    }
}

} // namespace SlotMachine
