// Rich text markup: the tags the client writes, the visible text and the links in it.
#pragma once

#include "platform/ui/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Understands <b>, <i>, <u>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>,
// <link="id"> and <link=id> (each with its closing tag) and <br>; "\n" breaks lines too. Tag names
// are case-insensitive. Anything else that looks like a tag, a tag with an invalid value, and a
// stray '<' stay visible as text, so a markup mistake shows instead of hiding text. A closing tag
// without its opening is dropped, and tags left open run to the end of the text.
class RichText {
public:
    struct Character {
        char32_t codePoint = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        std::optional<Color> color;
        std::optional<float> size;
        // Index into links(), or -1.
        int link = -1;
    };

    // Links do not nest: a link opened while another is open closes the first.
    struct Link {
        std::string id;
        // Visible character positions, end exclusive.
        int begin = 0;
        int end = 0;
    };

    static RichText parse(std::string_view markup);
    // Every character visible and unstyled, for texts with rich text turned off.
    static RichText plain(std::string_view text);
    static std::string stripTags(std::string_view markup);

    // UTF-8; line breaks are '\n'.
    const std::string& visibleText() const { return m_visibleText; }
    // Character positions count code points, and a line break is one character.
    const std::vector<Character>& characters() const { return m_characters; }
    int characterCount() const { return static_cast<int>(m_characters.size()); }
    const std::vector<Link>& links() const { return m_links; }
    // The id of the link the visible character falls in; nullopt outside links or out of range.
    std::optional<std::string> linkAt(int characterIndex) const;

private:
    class Parser;

    std::string m_visibleText;
    std::vector<Character> m_characters;
    std::vector<Link> m_links;
};

} // namespace engine
