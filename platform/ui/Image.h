// A picture on a node: sprite name, colour with alpha and fill amount; it draws nothing.
#pragma once

#include "platform/animation/SpriteTarget.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <string>

namespace engine {

class Image : public Component, public ISpriteTarget {
public:
    const std::string& sprite() const { return m_sprite; }
    // Records the name even when the sprite manifest does not know it (the miss is logged), so
    // the swap stays observable; an empty name shows no sprite.
    void setSprite(std::string name) override;
    // What would be drawn: the name when the manifest knows it (or there is no manifest), else
    // the manifest's fallback.
    std::string resolvedSprite() const;

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }

    // Clamped to 0..1; NaN is refused.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);

    // Sizes the node to the sprite's size from the manifest; false when the size is unknown.
    bool setNativeSize();

private:
    std::string m_sprite;
    Color m_color = Color::kWhite;
    float m_fillAmount = 1;
};

} // namespace engine
