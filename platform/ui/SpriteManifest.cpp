// The sprite manifest: registration, loading and name resolution.
#include "platform/ui/SpriteManifest.h"

#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"


namespace engine {

namespace {

// Collects sprite names with optional sizes and answers whether a name is known. Both loaders, for
// JSON and for line lists, add their names through registerSprite, and the lookups read the map it
// fills. A second set remembers which unknown names were already logged, so check warns once for
// each until clear empties both. awake puts the component into a slot among the engine's services,
// and onDestroy takes it out again.
std::string_view trim(std::string_view text)
{
    const char* whitespace = " \t\r\n";
    auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(whitespace);
    return text.substr(first, last - first + 1);
}

} // namespace

void SpriteManifest::awake()
{
    auto& slot = engine().services().get<ComponentSlot<SpriteManifest>>();
    if (slot.component != nullptr && slot.component != this) {
        log::warn("sprite manifest: a second one on \"" + node()->path() + "\" is ignored");
        return;
    }
    slot.component = this;
}

void SpriteManifest::onDestroy()
{
    auto* slot = engine().services().find<ComponentSlot<SpriteManifest>>();
    // The comparison keeps a second manifest, ignored in awake, from emptying the slot that
    // belongs to the first.
    if (slot != nullptr && slot->component == this) {
        slot->component = nullptr;
    }
}

void SpriteManifest::registerSprite(std::string name, std::optional<Vec2> nativeSize)
{
    if (name.empty()) {
        log::warn("sprite manifest: empty sprite name ignored");
        return;
    }
    // Keeps the reported set free of registered names. This has to come before the next statement,
    // which moves the name away.
    m_reportedUnknown.erase(name);
    // Registering a name again replaces its size, and removes it when none is given.
    m_sprites[std::move(name)] = nativeSize;
}

bool SpriteManifest::loadFromJson(std::string_view text)
{
    std::string error;
    auto parsed = Json::parseStrict(text, &error);
    if (!parsed) {
        log::error("sprite manifest: broken JSON: " + error);
        return false;
    }
    Json list = parsed->isObject() ? (*parsed)["sprites"] : *parsed;
    if (!list.isArray()) {
        log::error("sprite manifest: expected an array of sprites");
        return false;
    }
    // The failures above return before anything is registered. From here on a bad entry is only
    // skipped, and the result stays true.
    for (const Json& entry : list.items()) {
        if (entry.isString() && !entry.asString().empty()) {
            registerSprite(entry.asString());
            continue;
        }
        if (entry.isObject() && entry["name"].isString() && !entry["name"].asString().empty()) {
            std::optional<Vec2> size;
            // Both numbers are needed; with just one of them the sprite is registered without a
            // size.
            if (entry["width"].isNumber() && entry["height"].isNumber()) {
                size = Vec2{static_cast<float>(entry["width"].asDouble()), static_cast<float>(entry["height"].asDouble())};
            }
            registerSprite(entry["name"].asString(), size);
            continue;
        }
        log::warn("sprite manifest: entry without a name skipped: " + entry.dump());
    }
    return true;
}

int SpriteManifest::loadFromList(std::string_view text)
{
    int added = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // On the last line the search gives npos, so substr above took all that was left and the
        // empty view ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        registerSprite(std::string(line));
        // Counts lines, not distinct names: a name listed twice adds 2 here but one entry to the
        // map.
        ++added;
    }
    return added;
}

void SpriteManifest::clear()
{
    m_sprites.clear();
    m_reportedUnknown.clear();
}

bool SpriteManifest::has(std::string_view name) const
{
    return m_sprites.find(name) != m_sprites.end();
}

bool SpriteManifest::check(std::string_view name) const
{
    if (name.empty() || has(name)) {
        return true;
    }
    // The insertion reports whether the name was new, so one step both remembers it and decides
    // whether to log.
    if (m_reportedUnknown.insert(std::string(name)).second) {
        log::warn("sprite manifest: unknown sprite \"" + std::string(name) + "\"");
    }
    return false;
}

std::string SpriteManifest::resolve(std::string_view name) const
{
    // The fallback is returned without being checked itself.
    return check(name) ? std::string(name) : m_fallback;
}

std::optional<Vec2> SpriteManifest::nativeSize(std::string_view name) const
{
    auto found = m_sprites.find(name);
    // Empty both for an unknown name and for one registered without a size; has tells the two
    // apart.
    return found != m_sprites.end() ? found->second : std::nullopt;
}

} // namespace engine
