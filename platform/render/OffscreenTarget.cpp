// The in-memory render target.
#include "platform/render/OffscreenTarget.h"

#include "platform/log/Log.h"

#include <string>

namespace engine::render {

// Makes an ARGB surface of the given size and a software renderer that draws into it. A width or
// height of zero or less, or a failure in SDL, is logged and leaves the renderer null, which
// isValid() reports.
OffscreenTarget::OffscreenTarget(int width, int height)
    : m_width(width)
    , m_height(height)
{
    if (width <= 0 || height <= 0) {
        log::error("render: an off-screen target of " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (m_surface) {
        // The renderer draws into m_surface, which is declared before it and so is destroyed after
        // it.
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    }
    if (!m_renderer) {
        log::error(std::string("render: no off-screen target: ") + SDL_GetError());
    }
}

} // namespace engine::render
