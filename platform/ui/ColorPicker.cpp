// The colour picker.
#include "platform/ui/ColorPicker.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiBuilder.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

// Builds a grid of colour buttons above a hex field and turns edits of that field into picked
// colours. The field is the single route for a choice: a swatch tap only writes text into it, and
// the field's change signal leads to onHexChanged, which stores the colour and calls the change
// callback. Callbacks are heard only between open and done. Opening and resetting write the field
// silently, so they don't pass through that route.
constexpr int kColumns = 8;
constexpr int kRows = 4;

// A hue of the colour wheel (0 to 1) at full saturation, lightened or darkened.
Color hueColor(float hue, float lightness)
{
    const float h = hue * 6.0F;
    // A triangle wave that gives the channel rising or falling between two primaries. Column 1 has
    // hue 0.125, so h is 0.75 and x is 0.75, which makes {1, 0.75, 0}.
    const float x = 1.0F - std::fabs(std::fmod(h, 2.0F) - 1.0F);
    std::array<float, 3> rgb{};
    switch (static_cast<int>(h) % 6) {
    case 0: rgb = {1, x, 0}; break;
    case 1: rgb = {x, 1, 0}; break;
    case 2: rgb = {0, 1, x}; break;
    case 3: rgb = {0, x, 1}; break;
    case 4: rgb = {x, 0, 1}; break;
    default: rgb = {1, 0, x}; break;
    }
    for (float& channel : rgb) {
        // Positive lightness moves a channel towards 1, negative scales it towards 0: 0.75 becomes
        // 0.875 at 0.5 and 0.4125 at -0.45.
        channel = lightness >= 0 ? channel + (1 - channel) * lightness : channel * (1 + lightness);
    }
    return {rgb[0], rgb[1], rgb[2], 1};
}

// The palette: three rows of hues (light, full, dark) and a row of greys.
Color swatchColor(int row, int column)
{
    if (row == kRows - 1) {
        const float grey = static_cast<float>(column) / static_cast<float>(kColumns - 1);
        return {grey, grey, grey, 1};
    }
    const float lightness = row == 0 ? 0.5F : (row == 1 ? 0.0F : -0.45F);
    // Divided by the column count, not by one less as for the greys, because hue 1 would be red
    // again.
    return hueColor(static_cast<float>(column) / static_cast<float>(kColumns), lightness);
}

} // namespace

ColorPicker* ColorPicker::build(Node* parent, std::string name, Vec2 size, Vec2 position, float fontSize)
{
    Node* root = UiBuilder::node(parent, std::move(name), size, position);
    const float fieldHeight = fontSize * 2.2F;
    // Leaves a gap of 16 above the field. With a height of 300 and a font size of 20, the field
    // takes 44 and the palette 240.
    const Vec2 paletteSize{size.x, size.y - fieldHeight - 16};
    Node* swatches = UiBuilder::node(root, std::string(kSwatchesName), paletteSize, {0, size.y / 2 - paletteSize.y / 2});
    const Vec2 cell{paletteSize.x / kColumns, paletteSize.y / kRows};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 at{-paletteSize.x / 2 + cell.x * (static_cast<float>(column) + 0.5F),
                paletteSize.y / 2 - cell.y * (static_cast<float>(row) + 0.5F)};
            Image* swatch = UiBuilder::panel(swatches, "Swatch" + std::to_string(row * kColumns + column),
                {cell.x - 6, cell.y - 6}, at, swatchColor(row, column));
            swatch->node()->addComponent<Button>();
        }
    }
    UiBuilder::label(root, "HexSign", {fontSize, fieldHeight}, {-size.x / 2 + fontSize / 2, -size.y / 2 + fieldHeight / 2}, "#",
        fontSize, Color::kBlack);
    InputField* field = UiBuilder::input(root, std::string(kHexName), {size.x - fontSize * 1.5F, fieldHeight},
        {fontSize * 0.75F, -size.y / 2 + fieldHeight / 2}, Color::kWhite, ContentType::Alphanumeric, "", fontSize);
    field->setCharacterLimit(6);
    // Added after the children exist, because awake looks them up by name.
    return root->addComponent<ColorPicker>();
}

