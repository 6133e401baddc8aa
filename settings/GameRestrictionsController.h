// The spending and stake limits page of the settings window.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "settings/GameRestrictionsModel.h"

#include <map>
#include <string>
#include <string_view>

class GameRestrictionItemController;
class StakeRestrictionItemController;

// Three spending rows (a day, a week, a month) and three stake rows (scheduled and sit-and-go
// buy-ins, the cash stake). Loads the document each time it is shown (next-phase accounts only).
// A change goes out with the page's whole copy; when it fails the player is told and the copy
// and the rows go back to the last answer.
class GameRestrictionsController : public engine::Component {
public:
    static constexpr std::string_view GR_TYPE_DAILY = GameRestrictionsModel::GR_TYPE_DAILY;
    static constexpr std::string_view GR_TYPE_WEEKLY = GameRestrictionsModel::GR_TYPE_WEEKLY;
    static constexpr std::string_view GR_TYPE_MONTHLY = GameRestrictionsModel::GR_TYPE_MONTHLY;
    static constexpr std::string_view SR_TYPE_TOURNAMENT = GameRestrictionsModel::SR_TYPE_TOURNAMENT;
    static constexpr std::string_view SR_TYPE_SNG = GameRestrictionsModel::SR_TYPE_SNG;
    static constexpr std::string_view SR_TYPE_CASH = GameRestrictionsModel::SR_TYPE_CASH;
    static constexpr std::string_view DEBITS_RESTRICTION_TYPE = GameRestrictionsModel::DEBITS_RESTRICTION_TYPE;
    static constexpr std::string_view STAKES_RESTRICTION_TYPE = GameRestrictionsModel::STAKES_RESTRICTION_TYPE;
    static constexpr std::string_view ADD_ACTION_TYPE = GameRestrictionsModel::ADD_ACTION_TYPE;
    static constexpr std::string_view EDIT_ACTION_TYPE = GameRestrictionsModel::EDIT_ACTION_TYPE;
    static constexpr std::string_view DEL_ACTION_TYPE = GameRestrictionsModel::DEL_ACTION_TYPE;

    bool isUpdated = false;

    void Init();
    void InitPlayRestriction();
    void PayloadBinding(const engine::Json& restrictionPayload);
    void onClickRGGameRestrictions(std::string_view restrictionType, std::string_view category, std::string_view action,
        const engine::Json& viewModel);
    void OnClickCancelButton();
    // Also called by the settings window when the language changes.
    void SetLocalizableString();
    void UpdateSkinColor();

    const GameRestrictionsModel& model() const { return m_model; }
    GameRestrictionItemController* spendingRow(std::string_view period) const;
    StakeRestrictionItemController* stakeRow(std::string_view playType) const;

protected:
    void onEnable() override;

private:
    void showRows();

    GameRestrictionsModel m_model;
    std::map<std::string, engine::WeakRef<GameRestrictionItemController>, std::less<>> gameRestrictionsItems;
    std::map<std::string, engine::WeakRef<StakeRestrictionItemController>, std::less<>> stakeRestrictionsItems;
    bool m_isSetUp = false;
};
