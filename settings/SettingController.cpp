// The settings window.
#include "settings/SettingController.h"

#include "core/Global.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "settings/AllInOptionsController.h"
#include "settings/BanGamesController.h"
#include "settings/BuyInAndTopUpController.h"
#include "settings/DisableAccountController.h"
#include "settings/DisableGamesController.h"
#include "settings/GamePlayController.h"
#include "settings/GameRestrictionsController.h"
#include "settings/LanguageSettingController.h"
#include "settings/PlayingToolsGamePlayController.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"
#include "settings/SoundController.h"
#include "settings/TableDesignController.h"

#include "core/LanguageText.h"

#include <utility>

namespace layout = settings_layout;

namespace {

// Every menu and page, in the order closing hides them.
constexpr std::array<std::string_view, 15> kPanels = {layout::kMainSetting, layout::kTableDesign,
    layout::kPlayingExperience, layout::kGamePlay, layout::kSoundsSetting, layout::kLanguageSetting,
    layout::kPlayingTools, layout::kPlayingToolsGamePlay, layout::kBuyInAndTopUp, layout::kAllinOptions,
    layout::kResponsibleGaming, layout::kBanGamesPanel, layout::kDisableAccountPanel, layout::kGameRestrictionPanel,
    layout::kDisableGamesPanel};

// The responsible-gaming pages by the names their handlers take.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kResponsiblePages = {{
    {"banGames", layout::kBanGamesPanel},
    {"disableAccount", layout::kDisableAccountPanel},
    {"gameRestrictions", layout::kGameRestrictionPanel},
    {"disableGames", layout::kDisableGamesPanel},
}};

// Turns a page name taken by the handlers into the name of its panel by walking the table. A name
// outside the four gives an empty view, which both callers test before they switch.
// "responsibleGaming" names the menu above these pages and is not in the table, so the callers
// deal with it first.
std::string_view responsiblePage(std::string_view type)
{
    // The views in the table point at constant text, so the returned one stays valid after the
    // call.
    for (const auto& [name, page] : kResponsiblePages) {
        if (name == type) {
            return page;
        }
    }
    return {};
}

// Joins a panel and a node inside it with a slash: "A" and "B" give "A/B". The panel has to be
// part of the path because several panels use the same inner names, such as the header title.
std::string path(std::string_view panel, std::string_view inside)
{
    return std::string(panel) + "/" + std::string(inside);
}

// The text node of a menu entry lies one level below the entry itself, so the path has the form
// panel/entry/caption.
std::string caption(std::string_view panel, std::string_view entry)
{
    return path(panel, entry) + "/" + std::string(layout::kCaption);
}

// Passes a null node on as a null component, so relabelPages can feed it the result of panel()
// directly and needs one test for both a missing page and a missing controller.
template <class T>
T* componentOn(engine::Node* node)
{
    return node != nullptr ? node->getComponent<T>() : nullptr;
}

} // namespace

engine::Node* SettingController::panel(std::string_view name) const
{
    // Inactive nodes must be included: makePanel builds every panel hidden, and a search of active
    // nodes alone would not find the panel that is about to be shown.
    return node()->find(name, engine::Lookup::IncludeInactive);
}

bool SettingController::isShown(std::string_view name) const
{
    const engine::Node* found = panel(name);
    // A panel that does not exist counts as hidden.
    return found != nullptr && found->activeSelf();
}

bool SettingController::isNextPhaseAccount() const
{
    // Without a Global object the account counts as not next-phase, so the guarded entries are
    // hidden and their handlers do nothing.
    return Global::global != nullptr && Global::global->isNextPahseAccount();
}

// Texts and guards are redone at each showing, not just at the first, because the language or the
// account may have changed while the window was hidden.
void SettingController::onEnable()
{
    if (!m_isSetUp) {
        firstSetup();
    }
    SetLocalizableString();
    applyGuards();
    // Only the main menu is switched on and nothing is switched off here. Starting at the main
    // menu therefore depends on CloseSettings or the back handlers having hidden the other panels
    // before.
    if (engine::Node* menu = panel(layout::kMainSetting)) {
        menu->setActive(true);
    }
}

