// An outline around a node's text or image: its colour and its offset in reference units.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"

namespace engine {

// Like every widget it draws nothing itself; a renderer reads it.
class Outline : public Component {
public:
    Color effectColor() const { return m_effectColor; }
    void setEffectColor(Color color) { m_effectColor = color; }
    // The outline's offset: x to the right, y upwards.
    Vec2 effectDistance() const { return m_effectDistance; }
    void setEffectDistance(Vec2 distance) { m_effectDistance = distance; }

private:
    Color m_effectColor = Color::kBlack;
    Vec2 m_effectDistance{1, -1};
};

} // namespace engine
