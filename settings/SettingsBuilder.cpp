// Building the settings window: the window, its menus, the language page and the table-design
// page.
#include "settings/SettingsBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiBuilder.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"
#include "settings/TableDesignController.h"

#include <string>

namespace layout = settings_layout;
using namespace settings_build;
using engine::UiBuilder;

namespace {

// A menu: its panel, header and the entries' space in its body.
engine::Node* makeMenu(engine::Node* window, std::string_view name, const CanvasGeometry& geometry)
{
    engine::Node* menu = makePanel(window, name, geometry);
    engine::Node* body = makeBody(menu, geometry, false, false);
    // The entries' space is as large as the body, so an entry's top offset counts from the body's
    // top edge. The node name has to match the end of kEntries, the path by which entry finds it.
    UiBuilder::node(body, "Entries", body->transform().size);
    return menu;
}

// The index sets the place in the menu: index 0 has its top at 20, index 2 at 20 + 2 * 112 = 244.
// The menu has to come from makeMenu, which creates the Entries node looked up here, and hidden
// nodes are included because the menu is still hidden.
engine::Button* entry(engine::Node* menu, std::string name, int index, const CanvasGeometry& geometry)
{
    engine::Node* entries = menu->find(layout::kEntries, engine::Lookup::IncludeInactive);
    return makeEntry(entries, std::move(name), kMargin / 2 + kEntryHeight * static_cast<float>(index), geometry.width - 2 * kMargin);
}

} // namespace

// The controller is attached before the pages are built because each builder takes it as the
// target for button handlers.
SettingController* SettingsBuilder::build(engine::Node* lobby, const CanvasGeometry& geometry)
{
    engine::Node* window = UiBuilder::panel(lobby, std::string(layout::kRoot), geometry.screen(), {}, kBackground)->node();
    window->setActive(false);
    auto* settings = window->addComponent<SettingController>();
    buildMenus(window, settings, geometry);
    buildTableDesign(window, settings, geometry);
    buildGamePlay(window, settings, geometry);
    buildSounds(window, settings, geometry);
    buildLanguage(window, settings, geometry);
    buildPlayingTools(window, settings, geometry);
    buildAllInOptions(window, settings, geometry);
    buildBuyInAndTopUp(window, settings, geometry);
    buildBanGames(window, settings, geometry);
    buildDisableAccount(window, settings, geometry);
    buildGameRestrictions(window, settings, geometry);
    buildDisableGames(window, settings, geometry);
    return settings;
}

void SettingsBuilder::buildMenus(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* main = makeMenu(window, layout::kMainSetting, geometry);
    bindTo(buttonAt(main, layout::kBackButton), settings, &SettingController::OnClickMainSettingBackBtn);
    bindTo(entry(main, "TableDesign", 0, geometry), settings, &SettingController::OnClickTableDesignSetting);
    bindTo(entry(main, "PlayingExperience", 1, geometry), settings, &SettingController::OnClickPlayingExperienceSetting);
    bindTo(entry(main, "PlayingTools", 2, geometry), settings, &SettingController::OnClickPlayingToolsSetting);
    // The same handler serves the entries of the ResponsibleGaming menu below, so the string tells
    // it which one was tapped.
    bindTo(entry(main, "ResponsibleGaming", 3, geometry), settings, &SettingController::OnClickResponsibleGaming,
        std::string("responsibleGaming"));

    engine::Node* experience = makeMenu(window, layout::kPlayingExperience, geometry);
    bindTo(buttonAt(experience, layout::kBackButton), settings, &SettingController::OnClickPlayingExperienceBackButton);
    bindTo(entry(experience, "GamePlay", 0, geometry), settings, &SettingController::OnClickGamePlay);
    bindTo(entry(experience, "Sounds", 1, geometry), settings, &SettingController::OnClickSoundsSetting);
    bindTo(entry(experience, "Language", 2, geometry), settings, &SettingController::OnClickLanguageSetting);

    engine::Node* tools = makeMenu(window, layout::kPlayingTools, geometry);
    bindTo(buttonAt(tools, layout::kBackButton), settings, &SettingController::OnClickPlayingToolsBackButton);
    bindTo(entry(tools, "GamePlay", 0, geometry), settings, &SettingController::OnClickPlayingToolsGamePlay);
    bindTo(entry(tools, "AllInOptions", 1, geometry), settings, &SettingController::OnClickAllinOptionsSetting);
    bindTo(entry(tools, "BuyInAndTopUp", 2, geometry), settings, &SettingController::OnClickBuyInAndTopUp);

    engine::Node* responsible = makeMenu(window, layout::kResponsibleGaming, geometry);
    bindTo(buttonAt(responsible, layout::kBackButton), settings, &SettingController::OnClickBackButton, std::string("responsibleGaming"));
    int index = 0;
    // One key gives both names: the handler gets it unchanged, while the node name has its first
    // letter raised, so "banGames" becomes "BanGames" as in kBanGamesEntry. The arithmetic holds
    // only for keys that begin with a lower-case ASCII letter.
    for (const char* type : {"banGames", "disableAccount", "gameRestrictions", "disableGames"}) {
        std::string name(type);
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        bindTo(entry(responsible, name, index++, geometry), settings, &SettingController::OnClickResponsibleGaming, std::string(type));
    }
}

