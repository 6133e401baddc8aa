// The tournament list's chips: the stored basic document of each tab, the stakes, state, display
// and play-now chips with their looks, the detail filter's apply and the chip captions.
#include "core/Format.h"
#include "core/LanguageText.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/TournamentFilterDocument.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/TournamentBasicFilter.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <array>
#include <optional>
#include <utility>

namespace {

using engine::Json;
using Filter = TournamentBasicFilter;

// Accepts a null chip and a node without the controller, so the drawing loops need no checks of
// their own.
void drawChip(engine::Node* chip, bool enabled)
{
    if (auto* controller = chip != nullptr ? chip->getComponent<CategoryButtonController>() : nullptr) {
        controller->setEnableButton(enabled);
    }
}

// A missing translation leaves the label's present text in place instead of blanking it.
void setCaption(engine::Text* label, const std::optional<std::string>& text, bool upper)
{
    if (label != nullptr && text) {
        label->setText(upper ? Format::ToUpperAscii(*text) : *text);
    }
}

// Every chip of a section off, or as the copy holds it.
template <std::size_t Count>
void setFields(Json section, const std::array<std::string_view, Count>& keys, const Json& copy)
{
    // Only the listed keys are written; other fields of the section stay. An empty copy turns
    // every listed key off, and a section received by value still changes the document it came
    // from.
    for (std::string_view key : keys) {
        section.set(key, !copy.isEmpty() && copy.member(key).asBool());
    }
}

} // namespace

// Gives the current tab's part of a group. Callers change the returned value and then save filter,
// so they rely on it sharing its data with filter. Replacing this with a clone would lose their
// changes.
Json TournamentGamesController::section(std::string_view group) const
{
    return filter.member(group).member(tournamentType);
}

// Replaces filter with the tab's stored document, or with defaults that are saved at once so the
// next load finds them. A section taken before this call belongs to the previous document and must
// be fetched again.
void TournamentGamesController::loadFilterInfo()
{
    engine::KeyValueStore& store = engine().services().keyValueStore();
    const std::string_view key = Filter::keyOf(tournamentType);
    if (std::optional<Json> stored = Filter::read(store, key)) {
        filter = *stored;
    } else {
        filter = Filter::defaults();
        saveFilterToFile();
    }
    const TournamentFilterDocument::Tab tab = tournamentType == TournamentListRules::kSitGo
        ? TournamentFilterDocument::Tab::SitAndGo
        : TournamentFilterDocument::Tab::Scheduled;
    const std::string detail = store.get(TournamentFilterDocument::keyOf(tab));
    // An unreadable detail document leaves the previous filterDetail in force.
    if (std::optional<Json> parsed = TournamentFilterDocument::parse(detail, tab)) {
        filterDetail = *parsed;
    }
}

void TournamentGamesController::saveFilterToFile()
{
    Filter::write(engine().services().keyValueStore(), Filter::keyOf(tournamentType), filter);
}

// An empty group also counts as all off.
bool TournamentGamesController::checkFilterTypesIfAllFalse(const Json& group)
{
    for (const auto& [key, value] : group.members()) {
        if (value.asBool()) {
            return false;
        }
    }
    return true;
}

// Restoring copies this tab's values from originalFilter, the copy made when play-now was switched
// on. Without restore, all the listed chips go off. Neither case saves or redraws.
void TournamentGamesController::setStakesTypeV2Fields(bool restore)
{
    setFields(section(Filter::kStakes), Filter::kStakesKeys,
        restore ? originalFilter.member(Filter::kStakes).member(tournamentType) : Json());
}

void TournamentGamesController::setStateTypeFields(bool restore)
{
    setFields(section(Filter::kState), Filter::kStateKeys,
        restore ? originalFilter.member(Filter::kState).member(tournamentType) : Json());
}

