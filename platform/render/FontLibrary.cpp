// Opening fonts, choosing fallback faces and measuring glyphs.
#include "platform/render/FontLibrary.h"

#include "platform/log/Log.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

// Opens fonts on demand, caches them by face, size and style, and measures glyphs in a node's
// units. FontMetrics turns a style into a pixel size and asks FontLibrary for the own face; when
// that lacks a character, fallbackFace picks an installed font and fallbackAdvance measures it.
// Face numbers link these steps: kOwnFace is the client's font, and a higher number is a
// SystemFonts index plus one. The caches live in FontLibrary, so a FontMetrics must not outlive
// the library it refers to.
const std::filesystem::path FontLibrary::kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path FontLibrary::kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

namespace {

constexpr int kMaxPixelSize = 400;
// A fallback face is chosen for a range of 2^8 characters.
constexpr int kRangeBits = 8;

// Puts the weight in the lowest bit, so regular and bold get separate entries. U+4E2D lies in
// range 0x4E, whose bold key is 0x9D.
uint64_t weighted(uint64_t key, bool bold)
{
    return key << 1U | (bold ? 1U : 0U);
}

} // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

// Pointers returned by font() earlier must not be used after this, as the cache that owns them is
// emptied. Clearing m_missing gives files that failed before another try. The choices of fallback
// faces stay, because they depend on the installed fonts and not on these two files.
void FontLibrary::setFontFiles(std::filesystem::path regular, std::filesystem::path bold)
{
    m_fonts.clear();
    m_fallbackAdvances.clear();
    m_missing.clear();
    m_regular = std::move(regular);
    m_bold = std::move(bold);
}

int FontLibrary::clampPixelSize(float size)
{
    // Infinity and NaN have no usable rounding, so they become 1 before std::lround sees them.
    // Finite sizes are rounded, then clamped: 0.3 gives 1 and 512 gives 400.
    if (!std::isfinite(size)) {
        return 1;
    }
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, bool italic)
{
    return font(kOwnFace, pixelSize, bold, italic);
}

TTF_Font* FontLibrary::font(int face, int pixelSize, bool bold, bool italic)
{
    // Clamping before the key is built lets sizes 400 and 900 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_tuple(face, pixelSize, bold, italic);
    if (auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second.get();
    }
    if (face < kOwnFace) {
        return nullptr;
    }
    int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    TTF_Font* opened = nullptr;
    if (face == kOwnFace) {
        opened = open(bold ? m_bold : m_regular, 0, pixelSize, style);
    } else {
        // Undoes the plus one that fallbackFace added: face 1 is index 0 in m_system.
        const SystemFonts::Font& fallback = m_system.font(face - 1);
        if (fallback.embolden) {
            style |= TTF_STYLE_BOLD;
        }
        opened = open(fallback.file, fallback.index, pixelSize, style);
    }
    // A failure is not cached here; open() remembers the file in m_missing and returns null
    // quickly the next time.
    if (opened != nullptr) {
        m_fonts.emplace(key, FontPtr(opened));
    }
    return opened;
}

TTF_Font* FontLibrary::open(const std::filesystem::path& file, int index, int pixelSize, int style)
{
    // The index is part of the name, so one bad face in a collection file does not block the
    // others. The size is not, so a failure at one size stops attempts at every size until
    // setFontFiles is called.
    const std::string name = file.string() + (index > 0 ? "#" + std::to_string(index) : std::string());
    if (!SdlLibraries::hasFonts() || m_missing.count(name) > 0) {
        return nullptr;
    }
    TTF_Font* opened = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    if (opened == nullptr) {
        m_missing.insert(name);
        log::error("render: cannot open the font " + name + " (" + TTF_GetError() + "); its text is drawn as boxes");
        return nullptr;
    }
    // Glyphs are measured one by one, so the drawn runs must not kern either.
    TTF_SetFontKerning(opened, 0);
    TTF_SetFontStyle(opened, style);
    return opened;
}

