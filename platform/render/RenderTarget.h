// Where frames are drawn: an SDL renderer of a known pixel size whose pixels can be read back.
#pragma once

#include "platform/ui/Color.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::render {

// A copy of drawn pixels, rows from the top, each pixel 0xAARRGGBB.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, std::vector<uint32_t> pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }
    // Transparent black outside the buffer.
    Color pixel(int x, int y) const;
    uint32_t rawPixel(int x, int y) const;
    // True when every pixel has the same value (an empty buffer is blank too).
    bool isBlank() const;
    // Writes a PNG without an alpha channel; false, logged, when it cannot be written.
    bool savePng(const std::filesystem::path& file) const;
    // Reads a PNG; nullopt, logged, when the file is missing or broken.
    static std::optional<PixelBuffer> loadPng(const std::filesystem::path& file);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    virtual SDL_Renderer* renderer() const = 0;
    // The drawable size in pixels.
    virtual SDL_Point size() const = 0;
    // Shows the finished frame (a window presents it; an off-screen target keeps it).
    virtual void present() {}

    // The pixels drawn so far in this frame; empty, logged, when they cannot be read.
    PixelBuffer readPixels() const;
};

} // namespace engine::render