// Stakes chips work as a single choice, and pressing the lit one changes nothing. If no state chip
// is on, as after play-now, the state is restored from the saved copy or falls back to "Late Reg",
// so the filter never keeps a stake without a state.
void TournamentGamesController::setFilterStakesType(const std::string& stakesType)
{
    if (!section(Filter::kStakes).isObject()) {
        loadFilterInfo();
    }
    Json stakes = section(Filter::kStakes);
    if (stakes.member(stakesType).asBool()) {
        return;
    }
    // Goes through all keys in the section, so the play-now field is cleared along with the other
    // stakes.
    for (const std::string& key : stakes.keys()) {
        stakes.set(key, false);
    }
    stakes.set(stakesType, true);
    if (checkFilterTypesIfAllFalse(section(Filter::kState))) {
        if (!originalFilter.isEmpty()) {
            setStateTypeFields(true);
        } else {
            section(Filter::kState).set("Late Reg", true);
        }
        setFilterStateView();
    }
    saveFilterToFile();
    setFilterStakesView();
    rebuildNextFrame();
}

void TournamentGamesController::setFilterStateType(const std::string& stateType)
{
    if (!section(Filter::kState).isObject()) {
        loadFilterInfo();
    }
    Json states = section(Filter::kState);
    if (states.member(stateType).asBool()) {
        return;
    }
    for (const std::string& key : states.keys()) {
        states.set(key, false);
    }
    states.set(stateType, true);
    Json stakes = section(Filter::kStakes);
    // Play-now lives in the stakes section, so it must be off before the check below. Left on, it
    // would count as a chosen stake and the real chips would stay dark.
    stakes.set(Filter::kPlayNow, false);
    if (checkFilterTypesIfAllFalse(stakes)) {
        if (!originalFilter.isEmpty()) {
            setStakesTypeV2Fields(true);
        } else {
            stakes.set("high", true);
        }
        setFilterStakesView();
    }
    saveFilterToFile();
    setFilterStateView();
    rebuildNextFrame();
}

// Display chips can be combined, but "all" excludes the rest. With "all" on, pressing one specific
// chip leaves just that chip; switching it off again brings "all" back. Pressing "all" while it is
// lit leaves it lit.
void TournamentGamesController::setFilterDisplayType(const std::string& displayType)
{
    if (!section(Filter::kDisplay).isObject()) {
        loadFilterInfo();
    }
    Json display = section(Filter::kDisplay);
    const bool isOn = !display.member(displayType).asBool();
    display.set(displayType, isOn);
    if (displayType != "all" && isOn) {
        display.set("all", false);
    }
    bool isAnySpecific = false;
    for (std::string_view key : Filter::kDisplayKeys) {
        if (key == "all") {
            continue;
        }
        if (displayType == "all") {
            display.set(key, false);
        }
        // Read after the possible clearing above, so a press on "all" finds no specific chip and
        // the fallback below turns it on.
        isAnySpecific = isAnySpecific || display.member(key).asBool();
    }
    if (!isAnySpecific) {
        display.set("all", true);
    }
    saveFilterToFile();
    setFilterDisplayView();
    // A hidden list only saves and redraws its chips; the rows are not rebuilt here.
    if (node()->activeInHierarchy()) {
        setFilteredData(false);
    }
}

void TournamentGamesController::OnCLickPlayNowBtn()
{
    if (!section(Filter::kStakes).isObject()) {
        loadFilterInfo();
    }
    Json stakes = section(Filter::kStakes);
    const bool isOn = !stakes.member(Filter::kPlayNow).asBool();
    stakes.set(Filter::kPlayNow, isOn);
    if (isOn) {
        // Must be a clone taken before the two clearing calls, which would otherwise empty the
        // copy that later restores the chips.
        originalFilter = filter.clone();
        setStakesTypeV2Fields(false);
        setStateTypeFields(false);
    } else if (!originalFilter.isEmpty()) {
        setStakesTypeV2Fields(true);
        setStateTypeFields(true);
    } else {
        // Reached when play-now is switched off without a saved copy, for example when it was
        // already on in the loaded document. One state and one stake are then chosen so that both
        // groups have a selection.
        section(Filter::kState).set("Late Reg", true);
        stakes.set("high", true);
        setFilterStakesView();
        setFilterStateView();
    }
    saveFilterToFile();
    setFilterPlayNowView();
    rebuildNextFrame();
}

// ---- Chip looks ----

void TournamentGamesController::setFilterStakesView()
{
    const Json stakes = section(Filter::kStakes);
    // Chips and keys are paired by position: chips[0] shows the value of kStakesKeys[0].
    // Reordering either list alone would light the wrong chip. The state and display views follow
    // the same rule.
    const std::array<engine::Node*, 5> chips = {stakesHighBtn, stakesMediumBtn, stakesLowBtn, stakesMicroBtn, stakesFreeRollBtn};
    for (std::size_t index = 0; index < chips.size(); ++index) {
        drawChip(chips[index], stakes.member(Filter::kStakesKeys[index]).asBool());
    }
}

