// Loading sprite files and making stand-ins.
#include "platform/render/SpriteImages.h"

#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/image/ImageCodec.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteStandIn.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine::render {

namespace {

// Stand-ins are redrawn only when the drawn size changes by more than this many pixels, so a
// growing popup does not make one texture per frame.
constexpr int kStandInSizeStep = 4;
constexpr int kMaxStandInSize = 2048;
constexpr uint64_t kUnusedFramesKept = 120;

// Rounds to the nearest multiple of the step, halves upwards: 5 gives 4, 6 gives 8. Zero and
// negative sizes count as 1, round to 0 and are raised to 4.
int quantised(int pixels)
{
    const int stepped = (std::max(1, pixels) + kStandInSizeStep / 2) / kStandInSizeStep * kStandInSizeStep;
    return std::clamp(stepped, kStandInSizeStep, kMaxStandInSize);
}

} // namespace

TexturePtr SpriteImages::pngTexture(const std::filesystem::path& file, std::string& reason) const
{
    // Only PNG is decoded, and only after its header's size has passed the codec's limits: a
    // decoder that sniffs the format would take the pixel memory a few bytes of another format
    // claim before it finds the file short.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > ImageCodec::kMaxInputBytes) {
        reason = error ? error.message() : "file too large";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        reason = "cannot read the file";
        return nullptr;
    }
    std::optional<ImageCodec::Pixels> pixels = ImageCodec::decode(bytes, ImageCodec::Formats::Png, &reason);
    if (!pixels) {
        return nullptr;
    }
    const int width = static_cast<int>(pixels->width);
    const int height = static_cast<int>(pixels->height);
    // The surface borrows the decoded pixels instead of copying them, so `pixels` has to outlive
    // it; being declared earlier, it is destroyed later. The texture gets its own copy.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels->rgba.data(), width, height, 32, width * 4,
        SDL_PIXELFORMAT_RGBA32));
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(m_renderer, surface.get()) : nullptr);
    if (!texture) {
        // Reached for a failed surface as well as a failed texture; SDL's last error describes
        // either.
        reason = SDL_GetError();
    }
    return texture;
}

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
    // A null entry is a remembered failure: returning it here keeps the disk from being searched
    // and the log from being written again for that name.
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
        std::string reason;
        texture = pngTexture(*file, reason);
        if (!texture) {
            log::error("sprite \"" + name + "\": cannot read " + packaged + " (" + reason + "); drawn as a stand-in");
        }
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    // Taken before the move, which leaves `texture` empty.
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
        // Drawn at the rounded size from the key, not the requested one, so that nearby sizes can
        // share the texture.
        entry.texture = drawStandIn(m_renderer, m_fonts, classifyStandIn(name), std::get<1>(key), std::get<2>(key));
        // A null texture from a failed drawing is stored too, so the attempt is not repeated while
        // the entry stays in use.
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
