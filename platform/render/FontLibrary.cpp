// Opening fonts and measuring glyphs.
#include "platform/render/FontLibrary.h"

#include "platform/log/Log.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

const std::filesystem::path FontLibrary::kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path FontLibrary::kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

namespace {

constexpr int kMaxPixelSize = 400;

} // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

void FontLibrary::setFontFiles(std::filesystem::path regular, std::filesystem::path bold)
{
    m_fonts.clear();
    m_missing.clear();
    m_regular = std::move(regular);
    m_bold = std::move(bold);
}

int FontLibrary::clampPixelSize(float size)
{
    if (!std::isfinite(size)) {
        return 1;
    }
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, bool italic)
{
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second.get();
    }
    const std::filesystem::path& file = bold ? m_bold : m_regular;
    if (!SdlLibraries::hasFonts() || m_missing.count(file.string()) > 0) {
        return nullptr;
    }
    FontPtr opened(TTF_OpenFont(file.c_str(), pixelSize));
    if (!opened) {
        m_missing.insert(file.string());
        log::error("render: cannot open the font " + file.string() + " (" + TTF_GetError() + "); its text is drawn as boxes");
        return nullptr;
    }
    // Glyphs are measured one by one, so the drawn runs must not kern either.
    TTF_SetFontKerning(opened.get(), 0);
    if (italic) {
        TTF_SetFontStyle(opened.get(), TTF_STYLE_ITALIC);
    }
    TTF_Font* raw = opened.get();
    m_fonts.emplace(key, std::move(opened));
    return raw;
}

FontMetrics::FontMetrics(FontLibrary& fonts, float pixelsPerUnit)
    : m_fonts(fonts)
    , m_pixelsPerUnit(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0F)
{
}

TTF_Font* FontMetrics::fontFor(const GlyphStyle& style) const
{
    return m_fonts.font(FontLibrary::clampPixelSize(style.size * m_pixelsPerUnit), style.bold, style.italic);
}

float FontMetrics::advance(char32_t codePoint, const GlyphStyle& style) const
{
    int advance = 0;
    TTF_Font* font = fontFor(style);
    if (font == nullptr || TTF_GlyphMetrics32(font, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        const float width = Text::kCharacterWidth * style.size;
        return style.bold ? width * Text::kBoldWidening : width;
    }
    return static_cast<float>(advance) / m_pixelsPerUnit;
}

LineMetrics FontMetrics::lineMetrics(const GlyphStyle& style) const
{
    TTF_Font* font = fontFor(style);
    if (font == nullptr) {
        return {style.size * 0.9F, style.size * Text::kLineHeight};
    }
    return {static_cast<float>(TTF_FontAscent(font)) / m_pixelsPerUnit,
        static_cast<float>(TTF_FontLineSkip(font)) / m_pixelsPerUnit};
}

} // namespace engine::render
