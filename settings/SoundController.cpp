// The sound page.
#include "settings/SoundController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "server/RestConfiguration.h"
#include "settings/PreferenceSave.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"
#include "settings/SoundPrefabController.h"

#include <algorithm>
#include <cmath>

namespace layout = settings_layout;

namespace {

// Runs the sound page: it builds a row per sound, collects the changes that rows and master slider
// report, and saves them as one document. Showing the page loads colours and texts first, then
// builds rows from currentPreference while isInited is false, which keeps that setup out of
// changedValues. Later control changes go through valueChanged, which also decides whether Apply
// can be pressed. Apply sends an edited clone, and once the save and the re-read succeed,
// initLogicalSoundPage runs again without rebuilding the rows.
constexpr float kRowHeight = 124;

std::string inContents(std::string_view path)
{
    return std::string(layout::kContents) + "/" + std::string(path);
}

void paint(const engine::Node* root, std::string_view path, engine::Color color)
{
    if (auto* image = settings_build::partAt<engine::Image>(root, path)) {
        image->setColor(color);
    }
}

} // namespace

std::string SoundController::keyOf(std::string_view entry)
{
    // "chips-gather" becomes "chip-gather" and other entries pass through unchanged. The result
    // names the row's node, its text and its stored entry, so the raw list entry must not be used
    // for those.
    return entry == "chips-gather" ? std::string("chip-gather") : std::string(entry);
}

engine::Slider* SoundController::masterVolumeSlider() const
{
    return settings_build::partAt<engine::Slider>(node(), layout::kMasterVolumeSlider);
}

engine::Dropdown* SoundController::changeAllSoundsToDropdown() const
{
    return settings_build::partAt<engine::Dropdown>(node(), layout::kChangeAllDropdown);
}

float SoundController::masterVolume() const
{
    const engine::Slider* master = masterVolumeSlider();
    // A page without the slider reads as 0.
    return master != nullptr ? master->value() : 0;
}

std::vector<SoundPrefabController*> SoundController::rows() const
{
    // m_rows holds weak references, so rows whose component is gone are skipped. The result is a
    // separate list, which lets destroyAllChildren loop over it while it destroys the nodes.
    std::vector<SoundPrefabController*> live;
    for (const auto& row : m_rows) {
        if (SoundPrefabController* found = row.get()) {
            live.push_back(found);
        }
    }
    return live;
}

SoundPrefabController* SoundController::row(std::string_view key) const
{
    for (SoundPrefabController* found : rows()) {
        // Compares with the preference key, so the gather sound is found as "chip-gather", not as
        // "chips-gather".
        if (found->audioClipName == key) {
            return found;
        }
    }
    return nullptr;
}

void SoundController::onEnable()
{
    // Clearing the flag first makes initLogicalSoundPage rebuild the rows and makes valueChanged
    // ignore what the controls report meanwhile. The colours must come before the rows, because
    // initGeneralSounds paints them from the colour strings.
    isInited = false;
    UpdateSkinColor();
    SetLocalizableString();
    initLogicalSoundPage();
}

void SoundController::initLogicalSoundPage()
{
    clearChangedValuesList();
    // Replaced before any control is touched, since the change checks compare with it. Without a
    // Global the page works from an empty document, and the rows then show their defaults.
    currentPreference = Global::global != nullptr ? Global::global->preference : engine::Json();
    if (!isInited) {
        destroyAllChildren();
        initGeneralSounds();
        isInited = true;
    } else {
        // After a save the rows stay and take what they show as their new stored values.
        // Rebuilding happens just when isInited was cleared.
        for (SoundPrefabController* found : rows()) {
            found->onSettingApplied();
        }
    }
    // Has to follow the assignment of currentPreference, where it reads the stored volume, and
    // precede the Apply check, which compares the slider with that same volume.
    initMasterVolume();
    checkApplyBtnClickable();
}

void SoundController::destroyAllChildren()
{
    for (SoundPrefabController* found : rows()) {
        // The name goes with the row, so a new row of the same sound is the one found by name.
        found->node()->setName("Removed");
        found->node()->destroy();
    }
    m_rows.clear();
}