// Makes the frame alone: the scrolling body gets no rows here and finishContents is not called, so
// its height is still to be set once rows are added.
void SettingsBuilder::buildLanguage(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* page = makePanel(window, layout::kLanguageSetting, geometry);
    makeBody(page, geometry, false, true);
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickLanguageSettingBackButton);
}

// Two controllers share this page: the back button goes to the window's controller, Apply and
// Cancel to the page's own.
void SettingsBuilder::buildTableDesign(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* page = makePanel(window, layout::kTableDesign, geometry);
    engine::Node* body = makeBody(page, geometry, true, false);
    // Has to come before the Apply and Cancel lookups below, which find their buttons inside this
    // bar. The body was made with room for it.
    makeButtonBar(page, geometry);
    auto* controller = page->addComponent<TableDesignController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickTableDesignBackButton);
    bindTo(buttonAt(page, layout::kApplyButton), controller, &TableDesignController::OnClickApplyButton);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &TableDesignController::OnClickCancelButton);

    const float width = geometry.width - 2 * kMargin;
    const float bodyTop = body->transform().size.y / 2;
    // Positions count from the body's centre with y up. The title is 70 high, so its centre lies
    // 40 + 35 below the top edge and it ends at 110, 20 above the first deck row.
    UiBuilder::label(body, "CardSettingsTitle", {width, 70}, {0, bodyTop - kMargin - 35}, {}, kTitleFont, kText,
        engine::TextAlignment::MiddleLeft)
        ->setAutoSize(18, kTitleFont);
    // This node only carries the group that ties the choices together; the rows themselves are
    // children of the body.
    auto* decks = UiBuilder::node(body, "Decks", {})->addComponent<engine::ToggleGroup>();
    for (std::size_t index = 0; index < TableDesignController::kCardDeckNames.size(); ++index) {
        const std::string name(TableDesignController::kCardDeckNames[index]);
        engine::Toggle* toggle = makeChoiceRow(body, name, kMargin + 90 + kRowHeight * static_cast<float>(index), width, decks);
        // The weak reference turns a late toggle event into a no-op once the controller is gone,
        // and the name is copied because the local ends with each pass. The new state is dropped,
        // so the handler is called alike for on and off.
        toggle->onValueChanged.connect([page = controller->weakRef(controller), name](bool) {
            if (TableDesignController* target = page.get()) {
                target->_OnToggleValueChanged(name);
            }
        });
    }
    // The preview: a few cards of the chosen deck.
    const engine::Vec2 card{130, 182};
    // The top edge lies 40 + 90 + 2 * 96 + 40 = 362 below the body's top, which leaves room for
    // two deck rows; a third would end at 418 and overlap the cards. The width is four cards and
    // three gaps of 20, 580 in all.
    engine::Node* preview = UiBuilder::node(body, "CardImage", {4 * card.x + 60, card.y},
        {0, bodyTop - kMargin - 90 - 2 * kRowHeight - 40 - card.y / 2});
    // Card centres fall at -225, -75, 75 and 225, so the row is centred and fills the 580 exactly.
    // The cards take no taps.
    for (int index = 0; index < 4; ++index) {
        UiBuilder::panel(preview, "Card" + std::to_string(index), card,
            {(static_cast<float>(index) - 1.5F) * (card.x + 20), 0}, engine::Color::kWhite)
            ->setRaycastTarget(false);
    }
}
