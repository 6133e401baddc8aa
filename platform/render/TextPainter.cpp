// Text drawing.
#include "platform/render/TextPainter.h"

#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"
#include "platform/render/Signature.h"
#include "platform/scene/Node.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Draws labels and input fields in two steps: the text is laid out into runs, then each run is
// painted as a tinted texture, or as boxes when it has no glyphs. Both draw methods fetch their
// layout through layoutFor and hand it to drawRuns, which gets its textures from runTexture.
// Layouts are cached per component and textures per run; both are stamped with the frame counter.
// endFrame advances that counter and evicts old entries, so it has to run once per frame, after
// the drawing.
constexpr uint64_t kUnusedFramesKept = 120;
// The most characters of a text a log line quotes.
constexpr std::size_t kLoggedCharacters = 80;
// The default size of an input field's text, in parts of the field's height.
constexpr float kFieldFontShare = 0.6F;

// One hollow box per character, where the glyph would stand.
void drawReplacementMarks(Painter& painter, const LaidOutRun& run, const Affine& toScreen, float left, float baseline, Color colour)
{
    const float size = run.style.size;
    const float advance = size * kReplacementWidth;
    // Strokes are 7% of the font size but at least one screen pixel, so small boxes stay visible:
    // size 20 at scale 2 gives max(0.5, 1.4) = 1.4 units, size 5 at scale 1 gives 1. The scale
    // must be above zero, which drawRuns checks first.
    const float stroke = std::max(1.0F / toScreen.uniformScale(), size * 0.07F);
    const float top = baseline + size * 0.7F;
    float x = left;
    for ([[maybe_unused]] char32_t codePoint : utf8::decode(run.text)) {
        const float boxLeft = x + advance * 0.12F;
        const float boxRight = x + advance * 0.88F;
        painter.fillQuad(mapRect(toScreen, boxLeft, top, boxRight, top - stroke), colour);
        painter.fillQuad(mapRect(toScreen, boxLeft, baseline + stroke, boxRight, baseline), colour);
        painter.fillQuad(mapRect(toScreen, boxLeft, top, boxLeft + stroke, baseline), colour);
        painter.fillQuad(mapRect(toScreen, boxRight - stroke, top, boxRight, baseline), colour);
        x += advance;
    }
}

// The top left corner relative to the pivot, with y up: a 200 by 50 rectangle with its pivot at
// (0.5, 0.5) gives (-100, 25).
Vec2 rectTopLeft(const RectTransform& rect)
{
    return {-rect.pivot.x * rect.size.x, (1.0F - rect.pivot.y) * rect.size.y};
}

uint64_t settingsSignature(const TextLayoutSettings& settings, float pixelsPerUnit, uint64_t contentSignature)
{
    Signature signature;
    signature.add(contentSignature);
    settings.sign(signature);
    // Glyph sizes are whole pixels, so layouts drawn at nearby scales are the same.
    signature.add(std::lround(pixelsPerUnit * 256));
    return signature.value();
}

} // namespace

// The renderer and the font library are kept but not owned, so both must outlive the painter; the
// cached textures belong to that renderer.
TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_renderer(renderer)
    , m_fonts(fonts)
{
}

TextPainter::~TextPainter() = default;

// One layout is kept per owner, and a changed text, setting or scale replaces it in place. The
// returned reference holds until the owner's next rebuild or until endFrame evicts the entry.
const TextLayoutResult& TextPainter::layoutFor(uint64_t owner, const RichText& content,
    const TextLayoutSettings& settings, const FontMetrics& metrics, uint64_t contentSignature)
{
    const uint64_t signature = settingsSignature(settings, metrics.pixelsPerUnit(), contentSignature);
    CachedLayout& cached = m_layouts[owner];
    // A lastUsed of 0 marks an entry just created by the lookup, whatever its signature. Stored
    // stamps are m_frame + 1, so a used entry never has 0, even in the first frame.
    if (cached.signature != signature || cached.lastUsed == 0) {
        cached.layout = layoutText(content, settings, metrics);
        cached.signature = signature;
        reportMissing(cached.layout, content);
    }
    cached.lastUsed = m_frame + 1;
    return cached.layout;
}