void SettingController::firstSetup()
{
    // Set at the start, so the setup runs for one showing only, whatever the steps below find.
    m_isSetUp = true;
    // Skipped when isUpdated is already true or the skin colours are not loaded; the background
    // then keeps the colour it was built with.
    if (!isUpdated && SettingsColors::isLoaded()) {
        isUpdated = true;
        if (auto* background = node()->getComponent<engine::Image>()) {
            background->setColor(SettingsColors::at({"common", "mainBg"}, "#102544"));
        }
    }
    // The order counts. The language rows must exist before the relabelling can reach them, and
    // before SetLanguageCode, which returns at once when the first row is missing.
    setUpLanguageSettings();
    SetLocalizableString();
    applyGuards();
    SetLanguageCode();
}

// Shows or hides the two entries reserved for next-phase accounts. They sit in different menus:
// sounds under playing experience, responsible gaming in the main menu.
void SettingController::applyGuards()
{
    // Checked at every showing, so another account signed in on the same lobby gets its own menu.
    const bool isNextPhase = isNextPhaseAccount();
    // The list holds temporary strings, which live until the loop ends.
    for (const std::string& entry : {path(layout::kPlayingExperience, layout::kSoundsEntry),
             path(layout::kMainSetting, layout::kResponsibleGamingEntry)}) {
        if (engine::Node* found = node()->find(entry, engine::Lookup::IncludeInactive)) {
            found->setActive(isNextPhase);
        }
    }
}

// Sets the window's own headers and entry captions by path from the window node, then lets
// relabelPages pass the change on to the pages. An entry and the header of the menu it opens share
// one key, as with "playing-experience", so both always read the same.
void SettingController::SetLocalizableString()
{
    const engine::Node* root = node();
    const auto options = [](std::string_view key) { return SettingsTexts::options(key); };
    // This title and the two language texts come from other text groups than the rest, so they are
    // looked up directly and not through options().
    SettingsTexts::set(root, path(layout::kMainSetting, layout::kHeaderTitle), LanguageText::findWebsiteView2("header-menu", "options"));
    SettingsTexts::set(root, caption(layout::kMainSetting, layout::kPlayingExperienceEntry), options("playing-experience"));
    SettingsTexts::set(root, path(layout::kPlayingExperience, layout::kHeaderTitle), options("playing-experience"));
    SettingsTexts::set(root, caption(layout::kMainSetting, layout::kTableDesignEntry), options("table-design"));
    SettingsTexts::set(root, caption(layout::kMainSetting, layout::kPlayingToolsEntry), options("playing-tool"));
    SettingsTexts::set(root, path(layout::kPlayingTools, layout::kHeaderTitle), options("playing-tool"));
    // Two different pages carry the same "game-play" caption: one is reached from playing
    // experience, the other from playing tools.
    SettingsTexts::set(root, caption(layout::kPlayingExperience, layout::kGamePlayEntry), options("game-play"));
    SettingsTexts::set(root, caption(layout::kPlayingTools, layout::kToolsGamePlayEntry), options("game-play"));
    SettingsTexts::set(root, caption(layout::kPlayingExperience, layout::kSoundsEntry), options("sounds"));
    SettingsTexts::set(root, caption(layout::kPlayingExperience, layout::kLanguageEntry),
        LanguageText::findWebsiteView2("languages", "language-title"));
    SettingsTexts::set(root, path(layout::kLanguageSetting, layout::kHeaderTitle),
        LanguageText::findWebsiteView2("languages", "choose-language"));
    SettingsTexts::set(root, caption(layout::kPlayingTools, layout::kBuyInAndTopUpEntry), options("buyin-and-topup"));
    SettingsTexts::set(root, caption(layout::kPlayingTools, layout::kAllInOptionsEntry), options("all-in-options"));
    SettingsTexts::set(root, caption(layout::kMainSetting, layout::kResponsibleGamingEntry), options("responsible-gaming"));
    SettingsTexts::set(root, path(layout::kResponsibleGaming, layout::kHeaderTitle), options("responsible-gaming"));
    SettingsTexts::set(root, caption(layout::kResponsibleGaming, layout::kBanGamesEntry), options("ban-games"));
    SettingsTexts::set(root, caption(layout::kResponsibleGaming, layout::kDisableAccountEntry), options("disable-account-text"));
    SettingsTexts::set(root, caption(layout::kResponsibleGaming, layout::kGameRestrictionsEntry), options("game-restrictions"));
    SettingsTexts::set(root, caption(layout::kResponsibleGaming, layout::kDisableGamesEntry), options("disable-games"));
    relabelPages();
}

