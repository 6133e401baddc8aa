// The rich-text markup parser.
#include "platform/ui/RichText.h"

#include "platform/ui/Utf8.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Turns markup into a flat list of styled characters, a matching UTF-8 string and a list of link
// ranges. The parser walks the decoded text once: at each '<' it tries readTag(), applies a
// recognised tag to its running style state, and otherwise emits the character with the styles
// open at that moment. Links refer to characters by position and characters refer to links by
// index, so both lists must grow in step with what is emitted.
enum class TagKind { Bold, Italic, Underline, Color, Size, Link, LineBreak };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    float size = 0;
    std::string linkId;
    // Position just past the '>'.
    std::size_t end = 0;
};

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Narrowing to char loses nothing here, because readTag() passes only a run of ASCII letters.
std::string lowerAscii(std::u32string_view text)
{
    std::string result;
    for (char32_t c : text) {
        result.push_back(static_cast<char>(std::tolower(static_cast<int>(c))));
    }
    return result;
}

std::optional<float> parseSize(std::string_view text)
{
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole value must be used up, so "12px" is refused and not read as 12. The finite check
    // is needed because from_chars also parses "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// Reads one tag starting at the '<' at `start`; nullopt when the text there is not a tag this
// parser knows, with a valid value.
std::optional<Tag> readTag(std::u32string_view text, std::size_t start)
{
    std::size_t index = start + 1;
    bool closing = index < text.size() && text[index] == '/';
    if (closing) {
        ++index;
    }
    std::size_t nameStart = index;
    while (index < text.size() && isAsciiLetter(text[index])) {
        ++index;
    }
    // A name at the very end of the text cannot be a tag, and stopping here keeps the read of
    // text[index] below in range.
    if (index == nameStart || index >= text.size()) {
        return std::nullopt;
    }
    std::string name = lowerAscii(text.substr(nameStart, index - nameStart));
    std::optional<std::u32string> value;
    if (text[index] == '=') {
        ++index;
        if (index < text.size() && text[index] == '"') {
            // A quoted value runs to the next quote and may contain '>' or a line break; an
            // unquoted one stops at either.
            std::size_t closeQuote = text.find('"', index + 1);
            if (closeQuote == std::u32string_view::npos) {
                return std::nullopt;
            }
            value = std::u32string(text.substr(index + 1, closeQuote - index - 1));
            index = closeQuote + 1;
        } else {
            std::size_t valueStart = index;
            while (index < text.size() && text[index] != '>' && text[index] != '<' && text[index] != '\n') {
                ++index;
            }
            value = std::u32string(text.substr(valueStart, index - valueStart));
        }
    }
    // The '>' must follow directly, so a space after the name or value makes the whole thing plain
    // text. For a size tag with value 20 at position 0, '=' is at 5 and '>' at 8, giving an end of
    // 9.
    if (index >= text.size() || text[index] != '>') {
        return std::nullopt;
    }
    Tag tag;
    tag.closing = closing;
    tag.end = index + 1;
    if (closing && value) {
        return std::nullopt;
    }
    if (name == "b" || name == "i" || name == "u") {
        if (value) {
            return std::nullopt;
        }
        tag.kind = name == "b" ? TagKind::Bold : (name == "i" ? TagKind::Italic : TagKind::Underline);
        return tag;
    }
    if (name == "br") {
        if (value || closing) {
            return std::nullopt;
        }
        tag.kind = TagKind::LineBreak;
        return tag;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        if (closing) {
            return tag;
        }
        auto color = value ? Color::fromHtml(utf8::encode(*value)) : std::nullopt;
        if (!color) {
            return std::nullopt;
        }
        tag.color = *color;
        return tag;
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (closing) {
            return tag;
        }
        auto size = value ? parseSize(utf8::encode(*value)) : std::nullopt;
        if (!size) {
            return std::nullopt;
        }
        tag.size = *size;
        return tag;
    }
    if (name == "link") {
        tag.kind = TagKind::Link;
        if (closing) {
            return tag;
        }
        // The value must be present but may be empty, which gives a link with an empty id.
        if (!value) {
            return std::nullopt;
        }
        tag.linkId = utf8::encode(*value);
        return tag;
    }
    return std::nullopt;
}

} // namespace

// Holds the styles open at the current position and writes straight into the result it was given,
// which must outlive it.
class RichText::Parser {
public:
    explicit Parser(RichText& result)
        : m_result(result)
    {
    }

