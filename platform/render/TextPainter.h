// Drawing labels and input fields with TrueType text, with their layouts and glyph runs cached.
// A character no installed font has is drawn as a replacement mark (a hollow box) and reported:
// logged once with the text it stood in, and kept in missingGlyphs().
#pragma once

#include "platform/render/Affine.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextLayout.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class InputField;
class Text;
struct RectTransform;
} // namespace engine

namespace engine::render {

class FontLibrary;
class FontMetrics;
class Painter;

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // `toScreen` maps the node's own space (y up, origin at its pivot) to screen pixels.
    void drawText(Painter& painter, const Text& text, const Affine& toScreen, float alpha);
    // The field's text as shown (masked for passwords), left-aligned in its rectangle, with
    // the caret when `showCaret` is set.
    void drawInputField(Painter& painter, const InputField& field, const Affine& toScreen, float alpha, bool showCaret);

    // Lets layouts and runs not drawn for a while go.
    void endFrame();

    struct MissingGlyph {
        char32_t codePoint = 0;
        // The visible text of the first label or field it was drawn in.
        std::string text;
    };
    // Every character drawn as a replacement mark so far, each once.
    const std::vector<MissingGlyph>& missingGlyphs() const { return m_missingGlyphs; }

private:
    struct RunTexture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int ascent = 0;
        uint64_t lastUsed = 0;
    };
    struct CachedLayout {
        uint64_t signature = 0;
        TextLayoutResult layout;
        uint64_t lastUsed = 0;
    };

    const TextLayoutResult& layoutFor(uint64_t owner, const RichText& content, const TextLayoutSettings& settings,
        const FontMetrics& metrics, uint64_t contentSignature);
    void reportMissing(const TextLayoutResult& layout, const RichText& content);
    void drawRuns(Painter& painter, const TextLayoutResult& layout, const Affine& toScreen, Vec2 topLeft,
        Color baseColor, float alpha);
    const RunTexture* runTexture(const std::string& text, int face, int pixelSize, bool bold, bool italic);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    std::unordered_map<uint64_t, CachedLayout> m_layouts;
    std::unordered_map<std::string, RunTexture> m_runs;
    uint64_t m_frame = 0;
    std::vector<MissingGlyph> m_missingGlyphs;
    std::unordered_set<char32_t> m_reported;
};

} // namespace engine::render