// Hands the relabelling to each page's own controller. A page that is absent or has no controller
// is skipped. A new page with texts of its own needs an entry here to follow a language change
// while it is open.
void SettingController::relabelPages()
{
    if (auto* page = componentOn<TableDesignController>(panel(layout::kTableDesign))) {
        page->SetLocalizableString();
    }
    // The Chinese row keeps the name it was given when the rows were made.
    for (std::string_view code : {"eng", "spa", "por", "rus"}) {
        // Null as long as setUpLanguageSettings has not made the rows.
        if (LanguageSettingController* row = languageRow(code)) {
            row->relabel();
        }
    }
    if (auto* page = componentOn<AllInOptionsController>(panel(layout::kAllinOptions))) {
        page->SetLocalizableString();
    }
    if (auto* page = componentOn<GamePlayController>(panel(layout::kGamePlay))) {
        page->SetLocalizableString();
    }
    if (auto* page = componentOn<PlayingToolsGamePlayController>(panel(layout::kPlayingToolsGamePlay))) {
        page->SetLocalizableString();
    }
    if (auto* page = componentOn<BuyInAndTopUpController>(panel(layout::kBuyInAndTopUp))) {
        page->SetLocalizableString();
    }
    if (auto* page = componentOn<GameRestrictionsController>(panel(layout::kGameRestrictionPanel))) {
        page->SetLocalizableString();
    }
    // The self-exclusion and account-closure pages follow a language chosen while they live.
    if (auto* page = componentOn<BanGamesController>(panel(layout::kBanGamesPanel))) {
        page->SetLocalizableString();
    }
    if (auto* page = componentOn<DisableAccountController>(panel(layout::kDisableAccountPanel))) {
        page->SetLocalizableString();
    }
    // These two set their texts when shown; a language chosen while they are open reaches them too.
    if (auto* page = componentOn<SoundController>(panel(layout::kSoundsSetting))) {
        page->SetLocalizableString();
    }
    if (auto* page = componentOn<DisableGamesController>(panel(layout::kDisableGamesPanel))) {
        page->SetLocalizableString();
    }
}

// Works from whichever page is open, unlike the main menu's back button, which hides the window
// node alone.
void SettingController::CloseSettings()
{
    node()->setActive(false);
    // Hiding the window does not clear the panels' own flags. A page left active here would come
    // back at the next showing, together with the main menu that onEnable switches on.
    for (std::string_view name : kPanels) {
        if (engine::Node* found = panel(name)) {
            found->setActive(false);
        }
    }
    // A window closed by the lobby (an error notice, a kick-out) no longer leads back to a table.
    if (Global::global != nullptr) {
        Global::global->isSettingClicked = false;
    }
}

void SettingController::OnClickMainSettingBackBtn()
{
    Global* state = Global::global;
    // Read before the flag is cleared below, since the flag is what tells the two ways back apart:
    // true loads the table scene, false or no Global object just hides the window.
    const bool isFromTable = state != nullptr && state->isSettingClicked;
    if (state != nullptr) {
        state->isSettingClicked = false;
    }
    if (isFromTable) {
        engine().scenes().loadScene(std::string(SceneNames::kTableScene));
        return;
    }
    // The main menu stays active inside the hidden window, ready for the next showing.
    node()->setActive(false);
}

// Every opening and back handler goes through here. The old panel is hidden before the new one is
// shown, so the two are not active together. Each is looked up on its own, and a missing one is
// skipped.
void SettingController::switchPanels(std::string_view show, std::string_view hide)
{
    if (engine::Node* leaving = panel(hide)) {
        leaving->setActive(false);
    }
    if (engine::Node* shown = panel(show)) {
        shown->setActive(true);
    }
}

