// The cash list's detail-filter panel: table name, formats, stakes bounds, full and empty tables,
// seats per table and ante, kept in the stored document "pokerCashFilter7".
#pragma once

#include "lobby/PanelSlide.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dropdown;
class Image;
class InputField;
class Node;
class Text;
class Toggle;
} // namespace engine

// The panel slides in from the right over a dim. It reloads the stored document every time it is
// shown, so closing without applying discards what was changed; applying stores the document,
// closes the panel and makes the cash list rebuild. The panel's parts are set by its builder.
class CashFilterController : public engine::Component, public PanelSlide {
public:
    // The cash list's view, whose list rebuilds on apply; the dimmed background.
    engine::Node* cashGameView = nullptr;
    engine::Node* dim = nullptr;

    engine::Text* filterHeaderLabel = nullptr;
    engine::Text* filterHeaderResetText = nullptr;
    engine::Text* tableNameText = nullptr;
    engine::Text* formatText = nullptr;
    engine::Text* format7DayNoRatholeText = nullptr;
    engine::Text* formatAllinorFoldText = nullptr;
    engine::Text* formatBombPotText = nullptr;
    engine::Text* formatCapText = nullptr;
    engine::Text* formatShortText = nullptr;
    engine::Text* formatStandardText = nullptr;
    engine::Text* stakesText = nullptr;
    engine::Text* stakesMinText = nullptr;
    engine::Text* stakesMaxText = nullptr;
    engine::Text* hideTablesText = nullptr;
    engine::Text* hideTablesFullTablesText = nullptr;
    engine::Text* hideTablesEmptyTablesText = nullptr;
    engine::Text* playersPerTableText = nullptr;
    engine::Text* playersPerTableHeadsUpText = nullptr;
    engine::Text* playersPerTable4MaxText = nullptr;
    engine::Text* playersPerTable6MaxText = nullptr;
    engine::Text* playersPerTable8MaxText = nullptr;
    engine::Text* playersPerTable9MaxText = nullptr;
    engine::Text* anteText = nullptr;
    engine::Text* anteShowText = nullptr;
    engine::Text* anteHideText = nullptr;
    engine::Text* anteOnlyText = nullptr;

    engine::Node* menuBody = nullptr;
    engine::Node* scrollRect = nullptr;
    engine::Node* contentsContainer = nullptr;
    engine::Node* filterHeader = nullptr;
    engine::Node* filterHeaderCloseBtn = nullptr;
    engine::Image* typeBoxShort = nullptr;
    engine::Image* typeBoxStandard = nullptr;
    engine::Image* typeBoxCap = nullptr;
    engine::Node* filterApplyBtn = nullptr;
    engine::Text* filterApplyBtnText = nullptr;
    engine::Node* anteRect = nullptr;
    engine::Node* anteTopLine = nullptr;
    engine::Node* anteCloseButton = nullptr;
    engine::Node* contentFormat = nullptr;
    engine::Node* contentStakes = nullptr;
    engine::Node* contentHideTables = nullptr;
    engine::Node* contentPlayersPerTable = nullptr;
    engine::Node* contentAnte = nullptr;

    engine::InputField* searchTitle = nullptr;
    engine::Text* searchTitlePlaceholder = nullptr;
    engine::Node* resetButton = nullptr;
    engine::Toggle* searchFormat_7DayNoRathole = nullptr;
    engine::Toggle* searchFormat_AllinorFold = nullptr;
    engine::Toggle* searchFormat_BombPot = nullptr;
    engine::Toggle* searchFormat_Cap = nullptr;
    engine::Toggle* searchFormat_Short = nullptr;
    engine::Toggle* searchFormat_Standard = nullptr;
    engine::Dropdown* searchStakes_Min = nullptr;
    engine::Dropdown* searchStakes_Max = nullptr;
    int32_t searchStakes_MinValue = 100;
    int32_t searchStakes_MaxValue = 200;
    engine::Toggle* searchStakes_MinChecked = nullptr;
    engine::Toggle* searchStakes_MaxChecked = nullptr;
    engine::Toggle* searchHideTables_FullTables = nullptr;
    engine::Toggle* searchHideTables_EmptyTables = nullptr;
    engine::Toggle* searchPlayersPerTable_HeadsUp = nullptr;
    engine::Toggle* searchPlayersPerTable_4Max = nullptr;
    engine::Toggle* searchPlayersPerTable_6Max = nullptr;
    engine::Toggle* searchPlayersPerTable_8Max = nullptr;
    engine::Toggle* searchPlayersPerTable_9Max = nullptr;
    engine::Toggle* anteToggle_show = nullptr;
    engine::Toggle* anteToggle_hide = nullptr;
    engine::Toggle* anteToggle_only = nullptr;

    // The document; an empty object at creation.
    engine::Json filter = engine::Json::object();
    // The drop-downs have been filled.
    bool searchStakesInitialized = false;

    // The list's filter button opens the panel; the close button and a press on the dim close it.
    void openCashFilter();
    void closeCashFilter();
    void OnClickDim();
    // Apply and reset.
    void OnClickFilterButton();
    void OnClickResetButton();
    // Show or hide one section's content.
    void setExpandCashFormat(bool isExpand);
    void setExpandStakes(bool isExpand);
    void setExpandHideTables(bool isExpand);
    void setExpandCashPlayersPerTable(bool isExpand);
    void setExpandCashAnte(bool isExpand);
    // One of the three ante choices ("show", "hide" or "only") turns the other two off.
    void onAnteToggleChanged(std::string_view anteCase);
    void SetLocalizableString();

    void loadFilterInfo();
    void saveFilterToFile();
    void initFilter();
    void bindTransformByFilterModel();
    void searchStakesInit();
    void stakesValueSetter(engine::Dropdown* options, bool isMin);
    // Selects each drop-down's stored bound; a bound that is no entry selects the first entry.
    void stakesDropdownInit();
    void onStakesChanged(engine::Dropdown* dropdown, bool isMin);
    void iPhoneLayoutAdjuster();
    void UpdateSkinColor();

protected:
    void onEnable() override;
    void start() override;
    void update(double deltaTime) override;

private:
    void setExpand(engine::Node* content, bool isExpand);
    // Stacks the sections one under the other and sizes the scrolled content.
    void layoutSections();
    // The toggles with the document path of their boolean, in the document's order.
    struct Binding {
        engine::Toggle* toggle;
        std::string_view section;
        std::string_view key;
    };
    std::vector<Binding> bindings() const;
};
