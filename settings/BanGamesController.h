// The self-exclusion page: one row per product group, each excluded for some days or for ever
// after its confirm word is typed.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "settings/BanGamesModel.h"

#include <map>
#include <string>
#include <string_view>

class BanGamesConfirmPopupController;
class BanGamesItemController;

// Loads the document each time it is shown (next-phase accounts only) and shows it in the rows.
// An exclusion that the back-end refuses, or a request that fails, is told in a message box and
// the rows go back to the last answer.
class BanGamesController : public engine::Component {
public:
    static constexpr std::string_view RESTRICT_TEMPORARY = BanGamesModel::RESTRICT_TEMPORARY;
    static constexpr std::string_view RESTRICT_PERMANENT = BanGamesModel::RESTRICT_PERMANENT;
    static constexpr std::string_view BANTYPE_CASINO = BanGamesModel::BANTYPE_CASINO;
    static constexpr std::string_view BANTYPE_POKER = BanGamesModel::BANTYPE_POKER;
    static constexpr std::string_view BANTYPE_SPORTS = BanGamesModel::BANTYPE_SPORTS;

    bool isUpdated = false;

    void Init();
    void InitPlayRestriction();
    void PayloadBinding(const engine::Json& restrictionPayload);
    engine::Json _migratePlayRestriction(const engine::Json& restrictionPayload);
    void _ban(std::string_view group, std::string_view kind, int64_t banDays, int64_t duration);
    void _unBan(std::string_view group, std::string_view kind);
    void OpenConfirmPopup(const engine::Json& request);
    void onClickRGConfirmPopup(const engine::Json& banGamePayload);
    void OnClickCancelBtn();
    void SetLocalizableString();
    void UpdateSkinColor();

    const BanGamesModel& model() const { return m_model; }
    BanGamesItemController* row(std::string_view group) const;
    BanGamesConfirmPopupController* confirmPopup() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showRows();

    BanGamesModel m_model;
    std::map<std::string, engine::WeakRef<BanGamesItemController>, std::less<>> banGamesItems;
    bool m_isSetUp = false;
};
