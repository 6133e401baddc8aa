// The names of the sprites that exist, so sprite swaps are observable and checkable without art.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// One per engine (`engine.services().sprites()`), on a root node that survives scene loads.
// Without a manifest every sprite name is taken as it is; with one, unknown names are logged once
// each and resolve to the fallback.
class SpriteManifest : public Component {
public:
    void registerSprite(std::string name, std::optional<Vec2> nativeSize = std::nullopt);
    // Adds the sprites of a JSON list: an array, or an object with a "sprites" array, of names or
    // of objects with "name" and optional "width" and "height". Broken JSON or a wrong shape adds
    // nothing and is logged; entries without a name are skipped and logged. False on failure.
    bool loadFromJson(std::string_view text);
    // Adds one name per line; blank lines and lines starting with '#' are skipped. Returns how
    // many names were added.
    int loadFromList(std::string_view text);
    void clear();
    std::size_t size() const { return m_sprites.size(); }

    bool has(std::string_view name) const;
    // Logs an unknown name the first time it is seen; empty names mean no sprite and pass.
    bool check(std::string_view name) const;
    // The name when it is known or empty, else the fallback.
    std::string resolve(std::string_view name) const;
    const std::string& fallback() const { return m_fallback; }
    void setFallback(std::string name) { m_fallback = std::move(name); }
    std::optional<Vec2> nativeSize(std::string_view name) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::map<std::string, std::optional<Vec2>, std::less<>> m_sprites;
    std::string m_fallback;
    mutable std::set<std::string, std::less<>> m_reportedUnknown;
};

} // namespace engine