// The first argument is shown, the second hidden. An opening handler and its back handler name the
// same pair in swapped order, and a pair that does not match would leave a panel open underneath.
void SettingController::OnClickTableDesignSetting() { switchPanels(layout::kTableDesign, layout::kMainSetting); }
void SettingController::OnClickTableDesignBackButton() { switchPanels(layout::kMainSetting, layout::kTableDesign); }
void SettingController::OnClickPlayingExperienceSetting() { switchPanels(layout::kPlayingExperience, layout::kMainSetting); }
void SettingController::OnClickPlayingExperienceBackButton() { switchPanels(layout::kMainSetting, layout::kPlayingExperience); }
void SettingController::OnClickPlayingToolsSetting() { switchPanels(layout::kPlayingTools, layout::kMainSetting); }
void SettingController::OnClickPlayingToolsBackButton() { switchPanels(layout::kMainSetting, layout::kPlayingTools); }
// Game play, sounds and language lie one level deeper: they are opened from playing experience and
// go back to it, not to the main menu.
void SettingController::OnClickGamePlay() { switchPanels(layout::kGamePlay, layout::kPlayingExperience); }
void SettingController::OnClickGamePlayBackBtn() { switchPanels(layout::kPlayingExperience, layout::kGamePlay); }

void SettingController::OnClickSoundsSetting()
{
    // Tested at the click too, because applyGuards runs only when the window is shown and an entry
    // may still be visible after the account has changed.
    if (isNextPhaseAccount()) {
        switchPanels(layout::kSoundsSetting, layout::kPlayingExperience);
    }
}

// Going back has no account test, so an open page can always be left.
void SettingController::OnClickSoundsSettingBackButton() { switchPanels(layout::kPlayingExperience, layout::kSoundsSetting); }
void SettingController::OnClickLanguageSetting() { switchPanels(layout::kLanguageSetting, layout::kPlayingExperience); }
void SettingController::OnClickLanguageSettingBackButton() { switchPanels(layout::kPlayingExperience, layout::kLanguageSetting); }
// The pages from here on hang under playing tools and return there.
void SettingController::OnClickPlayingToolsGamePlay() { switchPanels(layout::kPlayingToolsGamePlay, layout::kPlayingTools); }
void SettingController::OnClickPlayingToolsGamePlayBackBtn() { switchPanels(layout::kPlayingTools, layout::kPlayingToolsGamePlay); }
void SettingController::OnClickAllinOptionsSetting() { switchPanels(layout::kAllinOptions, layout::kPlayingTools); }
void SettingController::OnClickAllinOptionsSettingBackBtn() { switchPanels(layout::kPlayingTools, layout::kAllinOptions); }
void SettingController::OnClickBuyInAndTopUp() { switchPanels(layout::kBuyInAndTopUp, layout::kPlayingTools); }
void SettingController::OnClickBuyInAndTopUpBackBtn() { switchPanels(layout::kPlayingTools, layout::kBuyInAndTopUp); }

// The name decides both panels. "responsibleGaming" shows the menu and hides the main menu;
// "banGames" shows kBanGamesPanel and hides the responsible-gaming menu.
void SettingController::OnClickResponsibleGaming(const std::string& type)
{
    if (!isNextPhaseAccount()) {
        return;
    }
    if (type == "responsibleGaming") {
        switchPanels(layout::kResponsibleGaming, layout::kMainSetting);
    } else if (const std::string_view page = responsiblePage(type); !page.empty()) {
        switchPanels(page, layout::kResponsibleGaming);
    }
}

// The mirror image of OnClickResponsibleGaming: "banGames" hides kBanGamesPanel and shows the menu
// again. An unknown name changes nothing.
void SettingController::OnClickBackButton(const std::string& type)
{
    if (type == "responsibleGaming") {
        switchPanels(layout::kMainSetting, layout::kResponsibleGaming);
    } else if (const std::string_view page = responsiblePage(type); !page.empty()) {
        switchPanels(layout::kResponsibleGaming, page);
    }
}
