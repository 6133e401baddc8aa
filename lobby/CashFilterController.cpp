// The cash list's detail-filter panel.
#include "lobby/CashFilterController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/CashFilterDocuments.h"
#include "lobby/CashGamesController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"

#include <limits>
#include <optional>

namespace {

using engine::Json;

// Keeps the cash list's detail filter in step between three places: the stored document, the
// filter model in memory and the controls on the panel. Showing the panel loads the document, or
// creates and stores the defaults, and binds it to the controls; applying or resetting reads the
// controls back into the model and stores it. The two stakes bounds are held in members of their
// own, which the drop-downs and the model are matched to. The order matters throughout, because
// saving takes its values from the controls and would overwrite a model not yet bound to them. The
// rest lays out the sections, slides the panel and sets its colours and captions.
void setLabel(engine::Text* label, const std::optional<std::string>& text)
{
    if (label != nullptr && text) {
        label->setText(*text);
    }
}

// Passes a missing text on as no value, so that setLabel leaves the caption alone instead of
// blanking it.
std::optional<std::string> capitalised(std::string_view section, std::string_view key)
{
    const std::optional<std::string> text = LanguageText::findWebsiteView2(section, key);
    return text ? std::optional<std::string>(Format::CapitalizeString(*text)) : std::nullopt;
}

void setColor(engine::Node* node, engine::Color color)
{
    if (auto* image = node != nullptr ? node->getComponent<engine::Image>() : nullptr) {
        image->setColor(color);
    }
}

// Sets the state without a change notification, so binding a document or switching the ante group
// does not set off the toggles' handlers.
void setOn(engine::Toggle* toggle, bool isOn)
{
    if (toggle != nullptr) {
        toggle->setIsOnWithoutNotify(isOn);
        engine::UiBuilder::refreshToggle(toggle);
    }
}

// A toggle that was never set reads as off, and is therefore stored as false.
bool isOn(const engine::Toggle* toggle)
{
    return toggle != nullptr && toggle->isOn();
}

// A drop-down shows its chosen entry on its child "Label".
void showSelection(engine::Dropdown* dropdown)
{
    // Inactive children are searched too, so the label is found while it is hidden.
    engine::Node* label = dropdown != nullptr ? dropdown->node()->find("Label", engine::Lookup::IncludeInactive) : nullptr;
    if (auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
        text->setText(dropdown->selectedText());
    }
}

} // namespace

// The one table that ties a toggle to its section and key in the document. Binding and saving both
// walk it, so a toggle added here is loaded and stored with no further code. "Min" and "Max" are
// the check marks of the bounds; the bounds themselves are stored separately as "MinValue" and
// "MaxValue".
std::vector<CashFilterController::Binding> CashFilterController::bindings() const
{
    return {
        {searchFormat_7DayNoRathole, "format", "7DaysNoRathole"},
        {searchFormat_AllinorFold, "format", "AllinorFold"},
        {searchFormat_BombPot, "format", "BombPot"},
        {searchFormat_Cap, "format", "Cap"},
        {searchFormat_Short, "format", "Short"},
        {searchFormat_Standard, "format", "Standard"},
        {searchStakes_MinChecked, "stakes", "Min"},
        {searchStakes_MaxChecked, "stakes", "Max"},
        {searchHideTables_FullTables, "hideTables", "FullTable"},
        {searchHideTables_EmptyTables, "hideTables", "EmptyTable"},
        {searchPlayersPerTable_HeadsUp, "playersPerTable", "HeadsUp"},
        {searchPlayersPerTable_4Max, "playersPerTable", "4Max"},
        {searchPlayersPerTable_6Max, "playersPerTable", "6Max"},
        {searchPlayersPerTable_8Max, "playersPerTable", "8Max"},
        {searchPlayersPerTable_9Max, "playersPerTable", "9Max"},
        {anteToggle_show, "ante", "show"},
        {anteToggle_hide, "ante", "hide"},
        {anteToggle_only, "ante", "only"},
    };
}

void CashFilterController::start()
{
    captureSlidePositions(node());
    // The slide moves on only in update, so the panel has to ask for updates.
    setWantsUpdate(true);
    UpdateSkinColor();
    SetLocalizableString();
    iPhoneLayoutAdjuster();
}

