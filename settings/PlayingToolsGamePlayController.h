// The playing-tools page: six table helps on and off and how long shown cards stay up.
#pragma once

#include "platform/json/Json.h"
#include "settings/PreferencePage.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Dropdown;
}

// Edits members of "general"/"game-options"; only that object is compared, so "other-options"
// (the game-play page's) never turns Apply on here. The seconds drop-down's texts are the stored
// values.
class PlayingToolsGamePlayController : public PreferencePage {
public:
    struct Option {
        std::string_view name;
        std::string_view member;
        std::string_view labelKey;
    };
    static constexpr std::array<Option, 6> kOptions = {{
        {"SortHoleCards", "hole-card-sorting", "hole-card-sorting"},
        {"ShowHandHints", "show-hand-hints", "show-hand-hints"},
        {"AutoSwitch", "auto-switch", "auto-switch"},
        {"NeverShowMyWinningHands", "never-show-my-winning-hand", "never-show-my-winning-hand-pelmo"},
        {"NeverShowIFold", "never-show-i-fold", "never-show-i-fold"},
        {"AmountInXBb", "amount-in-x-bb", "amount-in-x-bb"},
    }};
    static constexpr std::string_view kSecondsMember = "show-cards-seconds";
    static constexpr std::array<std::string_view, 5> kSecondsOptions = {"1", "2", "3", "4", "5"};

    engine::Json originalGeneralOptionsData;
    engine::Json generalOptionsData;

    void _OnToggleValueChanged(engine::Toggle* toggle, const std::string& name);
    void _OnDropDownValueChanged(engine::Dropdown* dropDown);
    void OnClickApplyButton();
    void OnClickCancelButton();
    void SetLocalizableString();

    engine::Toggle* option(std::string_view name) const;
    engine::Dropdown* dropDown() const;

protected:
    void onEnable() override;

private:
    void initPreference();
    bool differs() const;
};
