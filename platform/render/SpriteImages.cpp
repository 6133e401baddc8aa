// Loading sprite files and making stand-ins.
#include "platform/render/SpriteImages.h"

#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteStandIn.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace engine::render {

namespace {

// Stand-ins are redrawn only when the drawn size changes by more than this many pixels, so a
// growing popup does not make one texture per frame.
constexpr int kStandInSizeStep = 4;
constexpr int kMaxStandInSize = 2048;
constexpr uint64_t kUnusedFramesKept = 120;

int quantised(int pixels)
{
    const int stepped = (std::max(1, pixels) + kStandInSizeStep / 2) / kStandInSizeStep * kStandInSizeStep;
    return std::clamp(stepped, kStandInSizeStep, kMaxStandInSize);
}

} // namespace

SpriteImages::SpriteImages(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_renderer(renderer)
    , m_fonts(fonts)
{
}

SpriteImages::~SpriteImages() = default;

void SpriteImages::setFolder(std::string folder)
{
    m_folder = std::move(folder);
    m_images.clear();
}

SDL_Texture* SpriteImages::image(const std::string& name)
{
    if (auto found = m_images.find(name); found != m_images.end()) {
        return found->second.get();
    }
    TexturePtr texture;
    const std::string packaged = m_folder + "/" + name + ".png";
    const std::optional<std::filesystem::path> file = Services::current().packagedFiles().resolve(packaged);
    std::error_code error;
    if (!file) {
        log::error("sprite \"" + name + "\": refused as a file name; drawn as a stand-in");
    } else if (!std::filesystem::is_regular_file(*file, error)) {
        log::info("sprite \"" + name + "\": no image " + packaged + "; drawn as a stand-in");
    } else {
        SurfacePtr surface(IMG_Load(file->c_str()));
        texture.reset(surface ? SDL_CreateTextureFromSurface(m_renderer, surface.get()) : nullptr);
        if (!texture) {
            log::error("sprite \"" + name + "\": cannot read " + packaged + " (" + IMG_GetError() + "); drawn as a stand-in");
        }
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* raw = texture.get();
    m_images.emplace(name, std::move(texture));
    return raw;
}

SpriteImages::Picture SpriteImages::picture(const std::string& name, int pixelWidth, int pixelHeight)
{
    if (SDL_Texture* loaded = image(name)) {
        return {loaded, false};
    }
    const auto key = std::make_tuple(name, quantised(pixelWidth), quantised(pixelHeight));
    auto found = m_standIns.find(key);
    if (found == m_standIns.end()) {
        StandInEntry entry;
        entry.texture = drawStandIn(m_renderer, m_fonts, classifyStandIn(name), std::get<1>(key), std::get<2>(key));
        found = m_standIns.emplace(key, std::move(entry)).first;
    }
    found->second.lastUsed = m_frame;
    return {found->second.texture.get(), true};
}

void SpriteImages::endFrame()
{
    ++m_frame;
    std::erase_if(m_standIns, [this](const auto& entry) { return entry.second.lastUsed + kUnusedFramesKept < m_frame; });
}

} // namespace engine::render