void CashFilterController::onEnable()
{
    // Loading comes first, because the drop-downs below select their entries from the bounds it
    // reads.
    loadFilterInfo();
    // Done once only: a second run would connect the change handlers again, and each choice would
    // then be handled twice.
    if (!searchStakesInitialized) {
        searchStakesInit();
    }
    // The drop-downs follow the document on every showing, so the bounds on screen are the
    // bounds that are stored.
    stakesDropdownInit();
    layoutSections();
}

void CashFilterController::update(double deltaTime)
{
    // The node stays active until the slide reports its end; hiding it when the closing starts
    // would cut the movement off.
    if (stepSlide(node(), deltaTime) == Step::Closed) {
        node()->setActive(false);
    }
}

void CashFilterController::openCashFilter()
{
    startOpening();
    node()->setActive(true);
    if (dim != nullptr) {
        dim->setActive(true);
    }
    // An active close button marks the ante section as expanded, so its content is shown again and
    // the sections are stacked anew to make room for it.
    if (anteCloseButton != nullptr && anteCloseButton->activeSelf() && contentAnte != nullptr) {
        contentAnte->setActive(true);
        layoutSections();
    }
}

// Only starts the slide and hides the dimmed background; update deactivates the panel when the
// slide is over.
void CashFilterController::closeCashFilter()
{
    startClosing();
    if (dim != nullptr) {
        dim->setActive(false);
    }
}

void CashFilterController::OnClickDim()
{
    // Closes without saving: changed controls reach neither the store nor the list.
    closeCashFilter();
}

void CashFilterController::OnClickFilterButton()
{
    // Stored before the list is told, so a list that reads the document while applying it finds
    // the new choice.
    saveFilterToFile();
    closeCashFilter();
    if (auto* list = cashGameView != nullptr ? cashGameView->getComponent<CashGamesController>() : nullptr) {
        list->OnApplyDetailFilter();
    }
}

// Defaults go into the model, then onto the controls, and only then into the store. Saving before
// the binding would read the old controls and undo the reset. The panel stays open and the list is
// not told; that is left to the filter button.
void CashFilterController::OnClickResetButton()
{
    initFilter();
    bindTransformByFilterModel();
    stakesDropdownInit();
    saveFilterToFile();
}

void CashFilterController::setExpand(engine::Node* content, bool isExpand)
{
    if (content != nullptr) {
        content->setActive(isExpand);
    }
    // Runs after the change of state, since the layout counts active sections only.
    layoutSections();
}

void CashFilterController::setExpandCashFormat(bool isExpand)
{
    setExpand(contentFormat, isExpand);
}

void CashFilterController::setExpandStakes(bool isExpand)
{
    setExpand(contentStakes, isExpand);
}

void CashFilterController::setExpandHideTables(bool isExpand)
{
    setExpand(contentHideTables, isExpand);
}

void CashFilterController::setExpandCashPlayersPerTable(bool isExpand)
{
    setExpand(contentPlayersPerTable, isExpand);
}

void CashFilterController::setExpandCashAnte(bool isExpand)
{
    setExpand(contentAnte, isExpand);
}

// Stacks the active sections from the container's top edge, placing each by its centre. In a
// container 400 high, sections of 100 and 60 start at 200 and get the centres 150 and 70; the end
// at 40 makes the scroll content 160 high. Inactive sections take no room.
void CashFilterController::layoutSections()
{
    if (contentsContainer == nullptr) {
        return;
    }
    const float top = contentsContainer->transform().size.y / 2;
    float y = top;
    for (engine::Node* section : contentsContainer->children()) {
        if (!section->activeSelf()) {
            continue;
        }
        const float height = section->transform().size.y;
        section->transform().localPosition.y = y - height / 2;
        y -= height;
    }
    if (auto* scroll = scrollRect != nullptr ? scrollRect->getComponent<engine::ScrollRect>() : nullptr) {
        scroll->setContentSize({contentsContainer->transform().size.x, top - y});
    }
}

void CashFilterController::onAnteToggleChanged(std::string_view anteCase)
{
    // An unknown case changes nothing; without this return it would switch all three toggles off.
    if (anteCase != "show" && anteCase != "hide" && anteCase != "only") {
        return;
    }
    // The three toggles act as one choice: the named one goes on and the other two off.
    setOn(anteToggle_show, anteCase == "show");
    setOn(anteToggle_hide, anteCase == "hide");
    setOn(anteToggle_only, anteCase == "only");
}