void SoundController::initGeneralSounds()
{
    engine::Node* container = node()->find(layout::kSoundRows, engine::Lookup::IncludeInactive);
    if (container == nullptr) {
        return;
    }
    const engine::Json list = currentPreference["sounds"]["sound-list-v2"];
    const float width = container->transform().size.x;
    float top = 0;
    for (std::string_view entry : SOUNDS) {
        const std::string key = keyOf(entry);
        // Rows are placed by their centres, downwards from the container's top edge. In a
        // container 1984 high the first centre is 992 - 0 - 62 = 930 and the second is 992 - 124 -
        // 62 = 806. Each row is 124 - 8 = 116 high, which leaves a gap of 8 between neighbours.
        const engine::Vec2 position{0, container->transform().size.y / 2 - top - kRowHeight / 2};
        SoundPrefabController* created = SoundPrefabController::build(container, key, {width, kRowHeight - 8}, position);
        created->node()->transform().scale = container->transform().scale;
        created->soundsSetting = weakRef(this);
        // Backslashes are stripped from the text, and the key itself serves when the table has
        // none. The name must be set before initValues, which writes it to the row's label.
        created->soundName = TextReplace::replaceAll(SettingsTexts::options(key).value_or(key), "\\", "");
        if (auto* play = settings_build::partAt<engine::Image>(created->node(), layout::kSoundPlayButton)) {
            play->setColor(Format::ParseColor(playBtnColorStr));
        }
        if (auto* fill = settings_build::partAt<engine::Image>(created->node(), std::string(layout::kSoundSlider) + "/" + std::string(layout::kSliderFill))) {
            fill->setColor(Format::ParseColor(sliderColorStr));
        }
        // A sound missing from the document shows as the default theme at full volume, which is
        // what the sound player uses for it.
        const engine::Json stored = list[key];
        const std::string target = stored.has("target") ? stored["target"].asString() : std::string(kThemes.front());
        const float volume = stored.has("volume") ? static_cast<float>(stored["volume"].asDouble(100)) : 100.0F;
        created->initValues(target, volume);
        // The page keeps a weak reference; the row's node sits under the container.
        m_rows.push_back(created->weakRef(created));
        top += kRowHeight;
    }
}

void SoundController::initMasterVolume()
{
    if (engine::Slider* master = masterVolumeSlider()) {
        master->setValue(static_cast<float>(currentPreference["sounds"]["master-volume"].asDouble(100)));
    }
}

void SoundController::clearChangedValuesList()
{
    changedValues.clear();
}

void SoundController::OnMasterVolumeChanged()
{
    // With 100 stored, moving the slider to 80 enters "masterVolume" in the list, and moving it
    // back to 100 takes it out again.
    valueChanged(masterVolume() != static_cast<float>(currentPreference["sounds"]["master-volume"].asDouble(100)),
        std::string(kMasterVolume));
}

void SoundController::valueChanged(bool isModified, const std::string& name)
{
    // While the page is being set up, control changes are not edits by the player and must not
    // reach the list.
    if (!isInited) {
        return;
    }
    // A name is in the list at most once. Moving one slider from 100 to 70 adds "check:slider",
    // going on to 60 changes nothing, and returning to 100 removes it, so an undone edit does not
    // keep Apply enabled.
    const auto found = std::find(changedValues.begin(), changedValues.end(), name);
    if (!isModified && found != changedValues.end()) {
        changedValues.erase(found);
    } else if (isModified && found == changedValues.end()) {
        changedValues.push_back(name);
    }
    checkApplyBtnClickable();
}

void SoundController::checkApplyBtnClickable()
{
    if (!isInited) {
        return;
    }
    const float stored = static_cast<float>(currentPreference["sounds"]["master-volume"].asDouble(100));
    // The master volume is compared directly as well, so Apply follows the slider even if its
    // change has not been entered in the list.
    isAppliable = !changedValues.empty() || masterVolume() != stored;
    if (auto* apply = settings_build::partAt<engine::Button>(node(), layout::kApplyButton)) {
        apply->setInteractable(isAppliable);
    }
    paint(node(), layout::kApplyButton, Format::ParseColor(isAppliable ? applyBtnOnColorStr : applyBtnOffColorStr));
}

void SoundController::OnApplyToAllSoundsBtnClicked()
{
    const engine::Dropdown* all = changeAllSoundsToDropdown();
    if (all == nullptr) {
        return;
    }
    for (SoundPrefabController* found : rows()) {
        if (engine::Dropdown* themes = found->dropdown()) {
            // Copies the option's index, not its text, so the page's drop-down needs its themes in
            // the same order as kThemes. Changes get into the list through each row's own handler,
            // and nothing is saved until Apply.
            themes->setValue(all->value());
        }
    }
}

void SoundController::OnCancelBtnClicked()
{
    // The controls go back first and the list is cleared afterwards, so entries made while they
    // move are dropped too. The Apply check comes last, when list and master slider are both
    // settled.
    for (SoundPrefabController* found : rows()) {
        found->resetControls();
    }
    clearChangedValuesList();
    initMasterVolume();
    checkApplyBtnClickable();
}

