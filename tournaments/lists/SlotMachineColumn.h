// One reel of the spin-to-get-in slot machine: a strip of card symbols that scrolls at a constant
// speed while a spin runs and comes to rest on the symbol it is told.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class Node;
} // namespace engine

namespace SlotMachine {

class Column : public engine::Component {
public:
    // Symbols per reel: K, Q, J, T, A in spades, hearts, diamonds and clubs.
    static constexpr int32_t kSymbolCount = 20;

    // The image slots of the strip; slot i shows symbol i. The reel's window shows the slot of
    // the row the strip stands on.
    std::vector<engine::Image*> rowImages;

    int32_t initCellPos = 0;
    int32_t currentSlot = 0;
    static inline float yValuePerRow = 102.0F;
    float translateGap = 30.0F;
    float timeInternal = 0.00001F;
    float waitTiming = 0.0F;
    float fireWaitTiming = 0.0F;
    int32_t cardValue = -1;
    bool isFireWaiting = false;
    bool isForcedStop = false;
    bool columnStopped = true;
    uint32_t _spinToken = 0;

    void Init();
    void StartRotating();
    void UpdateCard(int32_t value) { cardValue = value; }
    void SetFireWating() { isFireWaiting = true; }
    void ForwardRotating() { isForcedStop = true; }
    bool ColumnStopped() const { return columnStopped; }
    // The strip's vertical offset: row k shows at -(yValuePerRow * k).
    float offset() const { return m_offset; }
    bool isRotating() const { return m_rotating; }
    // Ends a rotation in progress without touching the reel (the panel closing at once).
    void abandonRotation() { m_rotating = false; }

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return m_rotating; }
    void onDisable() override { abandonRotation(); }

private:
    // One step of the rotation; false once the reel should come to rest.
    bool step(double deltaTime);
    void rest();
    void setOffset(float value);

    float m_offset = 0;
    bool m_rotating = false;
    double m_sinceStep = 0;
};

} // namespace SlotMachine
