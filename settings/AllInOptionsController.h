// The all-in options page: the all-in suspense, run it twice at cash tables and play it safe.
#pragma once

#include "platform/json/Json.h"
#include "platform/ui/Color.h"
#include "settings/PreferencePage.h"

#include <string_view>

// Edits three values in three sections: "general"/"game-options"/"allin-experience" (a boolean),
// "runItTwiceV2"/"cash" ("always" or "never") and "playItSafe"/"suggestion" ("always", "never" or
// "none", asked each time). The page loads once, when first shown, and again only on Cancel; its
// toggles keep what the player left in them while the window is closed and opened again.
class AllInOptionsController : public PreferencePage {
public:
    static constexpr std::string_view kSuspense = "Body/Contents/UseAllinSuspense/Switch";
    static constexpr std::string_view kAlwaysRunItTwice = "Body/Contents/AlwaysRunItTwice/Switch";
    static constexpr std::string_view kNeverRunItTwice = "Body/Contents/NeverRunItTwice/Switch";
    static constexpr std::string_view kAlwaysPlayItSafe = "Body/Contents/AlwaysPlayItSafe/Switch";
    static constexpr std::string_view kNeverPlayItSafe = "Body/Contents/NeverPlayItSafe/Switch";
    static constexpr std::string_view kAlwaysAskMe = "Body/Contents/AlwaysAskMe/Switch";

    bool isAppliable = false;
    bool isInited = false;
    engine::Color redBtnApplyOnColor = engine::Color::fromBytes(0xFF, 0x00, 0x00);
    engine::Color redBtnApplyOffColor = engine::Color::fromBytes(0xA3, 0xA3, 0xA3);

    // The change handler of all six toggles.
    void checkPreferenceDifference();
    void OnClickApplyBtn();
    void OnClickCancelBtn();
    void SetLocalizableString();

    // A deep copy of the shared document with the three values taken from the toggles.
    engine::Json getCurrentPreference() const;
    void manageApplyBtn(bool available);

protected:
    void onEnable() override;

private:
    void initPreference();
    void UpdateSkinColor();
};
