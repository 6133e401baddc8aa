// The base of the popup components.
#include "popups/PopupComponent.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUi.h"

// Gives popup components null-tolerant access to labels, skin colours with a fallback, a
// once-a-second timer and the screen height in canvas units. Values that are missing are replaced
// by a usable default, so callers need no checks of their own.
void PopupComponent::setLabel(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

std::string PopupComponent::labelText(const engine::Text* label)
{
    return label != nullptr ? label->text() : std::string();
}

engine::Color PopupComponent::skinColor(const engine::Json& section, std::string_view key, std::string_view fallback)
{
    // A value that is not a string, such as a number, counts as missing and gives the fallback.
    const engine::Json value = section[key];
    return Format::ParseColor(value.isString() ? value.asString() : std::string(fallback));
}

void PopupComponent::everySecond(std::string key, std::function<void()> step)
{
    engine::RepeatOptions options;
    options.runNow = true;
    invokeRepeating(std::move(key), 0, 1, std::move(step), options);
}

std::string PopupComponent::countdownText(int32_t seconds)
{
    // Without a language text the pattern is "%1" alone, so 5 seconds still shows as "5".
    return TextReplace::replaceAll(
        LanguageText::findGameView("buy", "count").value_or("%1"), "%1", std::to_string(seconds));
}

float PopupComponent::screenHeight() const
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    const auto* canvas = node() != nullptr ? node()->getComponent<engine::Canvas>() : nullptr;
    // The size check also keeps the division below from dividing by a zero width.
    if (canvas == nullptr || screen.width <= 0 || screen.height <= 0) {
        return CommonUiLoading::kReferenceHeight;
    }
    // For example, a reference width of 1000 on a 1080 by 2160 screen gives 1000 * 2160 / 1080 =
    // 2000.
    return canvas->referenceResolution().x * static_cast<float>(screen.height) / static_cast<float>(screen.width);
}

int32_t PopupComponent::tableChannel() const
{
    return CommonUi::tableChannelOf(node());
}
