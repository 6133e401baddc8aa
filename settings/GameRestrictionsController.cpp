// The spending and stake limits page.
#include "settings/GameRestrictionsController.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/GameRestrictionItemController.h"
#include "settings/RestrictionRequests.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"
#include "settings/StakeRestrictionItemController.h"

namespace layout = settings_layout;
using settings_build::partAt;

// Runs the limits page: it finds the rows once, loads the document on each showing for next-phase
// accounts, and sends the player's changes. Answers to loads and to changes take the same path,
// through PayloadBinding into the model and from there to the rows. A change is made in the model
// first and then sent with everything else the copy holds, so a failure has to undo it there
// before the rows are drawn again. The rows are held by weak reference under their period or play
// type.
void GameRestrictionsController::onEnable()
{
    if (!m_isSetUp) {
        Init();
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount()) {
        InitPlayRestriction();
    }
}

// Rows are found by node name, which must equal the period code or play type, such as "P7D" or
// "Cash". Inactive nodes are searched too, so a hidden row is still registered. A missing node or
// component only leaves its key out of the map, and the rest of the page works without it.
void GameRestrictionsController::Init()
{
    m_isSetUp = true;
    engine::Node* spending = node()->find(layout::kSpendingRows, engine::Lookup::IncludeInactive);
    for (std::string_view period : GameRestrictionsModel::kPeriods) {
        engine::Node* found = spending != nullptr ? spending->find(period, engine::Lookup::IncludeInactive) : nullptr;
        if (auto* row = found != nullptr ? found->getComponent<GameRestrictionItemController>() : nullptr) {
            // The period is given to the row before SetLocalizableString below, because the row
            // chooses its title by it.
            row->SetType(period);
            gameRestrictionsItems[std::string(period)] = row->weakRef(row);
        }
    }
    engine::Node* stakes = node()->find(layout::kStakeRows, engine::Lookup::IncludeInactive);
    for (std::string_view playType : GameRestrictionsModel::kPlayTypes) {
        engine::Node* found = stakes != nullptr ? stakes->find(playType, engine::Lookup::IncludeInactive) : nullptr;
        if (auto* row = found != nullptr ? found->getComponent<StakeRestrictionItemController>() : nullptr) {
            row->SetType(playType);
            stakeRestrictionsItems[std::string(playType)] = row->weakRef(row);
        }
    }
    UpdateSkinColor();
    // This comes after both loops since it also relabels the rows in the maps; run earlier, it
    // would reach none of them.
    SetLocalizableString();
}

// Null both when the row was not found at setup and when it has been destroyed since, so callers
// test the result. The map's transparent comparison lets a string_view be looked up without
// building a string.
GameRestrictionItemController* GameRestrictionsController::spendingRow(std::string_view period) const
{
    const auto found = gameRestrictionsItems.find(period);
    return found != gameRestrictionsItems.end() ? found->second.get() : nullptr;
}

StakeRestrictionItemController* GameRestrictionsController::stakeRow(std::string_view playType) const
{
    const auto found = stakeRestrictionsItems.find(playType);
    return found != stakeRestrictionsItems.end() ? found->second.get() : nullptr;
}

// A failed load only shows a message; the model and the rows keep what they had.
void GameRestrictionsController::InitPlayRestriction()
{
    RestrictionRequests::run(
        this, RestrictionRequests::get(),
        [this](const engine::Json& answer) { PayloadBinding(answer); },
        [](const std::string& status) { RestrictionRequests::showLoadFailure(status); });
}

void GameRestrictionsController::PayloadBinding(const engine::Json& restrictionPayload)
{
    m_model.PayloadBinding(restrictionPayload);
    showRows();
}

// Every registered row is updated, including those whose view model is empty, so a limit that has
// gone also disappears from its row.
void GameRestrictionsController::showRows()
{
    for (std::string_view period : GameRestrictionsModel::kPeriods) {
        if (GameRestrictionItemController* row = spendingRow(period)) {
            row->UpdateData(m_model.gameRestrictionsData[period]);
        }
    }
    for (std::string_view playType : GameRestrictionsModel::kPlayTypes) {
        if (StakeRestrictionItemController* row = stakeRow(playType)) {
            row->UpdateData(m_model.stakesRestrictionsData[playType]);
        }
    }
}

