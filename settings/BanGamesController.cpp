// The self-exclusion page.
#include "settings/BanGamesController.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/BanGamesConfirmPopupController.h"
#include "settings/BanGamesItemController.h"
#include "settings/RestrictionRequests.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;
using settings_build::partAt;

// Connects the rows, the confirm box and the back-end through one model. The first showing runs
// Init, which collects the rows by group; the restrictions are then requested if the account
// qualifies. Answers to loading and saving both pass through PayloadBinding, which updates the
// model and then redraws the rows from it. A click in a row arrives at OpenConfirmPopup, and the
// confirmed body goes out through onClickRGConfirmPopup.
void BanGamesController::onEnable()
{
    if (!m_isSetUp) {
        Init();
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount()) {
        InitPlayRestriction();
    }
    // The rows start open; the answer fills them.
}

void BanGamesController::onDisable()
{
    // A box left open goes with its page; it never comes back with the page.
    if (BanGamesConfirmPopupController* popup = confirmPopup()) {
        // The close callback does not run on this path; the box forgets its request in its own
        // onDisable.
        popup->node()->setActive(false);
    }
}

void BanGamesController::Init()
{
    m_isSetUp = true;
    UpdateSkinColor();
    SetLocalizableString();
    engine::Node* rows = node()->find(layout::kBanGamesRows, engine::Lookup::IncludeInactive);
    for (std::string_view group : BanGamesModel::kGroups) {
        engine::Node* found = rows != nullptr ? rows->find(group, engine::Lookup::IncludeInactive) : nullptr;
        if (auto* item = found != nullptr ? found->getComponent<BanGamesItemController>() : nullptr) {
            item->SetType(group);
            // Rows are held weakly, so row() gives null for one that has been destroyed as well as
            // for an unknown group, and callers must check.
            banGamesItems[std::string(group)] = item->weakRef(item);
        }
    }
}

BanGamesItemController* BanGamesController::row(std::string_view group) const
{
    const auto found = banGamesItems.find(group);
    return found != banGamesItems.end() ? found->second.get() : nullptr;
}

BanGamesConfirmPopupController* BanGamesController::confirmPopup() const
{
    return partAt<BanGamesConfirmPopupController>(node(), layout::kConfirmPopup);
}

void BanGamesController::InitPlayRestriction()
{
    RestrictionRequests::run(
        this, RestrictionRequests::get(),
        [this](const engine::Json& answer) { PayloadBinding(answer); },
        [](const std::string& status) { RestrictionRequests::showLoadFailure(status); });
}

void BanGamesController::PayloadBinding(const engine::Json& restrictionPayload)
{
    // The model has to be updated first, because showRows reads the groups from it and not from
    // the answer.
    _migratePlayRestriction(restrictionPayload);
    showRows();
}

engine::Json BanGamesController::_migratePlayRestriction(const engine::Json& restrictionPayload)
{
    return m_model._migratePlayRestriction(restrictionPayload, RestrictionRequests::serverNowMillis(*this));
}

void BanGamesController::_ban(std::string_view group, std::string_view kind, int64_t banDays, int64_t duration)
{
    m_model._ban(group, kind, banDays, duration);
}

void BanGamesController::_unBan(std::string_view group, std::string_view kind)
{
    m_model._unBan(group, kind);
}

void BanGamesController::showRows()
{
    for (std::string_view group : BanGamesModel::kGroups) {
        if (BanGamesItemController* item = row(group)) {
            item->UpdateData(m_model.banGames[group]);
        }
    }
}

void BanGamesController::OpenConfirmPopup(const engine::Json& request)
{
    BanGamesConfirmPopupController* popup = confirmPopup();
    if (popup == nullptr) {
        return;
    }
    // The page is captured weakly, so a confirmation that arrives after the page is gone does
    // nothing. The empty close function is still a callable one, so it replaces whatever close
    // callback the box held before.
    popup->OpenConfirmPopup(
        request,
        [self = weakRef(this)](const engine::Json& body) {
            if (BanGamesController* page = self.get(); page != nullptr && !body.isEmpty() && !body.isNull()) {
                page->onClickRGConfirmPopup(body);
            }
        },
        [](const engine::Json&) {});
}

void BanGamesController::onClickRGConfirmPopup(const engine::Json& banGamePayload)
{
    engine::Json body = engine::Json::object();
    // For a 30-day exclusion the body is {"games": {group: {"duration": "P30D"}}}. The clone keeps
    // it separate from the payload the box handed over.
    body.set("games", banGamePayload.clone());
    RestrictionRequests::run(
        this, RestrictionRequests::put(body),
        [this](const engine::Json& answer) { PayloadBinding(answer); },
        [this](const std::string& status) {
            // Days typed into a row are dropped with the rest of what was not answered.
            m_model.rollBack();
            // Redrawing must follow the rollback, or the rows would show the state that was just
            // refused.
            showRows();
            RestrictionRequests::showFailure(status);
        });
}

void BanGamesController::OnClickCancelBtn()
{
    // Nothing is sent: the rows are drawn again from the model, which clears days typed into a row
    // that has no temporary exclusion.
    showRows();
}

void BanGamesController::SetLocalizableString()
{
    SettingsTexts::set(node(), layout::kHeaderTitle, SettingsTexts::options("ban-games"));
    SettingsTexts::set(node(), std::string(layout::kLoneCancelButton) + "/Text", LanguageText::findWebsiteView2("global-common", "Cancel"));
    // Rows also set their own texts in UpdateData, so this loop matters for calls made between two
    // bindings.
    for (const auto& [group, item] : banGamesItems) {
        if (BanGamesItemController* found = item.get()) {
            found->SetLocalizableString();
        }
    }
}

void BanGamesController::UpdateSkinColor()
{
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    SettingsColors::paintPageFrame(node(), layout::kLoneCancelButton, SettingsColors::at({"settings", "banGames", "cancelBtn"}, "#525252"));
}
