// Pictures for sprite names: the packaged skin's PNG files, else drawn stand-ins.
#pragma once

#include "platform/render/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace engine::render {

class FontLibrary;

// A sprite name "a/b" is the file "<folder>/a/b.png" under the packaged files' root; names never
// leave the folder, and only PNG within the image codec's limits is decoded. A missing file
// (logged once at info level) or a broken one or one of another format (logged once as an error)
// is drawn as the stand-in its name describes (SpriteStandIn.h), at the size it is drawn.
class SpriteImages {
public:
    static constexpr std::string_view kDefaultFolder = "local_www/sprites";

    SpriteImages(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SpriteImages();
    SpriteImages(const SpriteImages&) = delete;
    SpriteImages& operator=(const SpriteImages&) = delete;

    // A packaged folder; forgets every picture loaded so far.
    void setFolder(std::string folder);

    struct Picture {
        SDL_Texture* texture = nullptr;
        bool isStandIn = false;
    };
    // The picture to draw the sprite with at about that pixel size; a null texture when even
    // a stand-in could not be made.
    Picture picture(const std::string& name, int pixelWidth, int pixelHeight);

    // Lets stand-ins not drawn for a while go.
    void endFrame();

private:
    struct StandInEntry {
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };

    SDL_Texture* image(const std::string& name);
    // The texture of a PNG file; null, with the reason, for anything else.
    TexturePtr pngTexture(const std::filesystem::path& file, std::string& reason) const;

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    std::string m_folder{kDefaultFolder};
    // Null for names without a usable file.
    std::map<std::string, TexturePtr, std::less<>> m_images;
    std::map<std::tuple<std::string, int, int>, StandInEntry> m_standIns;
    uint64_t m_frame = 0;
};

} // namespace engine::render
