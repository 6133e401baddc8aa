// Replacing every occurrence of a marker in a text.
#pragma once

#include <string>
#include <string_view>

class TextReplace {
public:
    // Every occurrence, left to right; an inserted value is not searched again, and an empty
    // marker changes nothing. Language texts fill their "%1" and "{0}" markers with it, so a
    // translation that names a marker twice shows no raw marker.
    static std::string replaceAll(std::string text, std::string_view marker, std::string_view value);
    static void replaceAllIn(std::string& text, std::string_view marker, std::string_view value);
};