void ColorPicker::awake()
{
    if (InputField* field = hexField()) {
        // The weak reference lets the field outlive the picker: a late signal then does nothing.
        field->onValueChanged.connect([self = weakRef(this)](const std::string& text) {
            if (ColorPicker* picker = self.get()) {
                picker->onHexChanged(text);
            }
        });
    }
    if (Node* swatches = node()->find(kSwatchesName, Lookup::IncludeInactive)) {
        for (Node* swatch : swatches->children()) {
            auto* button = swatch->getComponent<Button>();
            auto* image = swatch->getComponent<Image>();
            if (button == nullptr || image == nullptr) {
                continue;
            }
            // The colour is copied here, so repainting the swatch later doesn't change what its
            // tap picks.
            button->onClick.connect([self = weakRef(this), color = image->color()] {
                if (ColorPicker* picker = self.get()) {
                    picker->choose(color);
                }
            });
        }
    }
}

InputField* ColorPicker::hexField() const
{
    Node* field = node()->find(kHexName, Lookup::IncludeInactive);
    return field != nullptr ? field->getComponent<InputField>() : nullptr;
}

void ColorPicker::open(Color start, ColorCallback onChange, ColorCallback onFinish)
{
    m_start = start.withAlpha(1);
    m_current = m_start;
    m_onChange = std::move(onChange);
    m_onFinish = std::move(onFinish);
    m_isOpen = true;
    if (InputField* field = hexField()) {
        // Written silently because onHexChanged would otherwise report the start colour, m_isOpen
        // being already true.
        field->setTextWithoutNotify(hexOf(m_start));
        UiBuilder::refreshInput(field);
    }
}

void ColorPicker::done()
{
    if (!m_isOpen) {
        return;
    }
    m_isOpen = false;
    // The callback is taken out and the state cleared before the call, so a callback that opens
    // the picker again keeps its new callbacks.
    ColorCallback finish = std::move(m_onFinish);
    m_onChange = nullptr;
    m_onFinish = nullptr;
    if (finish) {
        finish(m_current);
    }
}

void ColorPicker::resetToStart()
{
    m_current = m_start;
    if (InputField* field = hexField()) {
        field->setTextWithoutNotify(hexOf(m_start));
        UiBuilder::refreshInput(field);
    }
    // The silent write above bypasses onHexChanged, so the change is reported here, once.
    if (m_isOpen && m_onChange) {
        m_onChange(m_current);
    }
}

void ColorPicker::choose(Color color)
{
    // The field reports the change, as typing would.
    if (InputField* field = hexField()) {
        field->setText(hexOf(color));
    }
}

void ColorPicker::onHexChanged(const std::string& text)
{
    const std::optional<Color> picked = colorOfHex(text);
    // Half-typed text such as "ff8" leaves the last full colour in place, and done would report
    // that one.
    if (!picked || !m_isOpen) {
        return;
    }
    m_current = *picked;
    if (m_onChange) {
        m_onChange(m_current);
    }
}

std::string ColorPicker::hexOf(Color color)
{
    std::string digits = color.toHtmlRgb().substr(1);
    for (char& digit : digits) {
        digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    }
    return digits;
}

std::optional<Color> ColorPicker::colorOfHex(std::string_view digits)
{
    // fromHtml also takes 3, 4 and 8 digits, so the length is checked here.
    if (digits.size() != 6) {
        return std::nullopt;
    }
    for (char digit : digits) {
        if (std::isxdigit(static_cast<unsigned char>(digit)) == 0) {
            return std::nullopt;
        }
    }
    return Color::fromHtml("#" + std::string(digits));
}

} // namespace engine
