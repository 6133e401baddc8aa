// One row of the sound page.
#include "settings/SoundPrefabController.h"

#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"
#include "settings/SoundController.h"

#include <cmath>

namespace layout = settings_layout;
using engine::UiBuilder;

// Builds one sound's row and links its controls to the sound page. The page sets soundsSetting and
// soundName on the new controller, then calls initValues, which records the stored theme and
// volume and shows them. From then on a moved control is compared with those originals and
// reported to the page under the row's key plus a suffix. On saving, the page passes such names
// back to tryGetChangedValue to get the values to write, and onSettingApplied makes the shown
// values the new originals. The play button previews the current choice, saved or not.
SoundPrefabController* SoundPrefabController::build(engine::Node* container, const std::string& key, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* row = UiBuilder::node(container, key, size, position);
    engine::Text* label = UiBuilder::label(row, std::string(layout::kRowLabel), {size.x, 44}, {0, size.y / 2 - 26}, {},
        settings_build::kCaptionFont, settings_build::kText, engine::TextAlignment::MiddleLeft);
    label->setAutoSize(16, settings_build::kCaptionFont);
    label->setRaycastTarget(false);
    // The controls share one line below the centre. In a row 116 high the label is centred at 58 -
    // 26 = 32 and covers 10 to 54, while the 56 high drop-down covers -46 to 10, so the two just
    // meet.
    const float line = -18;
    engine::Dropdown* themes = UiBuilder::dropdown(row, std::string(layout::kSoundDropdown), {250, 56}, {-size.x / 2 + 125, line},
        settings_build::kField, settings_build::kSmallFont, settings_build::kDark);
    // The order matters: resetControls uses an index into kThemes as the drop-down's value.
    themes->setOptions({SoundController::kThemes.begin(), SoundController::kThemes.end()});
    UiBuilder::button(row, std::string(layout::kSoundPlayButton), {70, 56}, {-size.x / 2 + 300, line}, settings_build::kEntry,
        "\u25B6", settings_build::kSmallFont, settings_build::kText);
    // The slider takes what the fixed parts leave, so the row must be wider than 400. At width
    // 1000 the drop-down covers -500 to -250 and the play button -235 to -165. The slider is 600
    // wide, centred at 500 - 300 - 20 = 180, and covers -120 to 480, which leaves 20 free at the
    // right edge.
    const float sliderWidth = size.x - 400;
    engine::Slider* volume = settings_build::makeSlider(row, std::string(layout::kSoundSlider), {sliderWidth, 14},
        {size.x / 2 - sliderWidth / 2 - 20, line});
    auto* controller = row->addComponent<SoundPrefabController>();
    // The handlers build their change names from this key, and the page finds the row by it.
    controller->audioClipName = key;
    // The handlers hold a weak reference, so a control event that comes after the controller is
    // gone does nothing.
    const auto self = controller->weakRef(controller);
    themes->onValueChanged.connect([self](int) {
        if (SoundPrefabController* changed = self.get()) {
            changed->onDropdownValueChanged();
        }
    });
    volume->onValueChanged.connect([self](float) {
        if (SoundPrefabController* changed = self.get()) {
            changed->onSliderValueChanged();
        }
    });
    if (engine::Node* play = row->find(layout::kSoundPlayButton, engine::Lookup::IncludeInactive)) {
        play->getComponent<engine::Button>()->onClick.connect([self] {
            if (SoundPrefabController* clicked = self.get()) {
                clicked->onPlayBtnClicked();
            }
        });
    }
    return controller;
}

engine::Dropdown* SoundPrefabController::dropdown() const
{
    return settings_build::partAt<engine::Dropdown>(node(), layout::kSoundDropdown);
}

engine::Slider* SoundPrefabController::slider() const
{
    return settings_build::partAt<engine::Slider>(node(), layout::kSoundSlider);
}

void SoundPrefabController::initValues(const std::string& target, float volume)
{
    // The originals are set before resetControls moves the controls, because both change handlers
    // compare with them.
    originalDropdownValue = target;
    originalVolumeValue = volume;
    if (engine::Node* label = node()->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
        label->getComponent<engine::Text>()->setText(soundName);
    }
    resetControls();
}

