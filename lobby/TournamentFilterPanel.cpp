// What the tournament and sit-and-go detail-filter panels share.
#include "lobby/TournamentFilterPanel.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/LobbyController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <algorithm>

namespace {

using Document = TournamentFilterDocument;

// Keeps a filter document, the widgets that show it and its stored text in step for both
// tournament panels. Enabling loads the document, sets the widgets and fills the buy-in
// drop-downs; saving goes the other way and reads the widgets back into the document before
// storing it. Because of that, the widgets must be bound to a changed document before it is saved.
// The derived panels supply their own switches and texts through ownSwitches and setOwnTexts.
// Opening and closing slide the panel, and update() finishes the close and stacks the sections.
constexpr float kSectionGap = 6;
// The iPhone layout: how far the reset button, the body and the close button move.
constexpr float kIPhoneShift = 70;
constexpr float kIPhoneHeaderGrowth = 150;
// Space between the left edge of the header label and the reset button.
constexpr float kIPhoneResetInset = 12;

std::optional<std::string> view2(const char* section, const char* key)
{
    return LanguageText::findWebsiteView2(section, key);
}

// Accepts null and nodes without an image, so the skin code can pass optional widgets straight
// through.
void setImageColour(engine::Node* node, engine::Color colour)
{
    if (auto* image = node != nullptr ? node->getComponent<engine::Image>() : nullptr) {
        image->setColor(colour);
    }
}

void showContent(engine::Node* content, bool isExpand)
{
    if (content != nullptr) {
        content->setActive(isExpand);
    }
}

} // namespace

// The tab fixes both the store key and the set of defaults for the panel's lifetime.
TournamentFilterPanel::TournamentFilterPanel(Tab tab)
    : m_tab(tab)
{
}

// ---- Lifecycle ----

void TournamentFilterPanel::start()
{
    captureSlidePositions(node());
    UpdateSkinColor();
    SetLocalizableString();
    iPhoneLayoutAdjuster();
    setWantsUpdate(true);
}

void TournamentFilterPanel::onEnable()
{
    // The document has to be loaded before the drop-downs are filled, since their entries include
    // the stored bounds.
    loadFilterInfo();
    // Connected once only; a second connection on a later enable would run the handler twice for
    // each change.
    if (!searchBuyInInitialized) {
        searchBuyInInit();
    }
    const TournamentGamesController* list = tournamentList();
    setCustomRangeDropdown(list != nullptr ? list->buyinValues : std::vector<int64_t>());
}

void TournamentFilterPanel::update(double deltaTime)
{
    // The node is switched off here, when the slide has ended, and not in closePanel(), so the
    // panel stays visible while it moves out.
    if (stepSlide(node(), deltaTime) == Step::Closed) {
        node()->setActive(false);
        return;
    }
    if (contentsContainer != nullptr) {
        // Stacked again on each update, so folding a section moves the ones below it without any
        // call from the setExpand methods. The height used becomes the scroll length.
        const float used = engine::UiBuilder::stackChildren(contentsContainer, kSectionGap);
        if (scrollRect != nullptr) {
            scrollRect->setContentSize({contentsContainer->transform().size.x, used});
        }
    }
}

TournamentGamesController* TournamentFilterPanel::tournamentList() const
{
    return tournamentGameView != nullptr ? tournamentGameView->getComponent<TournamentGamesController>() : nullptr;
}

// ---- Opening and closing ----

void TournamentFilterPanel::openPanel()
{
    startOpening();
    node()->setActive(true);
    if (dim != nullptr) {
        dim->setActive(true);
    }
}

void TournamentFilterPanel::closePanel()
{
    // Only the dim goes away at once; update() switches the panel's node off later.
    startClosing();
    if (dim != nullptr) {
        dim->setActive(false);
    }
}

void TournamentFilterPanel::OnClickDim()
{
    closePanel();
}

void TournamentFilterPanel::applyFilter()
{
    // Stored before the list is told to apply, so the new filter is already in the store when the
    // list reacts.
    saveFilterToFile();
    closePanel();
    if (TournamentGamesController* list = tournamentList()) {
        list->OnApplyDetailFilter();
    }
}

