// Reading back, comparing and writing drawn pixels.
#include "platform/render/RenderTarget.h"

#include "platform/log/Log.h"
#include "platform/render/SdlHandles.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace engine::render {

// Keeps a copy of drawn pixels, compares them, and moves them between a renderer, memory and PNG
// files. The constructor sets the rule the other methods build on: the pixel count equals width
// times height, and a mismatch or a size of zero or less gives an empty buffer. Rows are packed
// without padding, so loadPng() and readPixels() must deliver them that way. Failures come back as
// an empty buffer, false or nullopt.
PixelBuffer::PixelBuffer(int width, int height, std::vector<uint32_t> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
    if (m_width <= 0 || m_height <= 0 || m_pixels.size() != static_cast<std::size_t>(m_width) * m_height) {
        m_width = 0;
        m_height = 0;
        m_pixels.clear();
    }
}

uint32_t PixelBuffer::rawPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    // The cast comes first so that the product is worked out in size_t rather than int.
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

Color PixelBuffer::pixel(int x, int y) const
{
    const uint32_t value = rawPixel(x, y);
    // The casts keep the low byte of each shift: 0xFF336699 gives red 0x33, green 0x66, blue 0x99
    // and alpha 0xFF.
    return Color::fromBytes(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
        static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24));
}

bool PixelBuffer::isBlank() const
{
    // If no two neighbours differ, all pixels are equal. One pixel or none makes no pair, so both
    // count as blank.
    return std::adjacent_find(m_pixels.begin(), m_pixels.end(), std::not_equal_to<>()) == m_pixels.end();
}

bool PixelBuffer::savePng(const std::filesystem::path& file) const
{
    if (isEmpty()) {
        log::error("screenshot: nothing drawn to write to " + file.string());
        return false;
    }
    // SDL reads the buffer in place; it is not changed.
    SurfacePtr argb(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(m_pixels.data()), m_width, m_height, 32,
        m_width * 4, SDL_PIXELFORMAT_ARGB8888));
    // The conversion drops alpha and copies the pixels into a surface of its own, while `argb`
    // still points into m_pixels.
    SurfacePtr rgb(argb ? SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
        log::error("screenshot: cannot write " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<PixelBuffer> PixelBuffer::loadPng(const std::filesystem::path& file)
{
    SurfacePtr loaded(IMG_Load(file.c_str()));
    SurfacePtr argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb) {
        log::error("image: cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    std::vector<uint32_t> pixels(static_cast<std::size_t>(argb->w) * argb->h);
    for (int row = 0; row < argb->h; ++row) {
        // SDL may pad its rows, so the source advances by pitch, which is in bytes; the
        // destination rows follow each other directly.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        std::copy(source, source + argb->w, pixels.begin() + static_cast<std::ptrdiff_t>(row) * argb->w);
    }
    return PixelBuffer(argb->w, argb->h, std::move(pixels));
}

PixelBuffer RenderTarget::readPixels() const
{
    const SDL_Point extent = size();
    if (renderer() == nullptr || extent.x <= 0 || extent.y <= 0) {
        return {};
    }
    std::vector<uint32_t> pixels(static_cast<std::size_t>(extent.x) * extent.y);
    SDL_RenderFlush(renderer());
    // A pitch of four bytes per pixel makes SDL write unpadded rows, which is the layout
    // PixelBuffer expects.
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), extent.x * 4) != 0) {
        log::error(std::string("render: cannot read the drawn pixels: ") + SDL_GetError());
        return {};
    }
    return PixelBuffer(extent.x, extent.y, std::move(pixels));
}

} // namespace engine::render
