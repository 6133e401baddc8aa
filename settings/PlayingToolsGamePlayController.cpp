// The playing-tools page.
#include "settings/PlayingToolsGamePlayController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyGate.h"
#include "platform/scene/Node.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"
#include "settings/TextMap.h"

namespace layout = settings_layout;

namespace {

// Loads the switches and the seconds drop-down from the shared preference document, and keeps the
// player's edits in generalOptionsData until Apply hands them to PreferencePage to save. Showing
// the page and Cancel both go through initPreference, which resets the controls and both copies;
// the change handlers then edit the working copy and compare it with the baseline to switch Apply.
// The kOptions table ties a row's node name to its stored member and its label key, and loading,
// editing and labelling all walk it.
constexpr std::string_view kSection = "general";
constexpr std::string_view kGroup = "game-options";

std::string rowPath(std::string_view name, std::string_view inside)
{
    return std::string(layout::kContents) + "/" + std::string(name) + "/" + std::string(inside);
}

} // namespace

engine::Toggle* PlayingToolsGamePlayController::option(std::string_view name) const
{
    return toggleAt(rowPath(name, layout::kRowSwitch));
}

engine::Dropdown* PlayingToolsGamePlayController::dropDown() const
{
    return settings_build::partAt<engine::Dropdown>(node(), layout::kSecondsDropdown);
}

void PlayingToolsGamePlayController::onEnable()
{
    // isUpdated stays false while no colour configuration is loaded, so a later showing tries
    // again. Colours come before initPreference, whose setApplyBtn(false) then paints the off look
    // in the new colours.
    if (!isUpdated) {
        applyCommonColors("#ff0000");
    }
    SetLocalizableString();
    initPreference();
}

void PlayingToolsGamePlayController::initPreference()
{
    const engine::Json general = Global::global != nullptr ? Global::global->preference[kSection] : engine::Json();
    const engine::Json options = general[kGroup];
    for (const Option& entry : kOptions) {
        if (engine::Toggle* toggle = option(entry.name)) {
            toggle->setIsOn(LobbyGate::readsTrue(options[entry.member]));
        }
    }
    if (engine::Dropdown* seconds = dropDown()) {
        // Compared as text, so the number 2 and the text "2" both choose "2"; a value no option
        // holds shows the first option and stays stored until the player picks.
        const std::string stored = options.has(kSecondsMember) ? Format::ToString(options[kSecondsMember]) : std::string();
        // With the options "1" to "5", a stored "3" gives index 2; no match leaves index 0.
        int chosen = 0;
        for (std::size_t index = 0; index < seconds->options().size(); ++index) {
            if (seconds->options()[index] == stored) {
                chosen = static_cast<int>(index);
                break;
            }
        }
        seconds->setValue(chosen);
    }
    // Both copies are taken after the controls are set, so anything a change handler wrote into
    // the old working copy meanwhile is dropped. The clone keeps later edits out of the shared
    // document.
    originalGeneralOptionsData = general;
    generalOptionsData = general.clone();
    setApplyBtn(false);
}

bool PlayingToolsGamePlayController::differs() const
{
    return !TextMap::equal(originalGeneralOptionsData[kGroup], generalOptionsData[kGroup]);
}

void PlayingToolsGamePlayController::_OnToggleValueChanged(engine::Toggle* toggle, const std::string& name)
{
    for (const Option& entry : kOptions) {
        if (entry.name == name && toggle != nullptr) {
            // A profile without this group gets an empty object first, so the member has somewhere
            // to go.
            if (!generalOptionsData[kGroup].isObject()) {
                generalOptionsData.set(kGroup, engine::Json::object());
            }
            generalOptionsData[kGroup].set(entry.member, toggle->isOn());
            setApplyBtn(differs());
            return;
        }
    }
}

void PlayingToolsGamePlayController::_OnDropDownValueChanged(engine::Dropdown* seconds)
{
    if (seconds == nullptr) {
        return;
    }
    if (!generalOptionsData[kGroup].isObject()) {
        generalOptionsData.set(kGroup, engine::Json::object());
    }
    generalOptionsData[kGroup].set(kSecondsMember, seconds->selectedText());
    setApplyBtn(differs());
}

void PlayingToolsGamePlayController::OnClickApplyButton()
{
    // The whole "general" section is sent, including members this page does not edit, as they
    // stood when the page last loaded.
    applySection(kSection, originalGeneralOptionsData, generalOptionsData);
}

void PlayingToolsGamePlayController::OnClickCancelButton()
{
    initPreference();
}

void PlayingToolsGamePlayController::SetLocalizableString()
{
    SettingsTexts::set(textAt(layout::kHeaderTitle), SettingsTexts::options("game-play"));
    for (const Option& entry : kOptions) {
        std::optional<std::string> label = SettingsTexts::options(entry.labelKey);
        // Only this label loses its line breaks, and only when the table has it, since an empty
        // optional must not be dereferenced.
        if (label && entry.name == "NeverShowMyWinningHands") {
            label = Format::replaceNewLine(*label);
        }
        SettingsTexts::set(textAt(rowPath(entry.name, layout::kRowLabel)), label);
    }
    SettingsTexts::set(textAt(std::string(layout::kSecondsRow) + "/" + std::string(layout::kRowLabel)),
        SettingsTexts::options("show-cards-seconds"));
    setButtonTexts();
}
