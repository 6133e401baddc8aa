// Image sprite, colour and fill.
#include "platform/ui/Image.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/SpriteManifest.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps the sprite name exactly as given and asks the manifest about it only while the component
// is on a node. Without a manifest the name itself is what resolves, and no native size is known.
void Image::setSprite(std::string name)
{
    m_sprite = std::move(name);
    if (node() == nullptr) {
        return;
    }
    if (const SpriteManifest* manifest = engine().services().findSprites()) {
        manifest->check(m_sprite);
    }
}

std::string Image::resolvedSprite() const
{
    const SpriteManifest* manifest = node() != nullptr ? engine().services().findSprites() : nullptr;
    return manifest != nullptr ? manifest->resolve(m_sprite) : m_sprite;
}

void Image::setFillAmount(float amount)
{
    // Clamping would let NaN through, because every comparison with it is false.
    if (std::isnan(amount)) {
        log::warn("image: fill amount NaN refused");
        return;
    }
    m_fillAmount = std::clamp(amount, 0.0F, 1.0F);
}

bool Image::setNativeSize()
{
    const SpriteManifest* manifest = node() != nullptr ? engine().services().findSprites() : nullptr;
    // An unknown size leaves the node's current size untouched.
    auto size = manifest != nullptr ? manifest->nativeSize(m_sprite) : std::nullopt;
    if (!size) {
        return false;
    }
    node()->transform().size = *size;
    return true;
}

} // namespace engine
