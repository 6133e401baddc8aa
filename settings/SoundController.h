// The sound page: the master volume and, for sixteen game sounds, a theme and a volume.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dropdown;
class Slider;
} // namespace engine

class SoundPrefabController;

// Edits the "sounds" section. It tracks a list of the controls that differ from what is stored
// ("<key>:dropdown", "<key>:slider", "masterVolume"), saves a copy of the whole document with
// them, and after a successful save reads the document back from the back-end; the save makes the
// sound player take the new settings at once. The rows are made again at every showing.
class SoundController : public engine::Component {
public:
    // The page's sounds, in page order; "chips-gather" is the one entry whose key differs.
    static constexpr std::array<std::string_view, 16> SOUNDS = {"grivel-points", "begin-turn", "bomb-pot",
        "button-action", "fleetor-new-table", "check", "chips", "chips-gather", "new-user-card", "fold", "new-pot-card",
        "slot-machine-spin", "slot-machine-win", "time-bank-countdown", "winning-DON", "winning-a-pot"};
    static constexpr std::array<std::string_view, 3> kThemes = {"Default", "Outer Space", "Western Cowboy"};
    static constexpr std::string_view kMasterVolume = "masterVolume";

    // The list entry's preference key.
    static std::string keyOf(std::string_view entry);

    std::string playBtnColorStr = "#ff0000";
    std::string sliderColorStr = "#ff0000";
    std::string applyBtnOnColorStr = "#ff0000";
    std::string applyBtnOffColorStr = "#a3a3a3";
    std::vector<std::string> changedValues;
    bool isInited = false;
    bool isAppliable = false;
    engine::Json currentPreference;

    void OnMasterVolumeChanged();
    void OnApplyToAllSoundsBtnClicked();
    void OnCancelBtnClicked();
    void OnApplyBtnClicked();
    void SetLocalizableString();

    void initLogicalSoundPage();
    // A control reports whether it now differs from what is stored.
    void valueChanged(bool isModified, const std::string& name);
    void checkApplyBtnClickable();

    // The rows in page order.
    std::vector<SoundPrefabController*> rows() const;
    SoundPrefabController* row(std::string_view key) const;
    engine::Slider* masterVolumeSlider() const;
    engine::Dropdown* changeAllSoundsToDropdown() const;
    float masterVolume() const;

protected:
    void onEnable() override;

private:
    void UpdateSkinColor();
    void initGeneralSounds();
    void initMasterVolume();
    void destroyAllChildren();
    void clearChangedValuesList();
    engine::Json getCurrentPreference() const;

    std::vector<engine::WeakRef<SoundPrefabController>> m_rows;
};
