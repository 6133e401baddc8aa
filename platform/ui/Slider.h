// A value in a range, optionally whole numbers, with a value-changed signal.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace engine {

// A slider runs left to right or bottom to top; a named child node is its handle, placed along
// the slider's length at the normalised value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, BottomToTop };
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    void setHandle(std::string path);

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    // Changing the range keeps the value inside it, notifying when that moves the value.
    void setMinValue(float minValue);
    void setMaxValue(float maxValue);
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return m_wholeNumbers; }
    // Whole numbers round the value (halves away from zero) after clamping.
    void setWholeNumbers(bool wholeNumbers);

    float value() const { return m_value; }
    // Clamped to the range (whichever bound is lower) and rounded for whole numbers; NaN is
    // refused. Notifies only when the stored value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    Signal<float> onValueChanged;
    // A pointer pressed on the slider and let go again (the window's mouse), and wheel steps over
    // it (positive away from the user).
    Signal<> onPointerDown;
    Signal<> onPointerUp;
    Signal<float> onWheel;

private:
    enum class Notify { Yes, No };
    void set(float value, Notify notify);
    float clampValue(float value) const;
    void placeHandle();

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    Direction m_direction = Direction::LeftToRight;
    std::string m_handle;
};

} // namespace engine
