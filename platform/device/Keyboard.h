// The on-screen keyboard as the platform reports it: whether it shows and how high it is.
#pragma once

namespace engine {

// The engine's instance is `engine.services().keyboard()`. A phone updates it as its keyboard
// opens and closes; the desktop types on a physical keyboard, so it reports no on-screen keyboard
// (hidden, height 0) unless a setting or a test says otherwise.
class Keyboard {
public:
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // The height the keyboard covers at the bottom of the screen, in screen pixels; 0 when the
    // platform cannot tell.
    float height() const { return m_height; }
    // Negative and NaN heights are refused.
    void setHeight(float pixels);

private:
    bool m_visible = false;
    float m_height = 0;
};

} // namespace engine
