// UI elements of a screen by name, filled when the screen is built.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

// Holds nodes of the screen that owns the dictionary (its children), so they live as long as
// the dictionary's owner does.
class StringRectTransformDictionary {
public:
    void add(std::string key, engine::Node* element);
    // The element of a key; null, with a logged line, when the key is missing.
    engine::Node* get(std::string_view key) const;
    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;
    std::size_t size() const { return m_elements.size(); }

private:
    std::map<std::string, engine::Node*, std::less<>> m_elements;
};
