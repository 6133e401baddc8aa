// Slider clamping, rounding and notification.
#include "platform/ui/Slider.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Keeps a value inside a range and places a handle node to match it. The value setters, the range
// setters and the whole-number switch lead to set, which refuses NaN, runs the value through
// clampValue and stops if nothing changed. Otherwise it stores the value, moves the handle and,
// when asked to, notifies. setDirection and setHandle leave the value alone and call placeHandle
// themselves.
void Slider::setDirection(Direction direction)
{
    m_direction = direction;
    placeHandle();
}

void Slider::setHandle(std::string path)
{
    m_handle = std::move(path);
    placeHandle();
}

void Slider::placeHandle()
{
    Node* handle = m_handle.empty() || node() == nullptr ? nullptr : node()->find(m_handle, Lookup::IncludeInactive);
    if (handle == nullptr) {
        return;
    }
    const Vec2 size = node()->transform().size;
    // Shifted so that the middle of the range gives 0: on a slider 200 wide, a normalised value of
    // 0.75 puts the handle at 0.25 * 200 = 50.
    const float t = normalizedValue() - 0.5F;
    handle->transform().localPosition = m_direction == Direction::BottomToTop ? Vec2{0, t * size.y} : Vec2{t * size.x, 0};
}

void Slider::setMinValue(float minValue)
{
    setRange(minValue, m_maxValue);
}

void Slider::setMaxValue(float maxValue)
{
    setRange(m_minValue, maxValue);
}

void Slider::setRange(float minValue, float maxValue)
{
    // One NaN bound refuses both, so the range is never half changed.
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        log::warn("slider: NaN range refused");
        return;
    }
    m_minValue = minValue;
    m_maxValue = maxValue;
    set(m_value, Notify::Yes);
}

void Slider::setWholeNumbers(bool wholeNumbers)
{
    m_wholeNumbers = wholeNumbers;
    set(m_value, Notify::Yes);
}

void Slider::setValue(float value)
{
    set(value, Notify::Yes);
}

void Slider::setValueWithoutNotify(float value)
{
    set(value, Notify::No);
}

float Slider::clampValue(float value) const
{
    // A reversed range still clamps sensibly; std::clamp would be undefined with low above high.
    float low = std::min(m_minValue, m_maxValue);
    float high = std::max(m_minValue, m_maxValue);
    float clamped = std::clamp(value, low, high);
    if (m_wholeNumbers) {
        // Rounding may step outside a range whose bounds are not whole; a range holding no whole
        // number keeps the clamped value.
        float rounded = std::round(clamped);
        // In a range of 1.2 to 3.7, the value 1.2 rounds to 1 and is raised to 2, while 3.7 rounds
        // to 4 and is lowered to 3.
        if (rounded < low) {
            rounded = std::ceil(low);
        }
        if (rounded > high) {
            rounded = std::floor(high);
        }
        // In a range of 0.2 to 0.4, the value 0.3 rounds to 0, is raised to 1 and lowered to 0
        // again, which is still outside, so 0.3 stays.
        if (rounded >= low && rounded <= high) {
            clamped = rounded;
        }
    }
    return clamped;
}

void Slider::set(float value, Notify notify)
{
    // NaN equals nothing, itself included, so the unchanged check below would never stop it.
    if (std::isnan(value)) {
        log::warn("slider: NaN value refused");
        return;
    }
    float clamped = clampValue(value);
    if (clamped == m_value) {
        return;
    }
    m_value = clamped;
    placeHandle();
    if (notify == Notify::Yes) {
        onValueChanged.emit(m_value);
    }
}

float Slider::normalizedValue() const
{
    // An empty range would divide by zero below.
    if (m_minValue == m_maxValue) {
        return 0;
    }
    return (m_value - m_minValue) / (m_maxValue - m_minValue);
}

void Slider::setNormalizedValue(float normalized)
{
    if (std::isnan(normalized)) {
        log::warn("slider: NaN value refused");
        return;
    }
    float t = std::clamp(normalized, 0.0F, 1.0F);
    // A reversed range works too: from 10 to 0, t = 0.25 gives 10 - 10 * 0.25 = 7.5, which
    // normalizedValue turns back into 0.25. Whole numbers may still round the result.
    setValue(m_minValue + (m_maxValue - m_minValue) * t);
}

} // namespace engine
