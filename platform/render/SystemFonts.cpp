// Font look-ups through fontconfig.
#include "platform/render/SystemFonts.h"

#include "platform/log/Log.h"
#include "platform/ui/Utf8.h"

#include <fontconfig/fontconfig.h>


namespace engine::render {

namespace {

// Finds an installed font for a character and remembers it with its character set. find tries the
// remembered fonts first, starts fontconfig on the first miss, then walks a sorted candidate list
// and keeps the first usable font. The number it returns is an index into m_found, which only
// grows until the destructor, so covers and font accept it at any later time.
struct FontconfigDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcCharSet* characters) const { FcCharSetDestroy(characters); }
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

using PatternPtr = std::unique_ptr<FcPattern, FontconfigDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, FontconfigDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontconfigDeleter>;

// The sans-serif fonts of that weight for the character, best first, and only those that add
// characters to the ones before them.
FontSetPtr candidates(char32_t codePoint, bool bold)
{
    PatternPtr pattern(FcPatternCreate());
    CharSetPtr wanted(FcCharSetCreate());
    if (!pattern || !wanted) {
        return nullptr;
    }
    // The set steers the sort towards fonts with the character but does not promise it, so find
    // checks each candidate again.
    FcCharSetAddChar(wanted.get(), codePoint);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontSort expects both substitutions to have run: the configuration's rules first, then
    // defaults for what they left unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return FontSetPtr(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
}

} // namespace

struct SystemFonts::Found {
    Font font;
    // The weight asked for, not the face's own: a regular face taken for bold text is stored with
    // true here.
    bool bold = false;
    CharSetPtr characters;
};

int SystemFonts::s_users = 0;

SystemFonts::SystemFonts() = default;

SystemFonts::~SystemFonts()
{
    // The fonts found hold parts of fontconfig's cache; they go before the library does.
    m_found.clear();
    // Only objects whose FcInit succeeded were counted, so one that never looked a font up must
    // not lower the count.
    if (m_started && --s_users == 0) {
        FcFini();
    }
}

std::optional<int> SystemFonts::find(char32_t codePoint, bool bold)
{
    for (std::size_t index = 0; index < m_found.size(); ++index) {
        if (m_found[index].bold == bold && FcCharSetHasChar(m_found[index].characters.get(), codePoint)) {
            return static_cast<int>(index);
        }
    }
    // A failed start is final for this object, which keeps the error to one log line.
    if (m_failed) {
        return std::nullopt;
    }
    if (!m_started) {
        if (FcInit() != FcTrue) {
            m_failed = true;
            log::error("render: fontconfig cannot start; characters the client's font lacks are drawn as replacement marks");
            return std::nullopt;
        }
        m_started = true;
        ++s_users;
    }
    const FontSetPtr fonts = candidates(codePoint, bold);
    for (int candidate = 0; fonts && candidate < fonts->nfont; ++candidate) {
        FcPattern* pattern = fonts->fonts[candidate];
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        FcBool outline = FcFalse;
        // Bitmap fonts are passed over; a font that does not say whether it has outlines is
        // accepted.
        if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch
            || FcCharSetHasChar(characters, codePoint) != FcTrue
            || FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch
            || (FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline) == FcResultMatch && outline != FcTrue)) {
            continue;
        }
        Found found;
        found.bold = bold;
        found.font.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(pattern, FC_INDEX, 0, &found.font.index);
        FcChar8* family = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch) {
            found.font.family = reinterpret_cast<const char*>(family);
        }
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
        // A face without a stated weight counts as regular, so it is thickened for bold text; a
        // demi-bold one is left as it is.
        found.font.embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
        // The pattern owns its character set and goes with the candidate list on return, so the
        // entry needs a hold of its own.
        found.characters.reset(FcCharSetCopy(characters));
        log::info("render: " + utf8::codePointName(codePoint) + " and the characters beside it are drawn with "
            + found.font.family + (bold ? " (bold)" : "") + " from " + found.font.file.string());
        m_found.push_back(std::move(found));
        return static_cast<int>(m_found.size() - 1);
    }
    return std::nullopt;
}

bool SystemFonts::covers(int font, char32_t codePoint) const
{
    // A number that find did not return, negative ones included, makes at() throw.
    return FcCharSetHasChar(m_found.at(static_cast<std::size_t>(font)).characters.get(), codePoint) == FcTrue;
}

const SystemFonts::Font& SystemFonts::font(int font) const
{
    // The reference points into m_found, so a later find that adds a font can invalidate it; the
    // number stays good.
    return m_found.at(static_cast<std::size_t>(font)).font;
}

} // namespace engine::render