void TournamentFilterPanel::OnClickResetButton()
{
    // The order matters: saveFilterToFile() reads the widgets, so without the bind in between the
    // old toggles and texts would overwrite the fresh defaults.
    initFilter();
    bindTransformByFilterModel();
    // The drop-downs show the default bounds, so the bounds on screen are the ones stored.
    const TournamentGamesController* list = tournamentList();
    setCustomRangeDropdown(list != nullptr ? list->buyinValues : std::vector<int64_t>());
    // Reset stores the defaults but neither closes the panel nor tells the list, which is left to
    // applyFilter().
    saveFilterToFile();
}

// ---- Sections ----

void TournamentFilterPanel::setExpandGameType(bool isExpand)
{
    showContent(contentGameType, isExpand);
}

void TournamentFilterPanel::setExpandSpeed(bool isExpand)
{
    showContent(contentSpeed, isExpand);
}

void TournamentFilterPanel::setExpandPlayersPerTable(bool isExpand)
{
    showContent(contentPlayersPerTable, isExpand);
}

void TournamentFilterPanel::setExpandBuyIn(bool isExpand)
{
    showContent(contentBuyIn, isExpand);
}

// ---- The document ----

std::vector<TournamentFilterPanel::Switch> TournamentFilterPanel::switches() const
{
    std::vector<Switch> all = ownSwitches();
    // Each entry ties a section and key of the document to a toggle, and the keys must match the
    // defaults. The buy-in amounts "MinValue" and "MaxValue" are not switches and are handled by
    // the drop-down code.
    const std::vector<Switch> shared = {{"buyin", "Min", searchBuyIn_MinCheckBox}, {"buyin", "Max", searchBuyIn_MaxCheckBox},
        {"gameType", "Holdem", searchGameType_Holdem}, {"gameType", "Omaha", searchGameType_Omaha},
        {"gameType", "OmahaH/L", searchGameType_OmahaHiLo}, {"gameType", "Other", searchGameType_Other},
        {"speed", "Normal", searchSpeed_Normal}, {"speed", "Turbo", searchSpeed_Turbo},
        {"speed", "Hyper", searchSpeed_Hyper}, {"playersPerTable", "4Max", searchPlayersPerTable_4Max},
        {"playersPerTable", "6Max", searchPlayersPerTable_6Max}, {"playersPerTable", "8Max", searchPlayersPerTable_8Max},
        {"playersPerTable", "9Max", searchPlayersPerTable_9Max}};
    all.insert(all.end(), shared.begin(), shared.end());
    return all;
}

void TournamentFilterPanel::initFilter()
{
    Document::initFilter(filter, m_tab);
}

void TournamentFilterPanel::loadFilterInfo()
{
    const std::string text = engine().services().keyValueStore().get(Document::keyOf(m_tab));
    if (std::optional<engine::Json> stored = Document::parse(text, m_tab)) {
        filter = *stored;
        bindTransformByFilterModel();
        return;
    }
    // An empty text just means nothing has been stored yet, so only a text that fails to parse is
    // worth a warning.
    if (!text.empty()) {
        engine::log::warn("tournament filter: the stored " + std::string(Document::keyOf(m_tab))
            + " does not read; the defaults replace it");
    }
    // Starts from an empty object, so nothing from an earlier document carries over. The defaults
    // are stored right away, and the next load finds a readable text.
    filter = engine::Json::object();
    initFilter();
    bindTransformByFilterModel();
    saveFilterToFile();
}

void TournamentFilterPanel::bindTransformByFilterModel()
{
    for (const auto& [field, key] : {std::pair{searchTitle, "title"}, std::pair{searchId, "tournamentId"}}) {
        if (field != nullptr) {
            field->setText(filter[key].asString());
            engine::UiBuilder::refreshInput(field);
        }
    }
    for (const Switch& entry : switches()) {
        // A missing toggle is skipped, and its stored value stays in the document.
        if (entry.toggle != nullptr) {
            entry.toggle->setIsOn(filter[entry.section][entry.key].asBool());
        }
    }
}

