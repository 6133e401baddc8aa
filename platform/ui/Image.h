// A picture on a node: sprite name, colour with alpha and fill amount. The component only holds
// them; a renderer that walks the tree draws it.
#pragma once

#include "platform/animation/SpriteTarget.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <string>

namespace engine {

// How a fill amount below 1 cuts the picture: from the left edge, from the bottom edge, or
// clockwise round the centre starting at the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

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
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method) { m_fillMethod = method; }

    // Whether a tap on the picture lands on it (on by default); a fully transparent picture
    // still takes taps, which is how a clear dim blocks the view under it.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }

    // Sizes the node to the sprite's size from the manifest; false when the size is unknown.
    bool setNativeSize();

private:
    std::string m_sprite;
    Color m_color = Color::kWhite;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    bool m_raycastTarget = true;
};

} // namespace engine
