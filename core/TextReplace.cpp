// Replacing every occurrence of a marker in a text.
#include "core/TextReplace.h"

// Replaces markers in place; the copying variant runs the same loop on its own string.
void TextReplace::replaceAllIn(std::string& text, std::string_view marker, std::string_view value)
{
    // An empty marker would be found at every position.
    if (marker.empty()) {
        return;
    }
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

std::string TextReplace::replaceAll(std::string text, std::string_view marker, std::string_view value)
{
    replaceAllIn(text, marker, value);
    return text;
}