    void run(std::u32string_view text)
    {
        std::size_t index = 0;
        while (index < text.size()) {
            if (text[index] == '<') {
                if (auto tag = readTag(text, index)) {
                    apply(*tag);
                    index = tag->end;
                    continue;
                }
            }
            // Text that is not a tag advances by one character only, so what follows is examined
            // again: of two '<' in a row, the first is shown and the second can still open a tag.
            emit(text[index]);
            ++index;
        }
        // A link left open gets its end here; otherwise its range would stay empty although its
        // characters point to it.
        closeLink();
    }

private:
    void apply(const Tag& tag)
    {
        switch (tag.kind) {
        case TagKind::Bold:
            adjust(m_bold, tag.closing);
            break;
        case TagKind::Italic:
            adjust(m_italic, tag.closing);
            break;
        case TagKind::Underline:
            adjust(m_underline, tag.closing);
            break;
        case TagKind::Color:
            if (!tag.closing) {
                // Colours and sizes are stacks, so closing an inner tag brings back the outer
                // value.
                m_colors.push_back(tag.color);
            } else if (!m_colors.empty()) {
                m_colors.pop_back();
            }
            break;
        case TagKind::Size:
            if (!tag.closing) {
                m_sizes.push_back(tag.size);
            } else if (!m_sizes.empty()) {
                m_sizes.pop_back();
            }
            break;
        case TagKind::Link:
            closeLink();
            if (!tag.closing) {
                // The index is taken before the push, so it is the new link's own. The range
                // starts empty and closeLink() sets its real end.
                m_link = static_cast<int>(m_result.m_links.size());
                m_result.m_links.push_back({tag.linkId, count(), count()});
            }
            break;
        case TagKind::LineBreak:
            // A line break goes through emit(), so it takes the current styles and link and counts
            // as one character, just like a newline in the markup.
            emit('\n');
            break;
        }
    }

    // Counts depth so that nested tags of one kind work: with two bold tags open, the first
    // closing tag goes from 2 to 1 and the text stays bold. Stopping at 0 keeps a stray closing
    // tag from cancelling a later opening one.
    static void adjust(int& depth, bool closing)
    {
        if (!closing) {
            ++depth;
        } else if (depth > 0) {
            --depth;
        }
    }

    void closeLink()
    {
        if (m_link >= 0) {
            m_result.m_links[m_link].end = count();
            m_link = -1;
        }
    }

    int count() const { return static_cast<int>(m_result.m_characters.size()); }

    // Adds to both the character list and the visible text, so position n names the same code
    // point in each. Colour and size stay unset when no tag gives them, which leaves the choice to
    // the reader.
    void emit(char32_t codePoint)
    {
        Character character;
        character.codePoint = codePoint;
        character.bold = m_bold > 0;
        character.italic = m_italic > 0;
        character.underline = m_underline > 0;
        if (!m_colors.empty()) {
            character.color = m_colors.back();
        }
        if (!m_sizes.empty()) {
            character.size = m_sizes.back();
        }
        character.link = m_link;
        m_result.m_characters.push_back(character);
        utf8::append(m_result.m_visibleText, codePoint);
    }

    RichText& m_result;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    int m_link = -1;
};

RichText RichText::parse(std::string_view markup)
{
    RichText result;
    Parser parser(result);
    // The decoded text is a temporary that lives until run() returns, so the parser must not keep
    // the view.
    parser.run(utf8::decode(markup));
    return result;
}

RichText RichText::plain(std::string_view text)
{
    RichText result;
    for (char32_t codePoint : utf8::decode(text)) {
        Character character;
        character.codePoint = codePoint;
        result.m_characters.push_back(character);
        utf8::append(result.m_visibleText, codePoint);
    }
    return result;
}

std::string RichText::stripTags(std::string_view markup)
{
    return parse(markup).m_visibleText;
}

// If "a" is followed by "bc" inside a link, the range is 1 to 3: positions 1 and 2 give its id,
// while 0 and 3 give nullopt.
std::optional<std::string> RichText::linkAt(int characterIndex) const
{
    if (characterIndex < 0 || characterIndex >= characterCount()) {
        return std::nullopt;
    }
    int link = m_characters[characterIndex].link;
    if (link < 0) {
        return std::nullopt;
    }
    return m_links[link].id;
}

} // namespace engine
