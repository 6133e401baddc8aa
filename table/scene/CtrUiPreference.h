// The table controller's part that keeps a table's display of amounts (money or big blinds) in
// step with the player's preference document.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// Stateless: the choice lives in each table's game model and in the preference document of the
// global state ("general"."game-options"."amount-in-x-bb").
class CtrUiPreference : public engine::Component {
public:
    static CtrUiPreference* ctrUiPreference;

    // Takes the choice from the preference document once per table, then re-renders the table's
    // amounts; a document without the key shows money and lets a later call look again.
    void updatePreference(int32_t slot);
    // Writes the choice into the preference document when it has its game options.
    void updateBBPreference(bool isShowChipsBB);
    // Sets the choice on every open table and re-renders their amounts.
    void applyBBToAllGC(bool isShowChipsBB);
    // The all-in board animations apply: never at seven-card or fixed-limit tables, otherwise as
    // the preference "general"."game-options"."allin-experience" says (on when it is missing).
    bool IsAllInExperience(int32_t slot) const;

protected:
    void awake() override;
};
