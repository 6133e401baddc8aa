// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/scene/Vec2.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace engine::render {

struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Affine scaling(Vec2 factors) { return {factors.x, 0, 0, factors.y, 0, 0}; }
    // Degrees, counter-clockwise in a space whose y grows upwards.
    static Affine rotation(float degrees)
    {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }
    // A node's own transform: its parent's space from its local one, as Node::worldPosition
    // composes them (scale, then rotation, then the local position).
    static Affine ofNode(const RectTransform& transform)
    {
        return translation(transform.localPosition) * rotation(transform.rotation) * scaling(transform.scale);
    }

    // This transform after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    float determinant() const { return a * d - b * c; }
    // How many target units one source unit covers, for a transform without shear.
    float uniformScale() const { return std::sqrt(std::abs(determinant())); }

    std::optional<Affine> inverse() const
    {
        const float det = determinant();
        if (det == 0 || !std::isfinite(det)) {
            return std::nullopt;
        }
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace engine::render