engine::Json SoundController::getCurrentPreference() const
{
    // Works on a clone, so currentPreference still holds the stored values if the save fails.
    // Sections that are missing or not objects are created first, because the writes below need
    // them.
    engine::Json document = currentPreference.isObject() ? currentPreference.clone() : engine::Json::object();
    if (!document["sounds"].isObject()) {
        document.set("sounds", engine::Json::object());
    }
    if (!document["sounds"]["sound-list-v2"].isObject()) {
        document["sounds"].set("sound-list-v2", engine::Json::object());
    }
    // The edits below go through this value and are not written back afterwards, so it has to
    // share its data with document.
    engine::Json list = document["sounds"]["sound-list-v2"];
    for (const std::string& name : changedValues) {
        // Each name belongs to exactly one row: the key it starts with.
        for (SoundPrefabController* found : rows()) {
            // A row answers just to its own two names. "masterVolume" matches none of them and
            // passes through without effect here.
            const auto change = found->tryGetChangedValue(name);
            if (!change) {
                continue;
            }
            const auto& [key, member, value] = *change;
            if (!list[key].isObject()) {
                list.set(key, engine::Json::object());
            }
            if (member == "target") {
                list[key].set("target", value);
            } else {
                // The row delivers the volume as the text of a rounded integer, so a slider at
                // 72.6 arrives as "73" and is stored as the number 73.
                list[key].set("volume", engine::Json(std::stoll(value)));
            }
            break;
        }
    }
    // Written on every save, listed as changed or not, and rounded to a whole number.
    document["sounds"].set("master-volume", static_cast<int64_t>(std::lround(masterVolume())));
    return document;
}

void SoundController::OnApplyBtnClicked()
{
    // Stops a call made while there is nothing to save, whatever the button's own state.
    if (!isAppliable) {
        return;
    }
    PreferenceSave::send(getCurrentPreference())
        .then([self = weakRef(this)](const engine::Json&) {
            // The page may be gone when the answer arrives, hence the weak reference. Without a
            // client the page is left as it is, its change list included.
            RestConfiguration* client = RestConfiguration::restConfiguration;
            if (client == nullptr) {
                return;
            }
            // The back-end's copy becomes the shared document; the page then takes its controls
            // as the stored values.
            client->getPreferenceAll()
                .then([self](const engine::Json&) {
                    if (SoundController* page = self.get()) {
                        page->initLogicalSoundPage();
                    }
                })
                .catchError([](const engine::Error&) {});
        })
        .catchError([](const engine::Error&) {
            // The change list and Apply stay; Apply can be pressed again.
        });
}

void SoundController::UpdateSkinColor()
{
    // Without a colour configuration the strings keep the values they had, at first the defaults
    // from the class.
    if (!SettingsColors::isLoaded()) {
        return;
    }
    const engine::Color background = SettingsColors::at({"common", "mainBg"}, "#102544");
    paint(node(), layout::kHeader, background);
    paint(node(), layout::kButtonGroup, background);
    const auto colour = [](std::string_view key, std::string_view fallback) {
        return SettingsColors::at({"settings", "sounds", key}, fallback).toHtml();
    };
    // Kept as text because the rows do not exist yet; initGeneralSounds parses these strings for
    // each row it builds.
    playBtnColorStr = colour("btnPlay", "#ff0000");
    sliderColorStr = colour("btn", "#ff0000");
    applyBtnOnColorStr = colour("applyBtnOn", "#ff0000");
    applyBtnOffColorStr = colour("applyBtnOff", "#a3a3a3");
    paint(node(), std::string(layout::kMasterVolumeSlider) + "/" + std::string(layout::kSliderFill), Format::ParseColor(sliderColorStr));
    // The apply-to-all button takes the slider colour, the slider fills the button colour.
    paint(node(), layout::kApplyToAllButton, SettingsColors::at({"settings", "sounds", "sliderColor"}, "#ff0000"));
    // The off colour is a starting state; checkApplyBtnClickable repaints the button once the page
    // is set up.
    paint(node(), layout::kApplyButton, Format::ParseColor(applyBtnOffColorStr));
}

void SoundController::SetLocalizableString()
{
    SettingsTexts::set(node(), layout::kHeaderTitle, SettingsTexts::options("sounds"));
    SettingsTexts::set(node(), inContents("GeneralSounds"), SettingsTexts::options("general-sounds"));
    SettingsTexts::set(node(), inContents("ChangeAllLabel"), SettingsTexts::options("change-all-sounds-to"));
    SettingsTexts::set(node(), std::string(layout::kApplyToAllButton) + "/Text", SettingsTexts::options("apply-to-all-sounds"));
    SettingsTexts::set(node(), inContents("MasterVolume/Label"), SettingsTexts::options("master-volume"));
    // Passing false keeps surrounding blanks; the text is still put in upper case.
    SettingsTexts::set(node(), layout::kCancelText, SettingsTexts::buyButton("cancel-btn", false));
    SettingsTexts::set(node(), layout::kApplyText, SettingsTexts::buyButton("apply", false));
    // Covers a change of texts while rows exist. Rows built later get their names in
    // initGeneralSounds, with the same fallback to the key and the same removal of backslashes.
    for (SoundPrefabController* found : rows()) {
        found->soundName = TextReplace::replaceAll(SettingsTexts::options(found->audioClipName).value_or(found->audioClipName), "\\", "");
        SettingsTexts::set(found->node(), layout::kRowLabel, found->soundName);
    }
}