int64_t TournamentFilterPanel::storedBound(bool isMin) const
{
    // Reads both forms of a bound, the number of a fresh document and the text of a saved one. One
    // that doesn't read counts as 10000 or 20000 cents.
    const std::optional<int64_t> bound = Document::boundCents(filter["buyin"][isMin ? "MinValue" : "MaxValue"]);
    return bound.value_or(isMin ? Document::kDefaultLower : Document::kDefaultUpper);
}

void TournamentFilterPanel::saveFilterToFile()
{
    if (!filter.isObject()) {
        filter = engine::Json::object();
    }
    // A panel without the input field keeps the text already in the document.
    filter.set("title", searchTitle != nullptr ? searchTitle->text() : filter["title"].asString());
    filter.set("tournamentId", searchId != nullptr ? searchId->text() : filter["tournamentId"].asString());
    for (const Switch& entry : switches()) {
        // The section must exist as an object before a switch can be written into it.
        if (!filter[entry.section].isObject()) {
            filter.set(entry.section, engine::Json::object());
        }
        if (entry.toggle != nullptr) {
            filter[entry.section].set(entry.key, entry.toggle->isOn());
        }
    }
    // A drop-down's selection counts only while its shown flag is set. If the stored lower bound
    // is 0 and has no entry, the drop-down still displays some entry, but the flag is false and
    // the stored 0 is kept instead of that amount. An empty drop-down or an unreadable label falls
    // back the same way.
    const auto chosen = [this](engine::Dropdown* dropdown, bool isShown, bool isMin) {
        if (dropdown != nullptr && isShown && !dropdown->options().empty()) {
            if (std::optional<int64_t> value = Document::valueOfLabel(dropdown->selectedText())) {
                return *value;
            }
        }
        return storedBound(isMin);
    };
    const int64_t lower = chosen(searchBuyIn_Min, m_isLowerShown, true);
    const int64_t upper = chosen(searchBuyIn_Max, m_isUpperShown, false);
    // Bounds are written as dollar texts: 550 cents become "5.5", which boundCents() reads back as
    // 550.
    filter["buyin"].set("MinValue", Document::decimalText(lower));
    filter["buyin"].set("MaxValue", Document::decimalText(upper));
    // A failed write is only logged; the document in memory keeps the new values.
    if (!engine().services().keyValueStore().set(Document::keyOf(m_tab), filter.dump())) {
        engine::log::warn("tournament filter: the filter was not stored");
    }
}

// ---- Buy-in drop-downs ----

void TournamentFilterPanel::searchBuyInInit()
{
    searchBuyInInitialized = true;
    for (const auto& [dropdown, isMin] : {std::pair{searchBuyIn_Min, true}, std::pair{searchBuyIn_Max, false}}) {
        if (dropdown == nullptr) {
            continue;
        }
        // The weak reference makes a change that arrives after the panel is gone do nothing. The
        // index passed in is ignored, because the handler compares the current values of both
        // drop-downs.
        dropdown->onValueChanged.connect([self = weakRef(this), changed = dropdown, isMin = isMin](int) {
            if (self) {
                self->onSearchBuyInValueChanged(changed, isMin);
            }
        });
    }
}

void TournamentFilterPanel::setCustomRangeDropdown(const std::vector<int64_t>& buyinValues)
{
    for (engine::Dropdown* dropdown : {searchBuyIn_Min, searchBuyIn_Max}) {
        if (dropdown != nullptr) {
            dropdown->clearOptions();
        }
    }
    m_entries = Document::buyInEntries(buyinValues, storedBound(true), storedBound(false));
    // Cleared until selectBounds() finds an entry for each bound, so a selection left from the
    // previous entries can't be saved as the user's choice.
    m_isLowerShown = false;
    m_isUpperShown = false;
    // With no buy-ins listed the drop-downs stay empty and both flags stay false, so a save keeps
    // the stored bounds.
    if (m_entries.values.empty()) {
        return;
    }
    // Both get the same labels in the same order, which lets onSearchBuyInValueChanged() compare
    // their indexes directly.
    for (engine::Dropdown* dropdown : {searchBuyIn_Min, searchBuyIn_Max}) {
        if (dropdown != nullptr) {
            dropdown->setOptions(m_entries.labels);
        }
    }
    selectBounds();
}

