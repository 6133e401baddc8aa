// The drawing primitives.
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

// Turns quads, fans and discs into SDL render calls. A quad that is an upright rectangle goes
// through SDL's rectangle calls; other quads and fans become triangles for SDL_RenderGeometry.
// Blend modes and texture modulation persist in SDL between calls, so the drawing methods set what
// they depend on each time. setClip() remembers the last clip and skips repeats, so while a
// painter is in use the renderer's clip must be changed through it alone.
bool isUprightRectangle(const Quad& quad)
{
    // The comparison is exact: a corner off by a rounding error sends the quad down the triangle
    // path. The last two tests turn away empty and mirrored quads, whose width or height would be
    // zero or negative as an SDL_FRect.
    return quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x && quad[1].x == quad[2].x
        && quad[1].x > quad[0].x && quad[3].y > quad[0].y;
}

} // namespace

// Since y grows upwards in the node, `top` is the larger value. A mapping that scales y by a
// negative factor gives it the smaller target y, which is what isUprightRectangle() expects of
// corner 0.
Quad mapRect(const Affine& toTarget, float left, float top, float right, float bottom)
{
    auto point = [&](float x, float y) {
        const Vec2 mapped = toTarget.apply({x, y});
        return SDL_FPoint{mapped.x, mapped.y};
    };
    return Quad{point(left, top), point(right, top), point(right, bottom), point(left, bottom)};
}

// The renderer is borrowed: it must outlive the painter, which does not destroy it.
Painter::Painter(SDL_Renderer* renderer)
    : m_renderer(renderer)
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SDL_Color Painter::toSdl(Color color)
{
    const auto bytes = color.toBytes();
    return SDL_Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Painter::clear(Color color)
{
    // Drops a clip left by earlier drawing, so that what follows the clear starts unclipped.
    setClip(std::nullopt);
    const SDL_Color sdl = toSdl(color);
    SDL_SetRenderDrawColor(m_renderer, sdl.r, sdl.g, sdl.b, sdl.a);
    SDL_RenderClear(m_renderer);
}

void Painter::setClip(const std::optional<SDL_Rect>& clip)
{
    // SDL_Rect has no comparison of its own. The first test ensures that m_clip holds a value
    // wherever `clip` does, which the field comparisons rely on.
    const bool same = clip.has_value() == m_clip.has_value()
        && (!clip || (clip->x == m_clip->x && clip->y == m_clip->y && clip->w == m_clip->w && clip->h == m_clip->h));
    if (same) {
        return;
    }
    m_clip = clip;
    SDL_RenderSetClipRect(m_renderer, clip ? &*clip : nullptr);
}

void Painter::fillQuad(const Quad& quad, Color color)
{
    const SDL_Color sdl = toSdl(color);
    if (sdl.a == 0) {
        return;
    }
    if (isUprightRectangle(quad)) {
        // An opaque colour covers what is below, which blending would give too: a plain fill is
        // a fraction of the cost in the software renderer.
        SDL_SetRenderDrawBlendMode(m_renderer, sdl.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, sdl.r, sdl.g, sdl.b, sdl.a);
        const SDL_FRect rect{quad[0].x, quad[0].y, quad[1].x - quad[0].x, quad[3].y - quad[0].y};
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t index = 0; index < 4; ++index) {
        vertices[index] = SDL_Vertex{quad[index], sdl, SDL_FPoint{0, 0}};
    }
    // The two triangles share the diagonal from top left to bottom right.
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), 4, kIndices, 6);
}

void Painter::textureQuad(SDL_Texture* texture, const Quad& quad, const UvRect& uv, Color tint)
{
    const SDL_Color sdl = toSdl(tint);
    if (texture == nullptr || sdl.a == 0) {
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (isUprightRectangle(quad)) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // The texture keeps its modulation after a draw, so the tint is set even when it is plain
        // white.
        SDL_SetTextureColorMod(texture, sdl.r, sdl.g, sdl.b);
        SDL_SetTextureAlphaMod(texture, sdl.a);
        // SDL_RenderCopyF takes its source in whole texels. With a texture 64 wide, 0 to 0.25
        // gives x 0 and width 16; a slice of 0.005 rounds to 0 texels and is raised to 1, so the
        // source is not empty.
        const SDL_Rect source{static_cast<int>(std::lround(uv.left * width)), static_cast<int>(std::lround(uv.top * height)),
            std::max(1, static_cast<int>(std::lround((uv.right - uv.left) * width))),
            std::max(1, static_cast<int>(std::lround((uv.bottom - uv.top) * height)))};
        const SDL_FRect target{quad[0].x, quad[0].y, quad[1].x - quad[0].x, quad[3].y - quad[0].y};
        SDL_RenderCopyF(m_renderer, texture, &source, &target);
        return;
    }
    // The vertex colours carry the tint here; a modulation left from an upright draw must not add to it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const std::array<SDL_FPoint, 4> coordinates{
        SDL_FPoint{uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}, {uv.left, uv.bottom}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t index = 0; index < 4; ++index) {
        vertices[index] = SDL_Vertex{quad[index], sdl, coordinates[index]};
    }
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, vertices.data(), 4, kIndices, 6);
}

void Painter::fillFan(const std::vector<SDL_FPoint>& points, Color color, SDL_Texture* texture,
    const std::vector<SDL_FPoint>& uvs)
{
    const SDL_Color sdl = toSdl(color);
    if (points.size() < 3 || sdl.a == 0) {
        return;
    }
    // Coordinates that do not match the points one to one cannot be used; the fan is then drawn in
    // plain colour.
    const bool textured = texture != nullptr && uvs.size() == points.size();
    if (textured) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        // Geometry without a texture blends by the renderer's draw mode, geometry with one by the
        // texture's mode.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        vertices.push_back(SDL_Vertex{points[index], sdl, textured ? uvs[index] : SDL_FPoint{0, 0}});
    }
    std::vector<int> indices;
    // A fan of n points has n - 2 triangles: five points give 0 1 2, 0 2 3 and 0 3 4, nine
    // indices. The return above for fewer than three points keeps the subtraction from wrapping
    // round.
    indices.reserve((points.size() - 2) * 3);
    for (int index = 1; index + 1 < static_cast<int>(points.size()); ++index) {
        indices.insert(indices.end(), {0, index, index + 1});
    }
    SDL_RenderGeometry(m_renderer, textured ? texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
        indices.data(), static_cast<int>(indices.size()));
}

void Painter::fillDisc(SDL_FPoint centre, float radius, Color color, int segments)
{
    // The rim gets segments + 1 points, the last falling on the first to close the disc: 48
    // segments make 50 points with the centre. With zero segments or fewer there are at most two
    // points, and fillFan() draws nothing.
    std::vector<SDL_FPoint> points{centre};
    for (int step = 0; step <= segments; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(segments);
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    fillFan(points, color);
}

} // namespace engine::render
