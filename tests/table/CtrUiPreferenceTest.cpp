// Whether the all-in board animations apply at a table: by game, limit and the preference.
#include "tests/session/TableSceneFixture.h"

#include "session/PreferenceDocument.h"
#include "table/scene/CtrUiPreference.h"

namespace {

using engine::Json;

class CtrUiPreferenceTest : public sessiontest::TableSceneFixture {
protected:
    CtrUiPreferenceTest()
    {
        bindSlot0(95);
        // The default document has the animations on, and with hold'em and the limit type "no" the
        // first check starts from a table where they apply.
        state->preference = PreferenceDocument::defaultDocument();
        model(0)->gameType = "holdem";
        model(0)->limitType = "no";
    }

    bool applies() const { return CtrUiPreference::ctrUiPreference->IsAllInExperience(0); }
};

TEST_F(CtrUiPreferenceTest, TheAllInAnimationsFollowThePreferenceOnlyWhereTheyCanPlay)
{
    EXPECT_TRUE(applies());
    state->preference["general"]["game-options"].set("allin-experience", false);
    EXPECT_FALSE(applies());
    // A missing key counts as on, unlike a stored false.
    state->preference["general"]["game-options"].remove("allin-experience");
    EXPECT_TRUE(applies());

    // The preference is switched on again, so the refusals below come from the limit, the game or
    // the slot alone.
    state->preference["general"]["game-options"].set("allin-experience", true);
    model(0)->limitType = "fixed";
    EXPECT_FALSE(applies());
    // The limit is restored before the game changes, so that only one condition fails at a time.
    model(0)->limitType = "no";
    model(0)->gameType = "7stud";
    EXPECT_FALSE(applies());
    EXPECT_FALSE(CtrUiPreference::ctrUiPreference->IsAllInExperience(-1));
}

} // namespace