void TextPainter::reportMissing(const TextLayoutResult& layout, const RichText& content)
{
    for (const LaidOutRun& run : layout.runs) {
        if (run.face != kMissingFace) {
            continue;
        }
        for (char32_t codePoint : utf8::decode(run.text)) {
            // The set outlives the layouts, so a character is reported once per painter, even when
            // its layout is rebuilt or it turns up in another text.
            if (!m_reported.insert(codePoint).second) {
                continue;
            }
            m_missingGlyphs.push_back({codePoint, content.visibleText()});
            // Cutting the decoded characters rather than the bytes keeps a multi-byte character
            // whole. A text of 100 characters is quoted as its first 80 and an ellipsis; the
            // stored entry keeps the full text.
            std::u32string quoted = utf8::decode(content.visibleText());
            if (quoted.size() > kLoggedCharacters) {
                quoted.resize(kLoggedCharacters);
                quoted.push_back(kEllipsis);
            }
            log::warn("render: no installed font has " + utf8::codePointName(codePoint) + " \"" + utf8::encode(std::u32string(1, codePoint))
                + "\" of the text \"" + utf8::encode(quoted) + "\"; it is drawn as a replacement mark");
        }
    }
}

// Returns null when the run could not be rendered. The failure is cached as an entry without a
// texture, so it is not tried again until that entry is evicted.
const TextPainter::RunTexture* TextPainter::runTexture(const std::string& text, int face, int pixelSize, bool bold, bool italic)
{
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "") + (italic ? "i" : "") + std::to_string(face) + '\x1f' + text;
    auto found = m_runs.find(key);
    if (found == m_runs.end()) {
        RunTexture run;
        if (TTF_Font* font = m_fonts.font(face, pixelSize, bold, italic)) {
            // Rendered in white because the colour is given when the quad is drawn; one texture
            // then serves a run in whatever colour or alpha it appears.
            SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (surface) {
                run.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
                run.width = surface->w;
                run.height = surface->h;
                run.ascent = TTF_FontAscent(font);
            }
        }
        found = m_runs.emplace(std::move(key), std::move(run)).first;
    }
    found->second.lastUsed = m_frame;
    return found->second.texture ? &found->second : nullptr;
}

void TextPainter::drawRuns(Painter& painter, const TextLayoutResult& layout, const Affine& toScreen, Vec2 topLeft,
    Color baseColor, float alpha)
{
    const float pixelsPerUnit = toScreen.uniformScale();
    // Written as a negated comparison so that a NaN scale is turned away along with zero and
    // negative ones; the scale is a divisor below.
    if (!(pixelsPerUnit > 0)) {
        return;
    }
    const FontMetrics metrics(m_fonts, pixelsPerUnit);
    for (const LaidOutRun& run : layout.runs) {
        Color colour = run.color.value_or(baseColor);
        colour.a *= alpha;
        // Skipped before the texture lookup, so an invisible run costs no rendering.
        if (colour.a <= 0) {
            continue;
        }
        const float left = topLeft.x + run.x;
        // Layout offsets grow downwards while y points up, hence the subtraction: with the top at
        // 25, a line top of 20 and an ascent of 16, the baseline is at 25 - 36 = -11.
        const float baseline = topLeft.y - (run.lineTop + run.lineAscent);
        const int pixelSize = FontLibrary::clampPixelSize(run.style.size * pixelsPerUnit);
        if (run.face == kMissingFace) {
            drawReplacementMarks(painter, run, toScreen, left, baseline, colour);
        } else if (const RunTexture* texture = runTexture(run.text, run.face, pixelSize, run.style.bold, run.style.italic)) {
            // Texture measures are in pixels and are divided by the scale to get node units: an
            // ascent of 32 pixels at scale 2 puts the top 16 units above the baseline.
            const float top = baseline + static_cast<float>(texture->ascent) / pixelsPerUnit;
            painter.textureQuad(texture->texture.get(),
                mapRect(toScreen, left, top, left + static_cast<float>(texture->width) / pixelsPerUnit,
                    top - static_cast<float>(texture->height) / pixelsPerUnit),
                UvRect{}, colour);
        } else if (m_fonts.font(pixelSize, run.style.bold, run.style.italic) == nullptr) {
            // No font: one box per visible character, where the glyph would stand.
            float x = left;
            for (char32_t codePoint : utf8::decode(run.text)) {
                const float advance = metrics.advance(codePoint, run.style);
                // A space gets no box but still moves x on, so the gaps between words remain.
                if (codePoint != ' ') {
                    painter.fillQuad(mapRect(toScreen, x + advance * 0.1F, baseline + run.style.size * 0.6F,
                                         x + advance * 0.9F, baseline),
                        colour);
                }
                x += advance;
            }
        }
        // Stands outside the branches above, so an underline is drawn for replacement marks and
        // boxes too.
        if (run.underline) {
            const float thickness = std::max(1.0F / pixelsPerUnit, run.style.size * 0.06F);
            const float y = baseline - run.style.size * 0.12F;
            painter.fillQuad(mapRect(toScreen, left, y, left + run.width, y - thickness), colour);
        }
    }
}

