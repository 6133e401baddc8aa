// The loading spinner with the dim that blocks input while it or a modal popup shows.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <string_view>

namespace engine {
class Canvas;
class Image;
class Node;
} // namespace engine

// The spinner keeps no count and no time-out: one spinOff ends any number of spinOn, and each
// caller switches it off on every way out of its wait. The dim is shared by the popups of the
// root; whoever shows a modal panel shows the dim with its own colour.
class CommonUiLoading : public engine::Component {
public:
    // The spinner created last (the lobby's, outside the table scene).
    static CommonUiLoading* loading;

    // Shows the transparent dim, then the spinner.
    void spinOn();
    // Hides the spinner; the dim stays while a modal panel of the same root shows.
    void spinOff();
    bool isSpinning() const { return m_isSpinning; }

    // Shows or hides the dim, fully transparent (it blocks input and draws nothing).
    void showDim(bool isEnable);
    // Shows or hides the dim in a colour given as "#RRGGBB" or "#RRGGBBAA".
    void showDim(bool isEnable, std::string_view dimColor);
    // Recolours the dim without showing or hiding it.
    void setDimColor(std::string_view dimColor);
    bool isDim() const { return m_isDimShown; }
    engine::Color dimColor() const { return m_dimColor; }

    // Lays the root out for the reference width of the screen's shape and a height of 600.
    void UpdateViewWithReferenceResolution();

    // The parts of the root; null when the root was built without them.
    engine::Node* loadingPanel() const;
    engine::Node* dimPanel() const;

    static constexpr float kReferenceHeight = 600;

protected:
    void awake() override;

private:
    // True while one of the panels that keep the dim across a spinOff shows.
    bool isModalPanelShowing() const;
    void applyDim();
    engine::Node* part(std::string_view path) const;

    bool m_isSpinning = false;
    bool m_isDimShown = false;
    engine::Color m_dimColor = engine::Color::kClear;
};