void TournamentGamesController::setFilterStateView()
{
    const Json states = section(Filter::kState);
    const std::array<engine::Node*, 5> chips
        = {lateRegisteringStateButton, registeringStateButton, announcedStateButton, runningStateButton, finishedStateButton};
    for (std::size_t index = 0; index < chips.size(); ++index) {
        drawChip(chips[index], states.member(Filter::kStateKeys[index]).asBool());
    }
}

void TournamentGamesController::setFilterDisplayView()
{
    const Json display = section(Filter::kDisplay);
    const std::array<engine::Node*, 7> chips = {displayAllBtn, displayGuaranteedBtn, displaySatelliteBtn, displayKrellisBtn,
        displayFreerollBtn, displayStepsBtn, displayPrivateBtn};
    for (std::size_t index = 0; index < chips.size(); ++index) {
        drawChip(chips[index], display.member(Filter::kDisplayKeys[index]).asBool());
    }
}

// Draws both groups from the given document without changing it. With enabled false every chip
// goes dark whatever the document holds. One loop serves both groups because each has five chips.
void TournamentGamesController::SetEnableButtons(bool enabled, const Json& document)
{
    const Json stakes = document.member(Filter::kStakes).member(tournamentType);
    const Json states = document.member(Filter::kState).member(tournamentType);
    const std::array<engine::Node*, 5> stakesChips
        = {stakesHighBtn, stakesMediumBtn, stakesLowBtn, stakesMicroBtn, stakesFreeRollBtn};
    const std::array<engine::Node*, 5> stateChips
        = {lateRegisteringStateButton, registeringStateButton, announcedStateButton, runningStateButton, finishedStateButton};
    for (std::size_t index = 0; index < stakesChips.size(); ++index) {
        drawChip(stakesChips[index], enabled && stakes.member(Filter::kStakesKeys[index]).asBool());
        drawChip(stateChips[index], enabled && states.member(Filter::kStateKeys[index]).asBool());
    }
}

void TournamentGamesController::setFilterPlayNowView()
{
    const bool isOn = section(Filter::kStakes).member(Filter::kPlayNow).asBool();
    if (playNowOn != nullptr) {
        playNowOn->setActive(isOn);
    }
    if (playNowOff != nullptr) {
        playNowOff->setActive(!isOn);
    }
    if (isOn) {
        SetEnableButtons(false, filter);
    } else {
        // With play-now off, the saved copy is drawn if there is one. OnCLickPlayNowBtn restores
        // the fields before calling this, so the chips then agree with filter.
        SetEnableButtons(true, originalFilter.isEmpty() ? filter : originalFilter);
    }
}

// ---- The detail filter and the captions ----

void TournamentGamesController::OnApplyDetailFilter()
{
    setScrollUp();
    // The reload fetches the stored detail filter into filterDetail and must come before the
    // rebuild, or the rows would still follow the old one. It also rereads the tab's basic
    // document.
    loadFilterInfo();
    setFilteredData(false);
}

void TournamentGamesController::SetLocalizableString()
{
    const auto common = [](const char* key) { return LanguageText::findWebsiteView2("global-common", key); };
    const auto tournament = [](const char* key) { return LanguageText::findWebsiteView2("tournament", key); };
    setCaption(stakesHighText, common("high"), true);
    setCaption(stakesMediumText, common("medium"), true);
    setCaption(stakesLowText, common("low"), true);
    setCaption(stakesMicroText, common("micro"), true);
    setCaption(stakesFreeRollText, common("Freeroll"), true);
    setCaption(lateRegisteringStateText, tournament("LateReg"), true);
    setCaption(registeringStateText, tournament("Registering"), true);
    setCaption(announcedStateText, tournament("Announced"), true);
    setCaption(runningStateText, tournament("Running"), true);
    setCaption(finishedStateText, tournament("Finished"), true);
    setCaption(filterBtnText, common("Filters"), false);
    // Comes last, so the strips are laid out with the new captions in place.
    layoutChipStrips();
}
