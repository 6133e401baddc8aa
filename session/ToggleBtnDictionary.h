// Toggles of a settings page by name.
#pragma once

#include <map>
#include <string>

namespace engine {
class Toggle;
}

// Filled when a page is built; the toggles belong to the page's nodes.
using ToggleBtnDictionary = std::map<std::string, engine::Toggle*>;
