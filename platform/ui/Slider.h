// A value in a range, optionally whole numbers, with a value-changed signal.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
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

private:
    enum class Notify { Yes, No };
    void set(float value, Notify notify);
    float clampValue(float value) const;

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
};

} // namespace engine
