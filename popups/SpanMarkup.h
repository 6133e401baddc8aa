// The span markup of server texts shown in the table notices: finding its opening tags and the
// web addresses inside them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The notices' tag reader takes letters, digits, '-', '_', '.', '/', '?', '=', '&', '"',
// whitespace and ':' after "<span" and a whitespace character, up to a closing '>' or '$'; unlike
// the message box's reader it takes no '#'. Texts reach it with their double quotes removed.
class SpanMarkup {
public:
    // Every opening tag in order of appearance, as written (the same tag may appear twice).
    static std::vector<std::string> openingTags(const std::string& text);
    // Every web address ("http://", "https://" or "www." and the address characters) in a tag.
    static std::vector<std::string> addresses(const std::string& tag);
    // The tag without its closing '>' or '$', for reading the values of its attributes.
    static std::string_view attributes(std::string_view tag);

    static constexpr std::string_view kLinkStyle = "<color=#00B3ED><u>";
    static constexpr std::string_view kClosingSpan = "</span>";
    static constexpr std::string_view kClosingLink = "</u></color></link>";
};