void CashFilterController::loadFilterInfo()
{
    engine::KeyValueStore& store = engine().services().keyValueStore();
    if (std::optional<Json> stored = CashFilterDocuments::read(store, CashFilterDocuments::kDetailFilterKey)) {
        filter = *stored;
        bindTransformByFilterModel();
        return;
    }
    // The controls show the defaults before they are stored, since the stored document is read
    // back from the controls.
    initFilter();
    bindTransformByFilterModel();
    saveFilterToFile();
}

void CashFilterController::initFilter()
{
    CashFilterDocuments::initFilter(filter);
}

void CashFilterController::bindTransformByFilterModel()
{
    if (searchTitle != nullptr) {
        searchTitle->setText(Format::ToString(filter["title"]));
    }
    for (const Binding& binding : bindings()) {
        const Json value = filter[binding.section][binding.key];
        // The document may hold a flag as a boolean or as the text "true"; anything else binds as
        // off.
        setOn(binding.toggle, value.isBool() ? value.asBool() : Format::ToString(value) == "true");
    }
    // Reads a bound as 64 bits and checks the range before narrowing it. A stored 3000000000 is
    // above the 32-bit limit of 2147483647, so the present bound is kept, as it is when the key is
    // missing.
    const auto bound = [this](std::string_view key, int32_t fallback) {
        const Json value = filter["stakes"][key];
        const int64_t number = value.asInt(fallback);
        const bool fits = number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
        return fits ? static_cast<int32_t>(number) : fallback;
    };
    searchStakes_MinValue = bound("MinValue", searchStakes_MinValue);
    searchStakes_MaxValue = bound("MaxValue", searchStakes_MaxValue);
}

void CashFilterController::saveFilterToFile()
{
    // Without a search field an empty title is stored, replacing the one in the model.
    filter.set("title", searchTitle != nullptr ? searchTitle->text() : std::string());
    for (const Binding& binding : bindings()) {
        Json section = filter[binding.section];
        // A section that is missing or of another form is replaced by an empty object. It is put
        // into the filter first and filled afterwards, which relies on both handles meaning the
        // same object.
        if (!section.isObject()) {
            section = Json::object();
            filter.set(binding.section, section);
        }
        section.set(binding.key, isOn(binding.toggle));
    }
    // Surely an object by now, since the loop above has gone through the "stakes" rows of the
    // binding table. Taking those rows out would remove that guarantee.
    Json stakes = filter["stakes"];
    // The bounds come from the members, not from the drop-downs, so every change of a drop-down
    // has to update its member.
    stakes.set("MinValue", searchStakes_MinValue);
    stakes.set("MaxValue", searchStakes_MaxValue);
    CashFilterDocuments::write(engine().services().keyValueStore(), CashFilterDocuments::kDetailFilterKey, filter);
}

// Fills both lists, selects the loaded bounds and connects the handlers last, so none of the setup
// reaches onStakesChanged.
void CashFilterController::searchStakesInit()
{
    stakesValueSetter(searchStakes_Min, true);
    stakesValueSetter(searchStakes_Max, false);
    stakesDropdownInit();
    if (searchStakes_Min != nullptr) {
        // Holds the panel weakly, so a change that arrives after the panel is gone does nothing.
        // The index passed in is ignored; the handler reads it from the drop-down.
        searchStakes_Min->onValueChanged.connect([weak = weakRef(this)](int) {
            if (CashFilterController* panel = weak.get()) {
                panel->onStakesChanged(panel->searchStakes_Min, true);
            }
        });
    }
    if (searchStakes_Max != nullptr) {
        searchStakes_Max->onValueChanged.connect([weak = weakRef(this)](int) {
            if (CashFilterController* panel = weak.get()) {
                panel->onStakesChanged(panel->searchStakes_Max, false);
            }
        });
    }
    searchStakesInitialized = true;
}

// Both drop-downs get the same labels in the order of the stakes table, so an option's index is
// also its index in the table. Selecting and changing a bound rely on this, and the minimum flag
// makes no difference.
void CashFilterController::stakesValueSetter(engine::Dropdown* options, bool /*isMin*/)
{
    if (options == nullptr) {
        return;
    }
    options->clearOptions();
    std::vector<std::string> labels;
    for (const CashFilterDocuments::StakesEntry& entry : CashFilterDocuments::kStakesEntries) {
        labels.emplace_back(entry.label);
    }
    options->addOptions(labels);
}

