// UI elements of a screen by name.
#include "core/StringRectTransformDictionary.h"

#include "platform/log/Log.h"

#include <utility>

// Maps names to borrowed nodes, which it never deletes. Adding a name again replaces its node, and
// lookups accept a string_view without building a string.
void StringRectTransformDictionary::add(std::string key, engine::Node* element)
{
    m_elements[std::move(key)] = element;
}

engine::Node* StringRectTransformDictionary::get(std::string_view key) const
{
    const auto found = m_elements.find(key);
    if (found == m_elements.end()) {
        // A missing name is logged here; `has` asks the same question silently.
        engine::log::warn("ui: no element \"" + std::string(key) + "\" in the screen's dictionary");
        return nullptr;
    }
    return found->second;
}

bool StringRectTransformDictionary::has(std::string_view key) const
{
    return m_elements.find(key) != m_elements.end();
}

std::vector<std::string> StringRectTransformDictionary::keys() const
{
    std::vector<std::string> result;
    // The map is ordered, so the names come out sorted.
    for (const auto& entry : m_elements) {
        result.push_back(entry.first);
    }
    return result;
}