void TextPainter::drawText(Painter& painter, const Text& text, const Affine& toScreen, float alpha)
{
    const float pixelsPerUnit = toScreen.uniformScale();
    if (text.node() == nullptr || text.text().empty() || !(pixelsPerUnit > 0)) {
        return;
    }
    const RectTransform& rect = text.node()->transform();
    const FontMetrics metrics(m_fonts, pixelsPerUnit);
    Signature content;
    content.add(std::string_view(text.text()));
    // The rich text flag is signed with the string, so switching it rebuilds the layout even when
    // the characters stay the same.
    content.add(text.richText());
    const TextLayoutResult& layout = layoutFor(text.componentId(), text.content(),
        TextLayoutSettings::of(text, rect.size), metrics, content.value());
    drawRuns(painter, layout, toScreen, rectTopLeft(rect), text.color(), alpha);
}

void TextPainter::drawInputField(Painter& painter, const InputField& field, const Affine& toScreen, float alpha, bool showCaret)
{
    const float pixelsPerUnit = toScreen.uniformScale();
    if (field.node() == nullptr || !(pixelsPerUnit > 0)) {
        return;
    }
    const RectTransform& rect = field.node()->transform();
    const float padding = rect.size.y * InputField::kTextPaddingShare;
    TextLayoutSettings settings;
    // The padding is taken off both sides, and the width stops at zero when a field is narrower
    // than its two paddings.
    settings.size = {std::max(0.0F, rect.size.x - 2 * padding), rect.size.y};
    // A font size of zero or less selects the default: a field 40 units high gets 24.
    settings.fontSize = field.fontSize() > 0 ? field.fontSize() : rect.size.y * kFieldFontShare;
    settings.alignment = field.lineType() == LineType::MultiLine ? TextAlignment::UpperLeft : TextAlignment::MiddleLeft;
    const std::string shown = field.displayText();
    const RichText content = RichText::plain(shown);
    const FontMetrics metrics(m_fonts, pixelsPerUnit);
    Signature signature;
    signature.add(std::string_view(shown));
    const TextLayoutResult& layout = layoutFor(field.componentId(), content, settings, metrics, signature.value());
    const Vec2 topLeft = rectTopLeft(rect) + Vec2{padding, 0};
    drawRuns(painter, layout, toScreen, topLeft, field.textColor(), alpha);
    if (!showCaret || !field.isFocused()) {
        return;
    }
    // The caret stands after the characters before it on its line.
    const GlyphStyle style{settings.fontSize, false, false};
    const LineMetrics line = metrics.lineMetrics(style);
    const std::u32string characters = utf8::decode(shown);
    // The position is limited to the shown characters: in a text of three, 9 becomes 3 and -1
    // becomes 0. This keeps the loop below inside the string.
    const auto caret = static_cast<std::size_t>(std::clamp(field.caretPosition(), 0, static_cast<int>(characters.size())));
    float x = 0;
    int lineIndex = 0;
    for (std::size_t index = 0; index < caret; ++index) {
        if (characters[index] == '\n') {
            x = 0;
            ++lineIndex;
        } else if (!utf8::isInvisible(characters[index])) {
            x += metrics.advance(characters[index], style);
        }
    }
    // Taking at least one line height keeps the caret centred in an empty field: height 40 and
    // line height 20 give an offset of 10.
    const float blockTop = settings.alignment == TextAlignment::MiddleLeft
        ? (rect.size.y - std::max(layout.height, line.height)) / 2
        : 0.0F;
    const float top = topLeft.y - blockTop - static_cast<float>(lineIndex) * line.height;
    const float width = std::max(1.5F / pixelsPerUnit, settings.fontSize * 0.06F);
    Color colour = field.textColor();
    colour.a *= alpha;
    painter.fillQuad(mapRect(toScreen, topLeft.x + x, top, topLeft.x + x + width, top - line.height), colour);
}

void TextPainter::endFrame()
{
    ++m_frame;
    // A run last drawn in frame 10 goes when the counter reaches 131, since 10 + 120 < 131.
    // Layouts carry a stamp one higher and last one frame longer.
    std::erase_if(m_runs, [this](const auto& entry) { return entry.second.lastUsed + kUnusedFramesKept < m_frame; });
    std::erase_if(m_layouts, [this](const auto& entry) { return entry.second.lastUsed + kUnusedFramesKept < m_frame; });
}

} // namespace engine::render
