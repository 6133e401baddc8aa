// The game-play page: table effects on and off and the colour that highlights opponents' avatars.
#pragma once

#include "platform/json/Json.h"
#include "platform/ui/Color.h"
#include "settings/PreferencePage.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class ColorPicker;
}

// Edits the "general" section: four switches of "game-options" and one of "other-options", and
// "game-options"/"custom-opponent-avatar-highlight-color" through a colour picker. The picker's OK
// saves the whole working copy, switches changed before included; its Cancel puts the stored
// colour back into the working copy.
class GamePlayController : public PreferencePage {
public:
    struct Option {
        std::string_view name;
        std::string_view group;
        std::string_view member;
        std::string_view labelKey;
    };
    static constexpr std::array<Option, 5> kOptions = {{
        {"ShowRabbitCam", "game-options", "show-rabbit-cam", "show-rabbit-cam"},
        {"GrivelPoints", "other-options", "show-grivel-points", "show-grivel-points"},
        {"Animations", "game-options", "show-animations", "show-animations"},
        {"ShowOpponentsAvatarHighlight", "game-options", "show-opponents-avatar-highlight", "show-opponents-avatar-highlight"},
        {"HandWinAnimations", "game-options", "show-hand-win-animation", "show-hand-win-animation"},
    }};
    static constexpr std::string_view kColorMember = "custom-opponent-avatar-highlight-color";

    engine::Json originalGeneralOptionsData;
    engine::Json generalOptionsData;
    // OK's look in the picker, like Apply's.
    engine::Color okOnBtnColor = engine::Color::fromBytes(0x00, 0x89, 0x34);
    engine::Color okOnBtnTextColor = engine::Color::kWhite;
    engine::Color okOffBtnColor = engine::Color::fromBytes(0xA3, 0xA3, 0xA3);
    engine::Color okOffBtnTextColor = engine::Color::fromBytes(0x66, 0x66, 0x66);

    void _OnToggleValueChanged(engine::Toggle* toggle, const std::string& name);
    void OnClickApplyButton();
    void OnClickCancelButton();
    // The colour button: opens the picker at the stored colour.
    void OnClickColorButton();
    void OnClickPickerOkButton();
    void OnClickPickerCancelButton();
    // The picker's hexadecimal field changed.
    void _OnInPutValueChanged(const std::string& text);
    // The picker's callbacks: every change shows on the preview; the final choice does nothing.
    void SetColor(engine::Color color);
    void ColorFinished(engine::Color color);
    void SetLocalizableString();

    engine::Toggle* option(std::string_view name) const;
    engine::ColorPicker* picker() const;
    bool isPickerShown() const;
    bool isOkOn() const;
    engine::Color previewColor() const;

protected:
    void onEnable() override;

private:
    void setUp();
    void initPreference();
    bool differs() const;
    void setOkBtn(bool available);
    void showPicker(bool shown);

    bool m_isSetUp = false;
};