// Tries the face last chosen for the range, then the characters known to be uncovered, and only
// then searches the installed fonts. A character the range's face lacks starts a new search, and
// its result replaces the face for the whole range.
int FontLibrary::fallbackFace(char32_t codePoint, bool bold)
{
    const uint64_t range = weighted(codePoint >> kRangeBits, bold);
    const auto chosen = m_rangeFaces.find(range);
    if (chosen != m_rangeFaces.end() && m_system.covers(chosen->second - 1, codePoint)) {
        return chosen->second;
    }
    const uint64_t character = weighted(codePoint, bold);
    if (m_uncovered.count(character) > 0) {
        return kMissingFace;
    }
    const std::optional<int> found = m_system.find(codePoint, bold);
    if (!found) {
        m_uncovered.insert(character);
        return kMissingFace;
    }
    m_rangeFaces[range] = *found + 1;
    return *found + 1;
}

std::optional<int> FontLibrary::fallbackAdvance(int face, int pixelSize, bool bold, bool italic, char32_t codePoint)
{
    // The size must fit the 9 bits it gets in the key, which hold up to 511; the clamp to 400
    // ensures that. A larger size would spill into the face number.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // 21 bits of character, 9 of size, 2 of style, the rest face.
    const uint64_t key = (static_cast<uint64_t>(face) << 32U) | (static_cast<uint64_t>(pixelSize) << 23U)
        | (bold ? 1U << 22U : 0U) | (italic ? 1U << 21U : 0U) | (codePoint & 0x1FFFFFU);
    if (const auto known = m_fallbackAdvances.find(key); known != m_fallbackAdvances.end()) {
        return known->second;
    }
    TTF_Font* opened = font(face, pixelSize, bold, italic);
    int advance = 0;
    if (opened == nullptr || TTF_GlyphMetrics32(opened, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        // Failures are not stored, so a later call tries again.
        return std::nullopt;
    }
    m_fallbackAdvances.emplace(key, advance);
    return advance;
}

// A scale that is zero, negative, infinite or NaN becomes 1, because the measuring methods divide
// by it.
FontMetrics::FontMetrics(FontLibrary& fonts, float pixelsPerUnit)
    : m_fonts(fonts)
    , m_pixelsPerUnit(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0F)
{
}

TTF_Font* FontMetrics::fontFor(const GlyphStyle& style) const
{
    return m_fonts.font(FontLibrary::clampPixelSize(style.size * m_pixelsPerUnit), style.bold, style.italic);
}

// Measures at the pixel size and converts back: size 20 at 2 pixels per unit uses a 40-pixel font,
// and an advance of 22 pixels becomes 11 units. The returned face tells which font the width
// belongs to, so the glyph has to be drawn with that one.
GlyphMeasure FontMetrics::measure(char32_t codePoint, const GlyphStyle& style) const
{
    TTF_Font* font = fontFor(style);
    if (font == nullptr) {
        return {Text::metricWidth(codePoint, style.size, style.bold), kOwnFace};
    }
    if (TTF_GlyphIsProvided32(font, codePoint) == 0) {
        const int face = m_fonts.fallbackFace(codePoint, style.bold);
        const std::optional<int> advance = face != kMissingFace
            ? m_fonts.fallbackAdvance(face, FontLibrary::clampPixelSize(style.size * m_pixelsPerUnit), style.bold,
                  style.italic, codePoint)
            : std::nullopt;
        // Covers both a character that no installed font has and a fallback face that would not
        // open or measure. The box gets a width in proportion to the font size.
        if (!advance) {
            return {style.size * kReplacementWidth, kMissingFace};
        }
        return {static_cast<float>(*advance) / m_pixelsPerUnit, face};
    }
    int advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        return {Text::metricWidth(codePoint, style.size, style.bold), kOwnFace};
    }
    return {static_cast<float>(advance) / m_pixelsPerUnit, kOwnFace};
}

LineMetrics FontMetrics::lineMetrics(const GlyphStyle& style) const
{
    TTF_Font* font = fontFor(style);
    if (font == nullptr) {
        // Without a font the ascent is estimated from the size alone: 18 units for size 20.
        return {style.size * 0.9F, style.size * Text::kLineHeight};
    }
    return {static_cast<float>(TTF_FontAscent(font)) / m_pixelsPerUnit,
        static_cast<float>(TTF_FontLineSkip(font)) / m_pixelsPerUnit};
}

} // namespace engine::render
