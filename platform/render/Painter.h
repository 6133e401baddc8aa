// Drawing primitives on an SDL renderer: filled and textured quads, fans and clipping.
#pragma once

#include "platform/render/Affine.h"
#include "platform/ui/Color.h"

#include <SDL2/SDL.h>

#include <array>
#include <optional>
#include <vector>

namespace engine::render {

// Corners in screen pixels: top left, top right, bottom right, bottom left of what is drawn.
using Quad = std::array<SDL_FPoint, 4>;

// Texture coordinates of the part of a texture a quad shows, 0..1 from the top left.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// A rectangle of a node's space (y up) mapped onto the target.
Quad mapRect(const Affine& toTarget, float left, float top, float right, float bottom);

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return m_renderer; }
    void clear(Color color);
    // Nothing: no clipping.
    void setClip(const std::optional<SDL_Rect>& clip);

    void fillQuad(const Quad& quad, Color color);
    void textureQuad(SDL_Texture* texture, const Quad& quad, const UvRect& uv, Color tint);
    // A fan round points[0]; with a texture, `uvs` gives one coordinate per point.
    void fillFan(const std::vector<SDL_FPoint>& points, Color color, SDL_Texture* texture = nullptr,
        const std::vector<SDL_FPoint>& uvs = {});
    // A disc made of a fan of `segments` triangles.
    void fillDisc(SDL_FPoint centre, float radius, Color color, int segments = 48);

    static SDL_Color toSdl(Color color);

private:
    SDL_Renderer* m_renderer;
    std::optional<SDL_Rect> m_clip;
};

} // namespace engine::render
