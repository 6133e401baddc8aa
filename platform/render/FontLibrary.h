// TrueType fonts by weight, slant and pixel size, and glyph metrics measured with them.
#pragma once

#include "platform/render/SdlHandles.h"
#include "platform/render/TextLayout.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine::render {

// Regular and bold faces come from files; italic is the face slanted by SDL_ttf. A face whose file
// cannot be opened is logged once and the text that needs it is drawn as boxes.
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

    // Null when the face is missing. Sizes are clamped to 1..400 pixels.
    TTF_Font* font(int pixelSize, bool bold, bool italic);

    static int clampPixelSize(float size);

private:
    SdlLibraries m_libraries;
    std::filesystem::path m_regular = kDefaultRegular;
    std::filesystem::path m_bold = kDefaultBold;
    std::map<std::tuple<int, bool, bool>, FontPtr> m_fonts;
    std::set<std::string> m_missing;
};

// Glyph metrics in a node's own units: measured with the font at the pixel size the node is drawn
// at, then divided by the pixels one unit covers. Without a font it falls back to the headless
// metric of Text, so the stand-in boxes take the room the text would.
class FontMetrics : public GlyphMetrics {
public:
    FontMetrics(FontLibrary& fonts, float pixelsPerUnit);

    float advance(char32_t codePoint, const GlyphStyle& style) const override;
    LineMetrics lineMetrics(const GlyphStyle& style) const override;
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    TTF_Font* fontFor(const GlyphStyle& style) const;

    FontLibrary& m_fonts;
    float m_pixelsPerUnit;
};

} // namespace engine::render
