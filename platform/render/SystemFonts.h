// The system's installed fonts, found through fontconfig, for characters the client's own font
// does not have.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

// Each font found is kept with the characters it covers, so asking whether it has another
// character needs no look-up. Look-ups ask fontconfig for sans-serif fonts of the weight wanted,
// in the order the system's configuration prefers, and take the first that has the character.
class SystemFonts {
public:
    struct Font {
        std::filesystem::path file;
        // The face within a font collection (.ttc).
        int index = 0;
        std::string family;
        // A regular face standing in for a bold one: SDL_ttf thickens its strokes.
        bool embolden = false;
    };

    SystemFonts();
    ~SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    // The number of a font that has the character, one found before when it fits; nullopt when
    // no installed font has it or fontconfig cannot start (logged once).
    std::optional<int> find(char32_t codePoint, bool bold);
    bool covers(int font, char32_t codePoint) const;
    const Font& font(int font) const;

private:
    struct Found;
    std::vector<Found> m_found;
    bool m_started = false;
    bool m_failed = false;
    // Fontconfig is started by the first holder that looks a font up and ended with the last one,
    // so it keeps nothing after the renderers that used it; main thread only.
    static int s_users;
};

} // namespace engine::render
