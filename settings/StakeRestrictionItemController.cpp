// A stake row of the limits page.
#include "settings/StakeRestrictionItemController.h"

#include "settings/GameRestrictionsModel.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

// Supplies the restriction type and the titles by which a general restriction row becomes a stake
// row.
std::string_view StakeRestrictionItemController::restrictionType() const
{
    return GameRestrictionsModel::STAKES_RESTRICTION_TYPE;
}

void StakeRestrictionItemController::SetLocalizableString()
{
    // The base class goes first, so the title chosen below is the one that remains.
    RestrictionRowController::SetLocalizableString();
    static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
        {GameRestrictionsModel::SR_TYPE_TOURNAMENT, "game-restriction-max-scheduled-buy-in"},
        {GameRestrictionsModel::SR_TYPE_SNG, "game-restriction-max-sitgo-buy-in"},
        {GameRestrictionsModel::SR_TYPE_CASH, "game-restriction-max-cash-limit"}};
    for (const auto& [playType, key] : kTitles) {
        // A category outside the table leaves the title as the base class left it.
        if (playType == category()) {
            SettingsTexts::set(node(), settings_layout::kItemTitle, SettingsTexts::options(key));
        }
    }
}