void SoundPrefabController::resetControls()
{
    if (engine::Dropdown* themes = dropdown()) {
        // Another text leaves the drop-down as it is.
        for (std::size_t index = 0; index < SoundController::kThemes.size(); ++index) {
            // A stored "Outer Space" selects index 1.
            if (SoundController::kThemes[index] == originalDropdownValue) {
                themes->setValue(static_cast<int>(index));
            }
        }
    }
    if (engine::Slider* volume = slider()) {
        volume->setValue(originalVolumeValue);
    }
}

void SoundPrefabController::onSettingApplied()
{
    // Takes the values from the controls, not from the document that was read back. If a control
    // is missing, its original stays as it was.
    if (const engine::Dropdown* themes = dropdown()) {
        originalDropdownValue = themes->selectedText();
    }
    if (const engine::Slider* volume = slider()) {
        originalVolumeValue = volume->value();
    }
}

void SoundPrefabController::onDropdownValueChanged()
{
    const engine::Dropdown* themes = dropdown();
    // Setting preventEventListener silences this handler and the slider's. The comparison is by
    // theme text, so choosing the stored theme again reports the row as unmodified and the page
    // drops its entry.
    if (SoundController* page = soundsSetting.get(); page != nullptr && themes != nullptr && !preventEventListener) {
        page->valueChanged(themes->selectedText() != originalDropdownValue, audioClipName + std::string(kDropdownSuffix));
    }
}

void SoundPrefabController::onSliderValueChanged()
{
    const engine::Slider* volume = slider();
    if (SoundController* page = soundsSetting.get(); page != nullptr && volume != nullptr && !preventEventListener) {
        // With 100 stored, a move to 70 reports "fold:slider" as modified, and a move back to 100
        // reports it as unmodified.
        page->valueChanged(volume->value() != originalVolumeValue, audioClipName + std::string(kSliderSuffix));
    }
}

std::optional<std::tuple<std::string, std::string, std::string>> SoundPrefabController::tryGetChangedValue(const std::string& name) const
{
    // The whole name must match, not just its beginning, so the row "chips" answers to
    // "chips:dropdown" but not to a longer key that starts the same way.
    if (name == audioClipName + std::string(kDropdownSuffix)) {
        const engine::Dropdown* themes = dropdown();
        return std::tuple{audioClipName, std::string("target"), themes != nullptr ? themes->selectedText() : originalDropdownValue};
    }
    if (name == audioClipName + std::string(kSliderSuffix)) {
        const engine::Slider* volume = slider();
        const float value = volume != nullptr ? volume->value() : originalVolumeValue;
        // The volume travels as text so that both kinds of change fit one tuple. It is rounded to
        // a whole number first, 62.5 giving "63", which the page relies on when it parses the text
        // as an integer.
        return std::tuple{audioClipName, std::string("volume"), std::to_string(static_cast<int>(std::lround(value)))};
    }
    return std::nullopt;
}

void SoundPrefabController::onPlayBtnClicked()
{
    lib_sound* sound = lib_sound::sound;
    const engine::Dropdown* themes = dropdown();
    const engine::Slider* volume = slider();
    SoundController* page = soundsSetting.get();
    if (sound == nullptr || themes == nullptr || volume == nullptr || page == nullptr) {
        return;
    }
    // The clip's file name comes from the sound player, by the row's key. The chosen theme just
    // selects the folder, so a key without a clip name, or a theme without that clip, plays
    // nothing.
    const std::optional<std::string> clipName = sound->getAudioClipNameByKey(audioClipName);
    if (!clipName) {
        return;
    }
    // The theme is one of the drop-down's own options, so the path stays inside "Audio/".
    const std::optional<engine::AudioClip> clip
        = engine().services().audioClips().find(std::string(lib_sound::kAudioFolder) + themes->selectedText() + "/" + *clipName);
    if (!clip) {
        return;
    }
    // Both sliders count in percent, so their product is divided by 100 * 100. A row at 80 with
    // the master at 50 plays at 80 * 50 / 10000 = 0.4.
    sound->playSoundOneShot(*clip, volume->value() * page->masterVolume() / 10000.0F);
}
