// A tween of one value: read through a getter when it begins (or given), written through a setter.
#pragma once

#include "platform/scene/Vec2.h"
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

namespace detail {

inline float interpolate(float from, float to, double fraction)
{
    return static_cast<float>(from + (to - from) * fraction);
}

inline double interpolate(double from, double to, double fraction)
{
    return from + (to - from) * fraction;
}

inline int interpolate(int from, int to, double fraction)
{
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * fraction));
}

inline int64_t interpolate(int64_t from, int64_t to, double fraction)
{
    return static_cast<int64_t>(std::llround(static_cast<double>(from) + static_cast<double>(to - from) * fraction));
}

inline Vec2 interpolate(Vec2 from, Vec2 to, double fraction)
{
    return {interpolate(from.x, to.x, fraction), interpolate(from.y, to.y, fraction)};
}

} // namespace detail

template <class T>
class PropertyTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    enum class End { Absolute, Relative };

    // Reads the start through `getter` when the tween begins; a Relative end is added to it.
    PropertyTween(Getter getter, Setter setter, T end, End kind, int64_t durationMicros)
        : m_getter(std::move(getter))
        , m_setter(std::move(setter))
        , m_to(end)
        , m_offset(end)
        , m_relative(kind == End::Relative)
        , m_durationMicros(durationMicros)
    {
    }

    // Runs from a given start value.
    PropertyTween(T from, T to, Setter setter, int64_t durationMicros)
        : m_setter(std::move(setter))
        , m_from(from)
        , m_to(to)
        , m_offset(to)
        , m_durationMicros(durationMicros)
    {
    }

    int64_t loopMicros() const override { return m_durationMicros; }

protected:
    void begin() override
    {
        if (!m_getter) {
            return;
        }
        m_from = m_getter();
        if (m_relative) {
            m_to = m_from + m_offset;
        }
    }

    void render(int64_t bodyMicros) override
    {
        if (!m_setter) {
            return;
        }
        double fraction = easedFraction(bodyMicros);
        // The ends are written as they are, so the last step lands exactly on the end value.
        if (fraction == 1) {
            m_setter(m_to);
        } else if (fraction == 0) {
            m_setter(m_from);
        } else {
            m_setter(detail::interpolate(m_from, m_to, fraction));
        }
    }

    void release() override
    {
        m_getter = nullptr;
        m_setter = nullptr;
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_from{};
    T m_to{};
    T m_offset{};
    bool m_relative = false;
    int64_t m_durationMicros;
};

} // namespace engine