void CashFilterController::stakesDropdownInit()
{
    // Takes the bound by reference: a value that is not in the stakes table is replaced by the
    // first entry's, so the member agrees with the option shown.
    const auto select = [](engine::Dropdown* dropdown, int32_t& value) {
        const std::optional<int> index = CashFilterDocuments::stakesIndexOf(value);
        if (!index) {
            value = CashFilterDocuments::kStakesEntries[0].value;
        }
        if (dropdown != nullptr) {
            dropdown->setValueWithoutNotify(index.value_or(0));
        }
    };
    select(searchStakes_Min, searchStakes_MinValue);
    select(searchStakes_Max, searchStakes_MaxValue);
    showSelection(searchStakes_Min);
    showSelection(searchStakes_Max);
}

// Keeps the minimum from passing the maximum by moving the other bound along. With the maximum at
// entry 3, choosing entry 5 as the minimum sets both to entry 5; choosing a maximum below the
// minimum pulls the minimum down in the same way. One index serves both drop-downs because their
// lists are equal.
void CashFilterController::onStakesChanged(engine::Dropdown* dropdown, bool isMin)
{
    if (dropdown == nullptr) {
        return;
    }
    const int index = dropdown->value();
    const int32_t value = CashFilterDocuments::kStakesEntries[static_cast<std::size_t>(index)].value;
    if (isMin) {
        searchStakes_MinValue = value;
        if (searchStakes_MaxValue < value) {
            if (searchStakes_Max != nullptr) {
                // Set without a notification, so moving the other bound does not call this handler
                // again.
                searchStakes_Max->setValueWithoutNotify(index);
            }
            searchStakes_MaxValue = value;
        }
    } else {
        searchStakes_MaxValue = value;
        if (value < searchStakes_MinValue) {
            if (searchStakes_Min != nullptr) {
                searchStakes_Min->setValueWithoutNotify(index);
            }
            searchStakes_MinValue = value;
        }
    }
    // Both labels are redrawn, because the other bound may have moved without a notification.
    showSelection(searchStakes_Min);
    showSelection(searchStakes_Max);
}

// Makes room at the top on iOS devices other than the iPad. Most of the shifts are relative to the
// present layout, so a second call would move the parts again; start is the place that runs it.
void CashFilterController::iPhoneLayoutAdjuster()
{
    const engine::DeviceInfo& device = engine().services().device();
    if (!device.isIOS() || device.model().find("iPad") != std::string::npos) {
        return;
    }
    if (resetButton != nullptr && filterHeaderLabel != nullptr) {
        const engine::Vec2 label = filterHeaderLabel->node()->transform().localPosition;
        resetButton->transform().localPosition = {label.x - 12, label.y - 70};
    }
    if (menuBody != nullptr) {
        engine::RectTransform& body = menuBody->transform();
        // Taking 70 off the height and moving the centre down by 35 leaves the bottom edge where
        // it was: a body 800 high centred at 0 spans -400 to 400 before and -400 to 330 after.
        body.size.y -= 70;
        body.localPosition.y -= 35;
    }
    if (filterHeader != nullptr) {
        filterHeader->transform().size.y += 150;
    }
    if (filterHeaderCloseBtn != nullptr) {
        filterHeaderCloseBtn->transform().localPosition.y -= 70;
    }
}

void CashFilterController::UpdateSkinColor()
{
    const Global* state = Global::global;
    if (state == nullptr || !state->colorConfig.isObject() || state->colorConfig.size() == 0) {
        return;
    }
    const Json config = state->colorConfig;
    const std::string main = config["common"].has("mainBg") ? Format::ToString(config["common"]["mainBg"]) : "#102544";
    setColor(node(), Format::ParseColor(main));
    setColor(filterHeader, Format::ParseColor(main));
    // Appends a zero alpha to make the same colour fully transparent, "#102544" becoming
    // "#10254400". The configured background therefore has to be a six-digit colour without an
    // alpha of its own.
    setColor(contentsContainer, Format::ParseColor(main + "00"));
    setColor(scrollRect, Format::ParseColor(main + "00"));
    const Json section = config["filter"];
    // Each key falls back by itself, so a configuration that holds only some of the colours still
    // works.
    const auto pick = [&section](std::string_view key, std::string_view fallback) {
        return Format::ParseColor(section.has(key) ? Format::ToString(section[key]) : std::string(fallback));
    };
    setColor(filterHeaderCloseBtn, pick("btnClose", "#ffffff"));
    for (engine::Image* box : {typeBoxShort, typeBoxStandard, typeBoxCap}) {
        if (box != nullptr) {
            box->setColor(pick("redBtn", "#ff0000"));
        }
    }
    setColor(filterApplyBtn, pick("boxType", "#ff0000"));
}

