// A colour picker: a palette of swatches and a hexadecimal field, opened with a start colour,
// reporting every change and the final choice.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InputField;

// Sits on the picker's node, whose child "Hex" is the field of six hexadecimal digits (no "#")
// and whose child "Swatches" holds the palette's buttons. A tap on a swatch writes its colour into
// the field; the field's text, once it is six digits, is the picked colour. Colours have no alpha.
class ColorPicker : public Component {
public:
    using ColorCallback = std::function<void(Color)>;

    // Builds a picker of that size under `parent`: the palette above, the field below.
    static ColorPicker* build(Node* parent, std::string name, Vec2 size, Vec2 position, float fontSize);

    // Starts picking at the colour; `onChange` hears every change, `onFinish` the final choice.
    // The field shows the start colour without reporting it.
    void open(Color start, ColorCallback onChange, ColorCallback onFinish);
    // Ends picking: `onFinish` hears the colour now picked; nothing is reported afterwards.
    void done();
    // Goes back to the start colour and reports it as a change.
    void resetToStart();
    // What a tap on a swatch does.
    void choose(Color color);

    Color current() const { return m_current; }
    Color start() const { return m_start; }
    bool isOpen() const { return m_isOpen; }
    InputField* hexField() const;

    // The six lower-case digits of a colour, and the colour of six digits (nullopt otherwise).
    static std::string hexOf(Color color);
    static std::optional<Color> colorOfHex(std::string_view digits);

    static constexpr std::string_view kHexName = "Hex";
    static constexpr std::string_view kSwatchesName = "Swatches";

protected:
    void awake() override;

private:
    void onHexChanged(const std::string& text);

    Color m_start;
    Color m_current;
    bool m_isOpen = false;
    ColorCallback m_onChange;
    ColorCallback m_onFinish;
};

} // namespace engine