void TournamentFilterPanel::selectBounds()
{
    // A bound without an entry leaves its flag false. The selection is set without notifying
    // because the change handler would treat it as a user's choice and might move it.
    if (searchBuyIn_Min != nullptr && m_entries.lowerIndex) {
        searchBuyIn_Min->setValueWithoutNotify(*m_entries.lowerIndex);
        m_isLowerShown = true;
    }
    if (searchBuyIn_Max != nullptr && m_entries.upperIndex) {
        searchBuyIn_Max->setValueWithoutNotify(*m_entries.upperIndex);
        m_isUpperShown = true;
    }
}

void TournamentFilterPanel::onSearchBuyInValueChanged(engine::Dropdown* dropdown, bool isMin)
{
    // Both drop-downs are needed, as each choice is checked against the other.
    if (dropdown == nullptr || searchBuyIn_Min == nullptr || searchBuyIn_Max == nullptr) {
        return;
    }
    if (isMin) {
        // Once the user picks an entry it counts, even if the stored bound had none.
        m_isLowerShown = true;
        // The entries ascend, so a higher index is a higher amount. A lower bound picked at index
        // 4 with the upper at 2 is pulled back to 2; the other side is left alone, and ignored
        // while its flag is false.
        if (m_isUpperShown && searchBuyIn_Min->value() > searchBuyIn_Max->value()) {
            searchBuyIn_Min->setValueWithoutNotify(searchBuyIn_Max->value());
        }
        return;
    }
    m_isUpperShown = true;
    // The mirror case: an upper bound picked at index 1 with the lower at 3 is raised to 3.
    if (m_isLowerShown && searchBuyIn_Max->value() < searchBuyIn_Min->value()) {
        searchBuyIn_Max->setValueWithoutNotify(searchBuyIn_Min->value());
    }
}

// ---- Texts, colours, layout ----

void TournamentFilterPanel::SetLocalizableString()
{
    const auto set = [](engine::Text* label, const std::optional<std::string>& text) {
        if (label != nullptr && text) {
            label->setText(*text);
        }
    };
    // Passes a missing text through as none, so the label keeps what it shows.
    const auto capitalised = [](std::optional<std::string> text) {
        return text ? std::optional<std::string>(Format::CapitalizeString(*text)) : std::nullopt;
    };
    const Global* state = Global::global;
    const engine::Json view1 = state != nullptr ? state->langDesktopWebsiteView1 : engine::Json();
    set(filterHeaderLabel, capitalised(view2("global-common", "Filters")));
    set(filterHeaderResetText, capitalised(view2("btns", "reset")));
    set(tournamentIdText, view2("tournament", "TournamentId"));
    set(searchTitlePlaceholder, view2("global-common", "search-for-table"));
    set(searchIdPlaceholder, view2("global-common", "search-for-table"));
    set(buyInText, view2("global-common", "Buy-In"));
    set(buyInMinText, view2("global-common", "Min"));
    set(buyInMaxText, view2("global-common", "Max"));
    set(gameTypeText, view2("global-common", "GameType"));
    set(holdemText, LanguageText::findGameView("common", "holdem"));
    set(omahaText, view2("global-common", "Omaha"));
    // Both words are required; with only one found the label is left unchanged rather than half
    // translated.
    const std::optional<std::string> omaha = view2("global-common", "Omaha");
    const std::optional<std::string> hiLo = view2("global-common", "Hi/Lo");
    set(omahaHiLoText, omaha && hiLo ? std::optional<std::string>(*omaha + " " + *hiLo) : std::nullopt);
    set(otherText, LanguageText::find(view1, "tournament", "Other"));
    set(speedText, view2("global-common", "Speed"));
    set(speedNormalText, view2("global-common", "Normal"));
    set(speedTurboText, view2("global-common", "Turbo"));
    set(speedHyperTurboText, LanguageText::find(view1, "tournament", "Hyper"));
    set(playersPerTableText, view2("tournament", "PlayersPerTable"));
    // One translated word serves four labels: "Max" gives "4-Max", "6-Max", "8-Max" and "9-Max".
    if (const std::optional<std::string> max = view2("global-common", "Max")) {
        set(playersPerTable4MaxText, "4-" + *max);
        set(playersPerTable6MaxText, "6-" + *max);
        set(playersPerTable8MaxText, "8-" + *max);
        set(playersPerTable9MaxText, "9-" + *max);
    }
    if (const std::optional<std::string> apply = view2("btns", "apply")) {
        set(filterApplyBtnText, Format::ToUpperAscii(*apply));
    }
    // Reaches the derived panel's labels through a virtual call, which works because this runs
    // from start() and not from the base constructor.
    setOwnTexts();
}