// Every text is looked up as optional, so a key the language lacks leaves that one caption as it
// is and the others are still set.
void CashFilterController::SetLocalizableString()
{
    setLabel(filterHeaderLabel, capitalised("global-common", "Filters"));
    setLabel(filterHeaderResetText, capitalised("btns", "reset"));
    setLabel(tableNameText, capitalised("cashgame", "TableName"));
    setLabel(searchTitlePlaceholder, LanguageText::findWebsiteView2("global-common", "search-for-table"));
    setLabel(formatText, LanguageText::findWebsiteView2("global-common", "Format"));
    setLabel(format7DayNoRatholeText, LanguageText::findWebsiteView2("cashgame", "7DayNoRathole"));
    setLabel(formatAllinorFoldText, LanguageText::findWebsiteView2("global-common", "AllInOrFold"));
    setLabel(formatBombPotText, LanguageText::findWebsiteView2("global-common", "Bombpot"));
    setLabel(formatCapText, LanguageText::findWebsiteView2("global-common", "Cap"));
    setLabel(formatShortText, LanguageText::findWebsiteView2("global-common", "Short"));
    setLabel(formatStandardText, LanguageText::findWebsiteView2("global-common", "Standard"));
    setLabel(stakesText, LanguageText::findWebsiteView2("global-common", "Stakes"));
    setLabel(stakesMinText, LanguageText::findWebsiteView2("global-common", "Min"));
    setLabel(stakesMaxText, LanguageText::findWebsiteView2("global-common", "Max"));
    setLabel(hideTablesText, LanguageText::findWebsiteView2("global-common", "HideTables"));
    setLabel(hideTablesFullTablesText, LanguageText::findWebsiteView2("global-common", "FullTables"));
    setLabel(hideTablesEmptyTablesText, LanguageText::findWebsiteView2("global-common", "EmptTables"));
    setLabel(playersPerTableText, LanguageText::findWebsiteView2("tournament", "PlayersPerTable"));
    setLabel(playersPerTableHeadsUpText, LanguageText::findWebsiteView2("global-common", "HeadsUp"));
    setLabel(playersPerTable4MaxText, LanguageText::findWebsiteView2("cashgame", "4-Max"));
    setLabel(playersPerTable6MaxText, LanguageText::findWebsiteView2("cashgame", "6-Max"));
    setLabel(playersPerTable8MaxText, LanguageText::findWebsiteView2("cashgame", "8-Max"));
    setLabel(playersPerTable9MaxText, LanguageText::findWebsiteView2("cashgame", "9-Max"));
    setLabel(anteText, LanguageText::findWebsiteView2("global-common", "Ante"));
    const std::optional<std::string> ante = LanguageText::findWebsiteView2("global-common", "Ante");
    // Joins the choice and the ante word, such as "Show" and "Ante" into "Show Ante". Both are
    // needed: a language without the ante word leaves all three captions unchanged.
    const auto withAnte = [&ante](std::string_view key) -> std::optional<std::string> {
        const std::optional<std::string> choice = LanguageText::findWebsiteView2("filter", key);
        if (!choice || !ante) {
            return std::nullopt;
        }
        return *choice + " " + *ante;
    };
    setLabel(anteShowText, withAnte("show"));
    setLabel(anteHideText, withAnte("hide"));
    setLabel(anteOnlyText, withAnte("only"));
    const std::optional<std::string> apply = LanguageText::findWebsiteView2("btns", "apply");
    setLabel(filterApplyBtnText, apply ? std::optional<std::string>(Format::ToUpperAscii(*apply)) : std::nullopt);
}