// The view model carries the typed amount under the limit's amount key. A change the model
// refuses, such as an amount of 0 or an edit to the same spending limit, ends here without a
// request or a message.
void GameRestrictionsController::onClickRGGameRestrictions(
    std::string_view restrictionType, std::string_view category, std::string_view action, const engine::Json& viewModel)
{
    if (!m_model.applyChange(restrictionType, category, action, viewModel)) {
        return;
    }
    // The payload is taken after applyChange, so it already contains the change along with all the
    // other limits. The answer is then bound like a loaded document, which makes it the new state
    // to fall back to.
    RestrictionRequests::run(
        this, RestrictionRequests::put(m_model._getRGGameRestrictionPutPayload()),
        [this](const engine::Json& answer) { PayloadBinding(answer); },
        [this](const std::string& status) {
            // The roll-back must precede showRows, which reads the model; otherwise the rows would
            // be drawn from the refused change.
            m_model.rollBack();
            showRows();
            RestrictionRequests::showFailure(status);
        });
}

void GameRestrictionsController::OnClickCancelButton()
{
    // Between requests the copy is the last answer, so this only drops what was typed.
    m_model.rollBack();
    showRows();
}

void GameRestrictionsController::SetLocalizableString()
{
    SettingsTexts::set(node(), layout::kHeaderTitle, SettingsTexts::options("game-restrictions"));
    SettingsTexts::set(node(), layout::kTournamentRestrictionTitle, SettingsTexts::options("tournament-restriction-desc-1-for-mobile"));
    SettingsTexts::set(node(), layout::kTournamentRestrictionSubTitle1, SettingsTexts::options("tournament-restriction-desc-2-for-mobile"));
    SettingsTexts::set(node(), layout::kTournamentRestrictionSubTitle2, SettingsTexts::options("tournament-restriction-desc-3-for-mobile"));
    if (const std::optional<std::string> stakes = SettingsTexts::options("stake-restrictions")) {
        // "Title<br>Subtitle"; a text without a break is the title alone.
        const std::string_view text = *stakes;
        // With "Stakes", a break and "Per game", the break is found at 6, the title is the first 6
        // characters and the rest starts at 10, past the 4 characters of the break. A second break
        // ends the subtitle, and whatever follows it is dropped. Without a break, find gives npos,
        // so substr takes the whole text as the title and the subtitle is empty.
        const std::size_t first = text.find("<br>");
        std::string subtitle;
        if (first != std::string_view::npos) {
            const std::string_view rest = text.substr(first + 4);
            subtitle = SettingsTexts::trimmed(rest.substr(0, rest.find("<br>")));
        }
        SettingsTexts::set(node(), layout::kStakeRestrictionTitle, SettingsTexts::trimmed(text.substr(0, first)));
        SettingsTexts::set(node(), layout::kStakeRestrictionSubTitle, subtitle);
    }
    SettingsTexts::set(node(), layout::kInfoDesc1, SettingsTexts::options("restrict-maximum-money"));
    SettingsTexts::set(node(), layout::kInfoDesc2, SettingsTexts::options("not-responsible-for-money"));
    SettingsTexts::set(node(), layout::kInfoDesc3, SettingsTexts::options("all-restrictions-applies"));
    SettingsTexts::set(node(), std::string(layout::kLoneCancelButton) + "/Text", LanguageText::findWebsiteView2("global-common", "Cancel"));
    for (const auto& [period, row] : gameRestrictionsItems) {
        if (GameRestrictionItemController* found = row.get()) {
            found->SetLocalizableString();
        }
    }
    for (const auto& [playType, row] : stakeRestrictionsItems) {
        if (StakeRestrictionItemController* found = row.get()) {
            found->SetLocalizableString();
        }
    }
}

void GameRestrictionsController::UpdateSkinColor()
{
    // The flag stays false while the colours are not loaded, so a later call can still paint the
    // page.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    // Without their keys the back arrow and Cancel get the layout's own colours.
    SettingsColors::paintPageFrame(node(), layout::kLoneCancelButton, SettingsColors::at({"settings", "gameRestrictions", "cancelBtn"}, "#525252"));
}