void TournamentFilterPanel::UpdateSkinColor()
{
    const Global* state = Global::global;
    // Without a colour configuration the widgets keep the colours they already have.
    if (state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    const engine::Json common = state->colorConfig["common"];
    const std::string main = common.isObject() && common.has("mainBg") ? common["mainBg"].asString() : "#102544";
    setImageColour(node(), Format::ParseColor(main));
    setImageColour(filterHeader != nullptr ? filterHeader->node() : nullptr, Format::ParseColor(main));
    // The suffix adds two digits to the main colour, turning "#102544" into "#10254400", so
    // "mainBg" has to be a plain six-digit value.
    setImageColour(contentsContainer, Format::ParseColor(main + "00"));
    setImageColour(scrollRect != nullptr ? scrollRect->node() : nullptr, Format::ParseColor(main + "00"));
    const engine::Json section = state->colorConfig["filter"];
    // Each colour has its own fallback, so a configuration may define just some of them.
    const auto filterColour = [&section](const char* key, const char* fallback) {
        return Format::ParseColor(section.has(key) ? section[key].asString() : fallback);
    };
    setImageColour(filterHeaderCloseBtn != nullptr ? filterHeaderCloseBtn->node() : nullptr,
        filterColour("btnClose", "#ffffff"));
    setImageColour(filterApplyBtn != nullptr ? filterApplyBtn->node() : nullptr, filterColour("boxType", "#ff0000"));
}

// The body, header and close button are changed relative to their present layout, so a second run
// would shift them again. start() makes the call, outside the repeated onEnable() path.
void TournamentFilterPanel::iPhoneLayoutAdjuster()
{
    const engine::DeviceInfo& device = engine().services().device();
    // An iPad counts as iOS as well, so it is told apart by its model name and keeps the normal
    // layout.
    if (!device.isIOS() || device.model().find("iPad") != std::string::npos) {
        return;
    }
    if (resetButton != nullptr && filterHeaderLabel != nullptr) {
        const engine::Node* label = filterHeaderLabel->node();
        // Placed from the label's centre: at x 0 with a width of 200 the button lands at 0 - 100 -
        // 12 = -112, and 70 below the label.
        resetButton->node()->transform().localPosition
            = {label->transform().localPosition.x - label->transform().size.x / 2 - kIPhoneResetInset,
                label->transform().localPosition.y - kIPhoneShift};
    }
    if (menuBody != nullptr) {
        // Taking 70 off the height and moving the centre down by 35 lowers the top edge by 70 and
        // leaves the bottom edge where it was.
        menuBody->transform().size.y -= kIPhoneShift;
        menuBody->transform().localPosition.y -= kIPhoneShift / 2;
    }
    if (filterHeader != nullptr) {
        filterHeader->node()->transform().size.y += kIPhoneHeaderGrowth;
    }
    if (filterHeaderCloseBtn != nullptr) {
        filterHeaderCloseBtn->node()->transform().localPosition.y -= kIPhoneShift;
    }
}
