// A render target in memory: a software renderer on a surface, for tests and headless screenshots.
#pragma once

#include "platform/render/RenderTarget.h"
#include "platform/render/SdlHandles.h"

namespace engine::render {

// Needs no display and no SDL video start.
class OffscreenTarget : public RenderTarget {
public:
    OffscreenTarget(int width, int height);

    // False when the surface or its renderer could not be made (logged); nothing can be drawn.
    bool isValid() const { return m_renderer != nullptr; }
    SDL_Renderer* renderer() const override { return m_renderer.get(); }
    SDL_Point size() const override { return {m_width, m_height}; }

private:
    int m_width;
    int m_height;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
};

} // namespace engine::render
