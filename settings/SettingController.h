// The settings window: its menus and pages, the way in from the lobby or a table and back, its
// texts and colours, and the language rows.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <string_view>

class LanguageSettingController;

// The window is the "Settings" panel of the lobby canvas: built hidden with the lobby, shown by
// the lobby (LobbyController::OnClickSettings), hidden or left, never rebuilt. Every showing starts
// at the main menu; each handler shows one panel and hides the one it leaves. The sounds page and
// the responsible-gaming menu are for next-phase accounts only: their entries are hidden for other
// accounts and their handlers do nothing then, while their back handlers always work.
class SettingController : public engine::Component {
public:
    // The language rows, in their order.
    static constexpr std::array<std::string_view, 5> kLanguageCodes = {"eng", "spa", "por", "rus", "zho"};

    // The skin colour of the window was applied.
    bool isUpdated = false;

    // Relabels the window and its pages in the current language.
    void SetLocalizableString();
    // Asks the back-end for the profile and ticks its language; nothing before the rows exist.
    void SetLanguageCode();
    // Hides the window, every menu and every page; the next showing starts at the main menu.
    void CloseSettings();

    // The main menu's back button: back to the table the window was opened from, or back to the
    // lobby under it.
    void OnClickMainSettingBackBtn();
    void OnClickTableDesignSetting();
    void OnClickTableDesignBackButton();
    void OnClickPlayingExperienceSetting();
    void OnClickPlayingExperienceBackButton();
    void OnClickPlayingToolsSetting();
    void OnClickPlayingToolsBackButton();
    void OnClickGamePlay();
    void OnClickGamePlayBackBtn();
    void OnClickSoundsSetting();
    void OnClickSoundsSettingBackButton();
    void OnClickLanguageSetting();
    void OnClickLanguageSettingBackButton();
    void OnClickPlayingToolsGamePlay();
    void OnClickPlayingToolsGamePlayBackBtn();
    void OnClickAllinOptionsSetting();
    void OnClickAllinOptionsSettingBackBtn();
    void OnClickBuyInAndTopUp();
    void OnClickBuyInAndTopUpBackBtn();
    // "responsibleGaming" opens the menu from the main menu; "banGames", "disableAccount",
    // "gameRestrictions" and "disableGames" open that page from it; any other text does nothing.
    void OnClickResponsibleGaming(const std::string& type);
    // The same names going back.
    void OnClickBackButton(const std::string& type);

    // Creates the five language rows (once).
    void setUpLanguageSettings();
    // Ticks every row whose text equals the name and unticks the others.
    void checkedLanguage(const std::string& displayName);
    // The row of a language code; null before the rows exist.
    LanguageSettingController* languageRow(std::string_view code) const;

    // A menu or page of the window by name (settings_layout), or null.
    engine::Node* panel(std::string_view name) const;
    bool isShown(std::string_view name) const;

protected:
    // Showing the window: set up once, relabel, start at the main menu.
    void onEnable() override;

private:
    void firstSetup();
    void applyGuards();
    // Shows one panel and hides another.
    void switchPanels(std::string_view show, std::string_view hide);
    bool isNextPhaseAccount() const;
    void relabelPages();

    bool m_isSetUp = false;
};
