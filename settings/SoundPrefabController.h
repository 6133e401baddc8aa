// One row of the sound page: a game sound's theme, its volume and a button that plays it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <optional>
#include <string>
#include <tuple>

namespace engine {
class Dropdown;
class Slider;
} // namespace engine

class SoundController;

// The row keeps the theme and volume stored for its sound and reports to the page whether its
// controls now differ from them, under the names "<key>:dropdown" and "<key>:slider".
class SoundPrefabController : public engine::Component {
public:
    static constexpr std::string_view kDropdownSuffix = ":dropdown";
    static constexpr std::string_view kSliderSuffix = ":slider";

    engine::WeakRef<SoundController> soundsSetting;
    std::string originalDropdownValue;
    float originalVolumeValue = 0;
    // The row's preference key ("chip-gather").
    std::string audioClipName;
    std::string soundName;
    bool preventEventListener = false;

    static SoundPrefabController* build(engine::Node* container, const std::string& key, engine::Vec2 size, engine::Vec2 position);

    // Takes the stored theme and volume and shows them.
    void initValues(const std::string& target, float volume);
    // After a save: what the controls show is now what is stored.
    void onSettingApplied();
    // The controls back to the stored values.
    void resetControls();

    void onDropdownValueChanged();
    void onSliderValueChanged();
    void onPlayBtnClicked();

    engine::Dropdown* dropdown() const;
    engine::Slider* slider() const;
    // The theme or the volume that a change-list name asks this row to write: (key, "target" or
    // "volume", value text), or nothing when the name is not this row's.
    std::optional<std::tuple<std::string, std::string, std::string>> tryGetChangedValue(const std::string& name) const;
};
