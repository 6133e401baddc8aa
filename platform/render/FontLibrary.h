// TrueType fonts by face, weight, slant and pixel size, and glyph metrics measured with them.
#pragma once

#include "platform/render/SdlHandles.h"
#include "platform/render/SystemFonts.h"
#include "platform/render/TextLayout.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace engine::render {

// The client's own regular and bold faces come from files; italic is the face slanted by SDL_ttf.
// A face whose file cannot be opened is logged once and the text that needs it is drawn as boxes.
// A character the own face lacks is drawn with a fallback face: an installed font that has it
// (SystemFonts), chosen once per range of 256 characters and weight and kept while it covers the
// characters asked for, so drawing a frame looks no font up.
class FontLibrary {
public:
    // The DejaVu Sans faces of Debian's fonts-dejavu-core.
    static const std::filesystem::path kDefaultRegular;
    static const std::filesystem::path kDefaultBold;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Forgets every opened font.
    void setFontFiles(std::filesystem::path regular, std::filesystem::path bold);

    // The own face; null when it is missing. Sizes are clamped to 1..400 pixels.
    TTF_Font* font(int pixelSize, bool bold, bool italic);
    // A face by number (kOwnFace or a fallback face); null when it cannot be opened.
    TTF_Font* font(int face, int pixelSize, bool bold, bool italic);

    // The face that draws a character the own face lacks; kMissingFace when no installed font
    // has it.
    int fallbackFace(char32_t codePoint, bool bold);
    // A fallback face's advance of the character in pixels; nullopt when the face cannot be
    // opened. Kept once measured: SDL_ttf keeps only 256 glyphs a font, too few for Chinese text,
    // and loading one again reads the font file.
    std::optional<int> fallbackAdvance(int face, int pixelSize, bool bold, bool italic, char32_t codePoint);

    static int clampPixelSize(float size);

private:
    TTF_Font* open(const std::filesystem::path& file, int index, int pixelSize, int style);

    SdlLibraries m_libraries;
    std::filesystem::path m_regular = kDefaultRegular;
    std::filesystem::path m_bold = kDefaultBold;
    std::map<std::tuple<int, int, bool, bool>, FontPtr> m_fonts;
    std::set<std::string> m_missing;
    SystemFonts m_system;
    // By range and weight, the face chosen last.
    std::unordered_map<uint64_t, int> m_rangeFaces;
    // Characters (and weight) no installed font has.
    std::unordered_set<uint64_t> m_uncovered;
    std::unordered_map<uint64_t, int> m_fallbackAdvances;
};

// Glyph metrics in a node's own units: measured with the font that draws the glyph at the pixel
// size the node is drawn at, then divided by the pixels one unit covers. Without the own font it
// falls back to the headless metric of Text, so the stand-in boxes take the room the text would.
class FontMetrics : public GlyphMetrics {
public:
    FontMetrics(FontLibrary& fonts, float pixelsPerUnit);

    GlyphMeasure measure(char32_t codePoint, const GlyphStyle& style) const override;
    LineMetrics lineMetrics(const GlyphStyle& style) const override;
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    TTF_Font* fontFor(const GlyphStyle& style) const;

    FontLibrary& m_fonts;
    float m_pixelsPerUnit;
};

} // namespace engine::render
