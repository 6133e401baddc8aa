// The buy-in and top-up page: the switches and covers, the fields with their minimums, and the
// difference test over the section and its two parts.
#include "tests/settings/SettingsFixture.h"

#include "platform/ui/InputField.h"
#include "settings/BuyInAndTopUpController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

class BuyInAndTopUpControllerTest : public SettingsFixture {
protected:
    // Opens the window and reaches the page through its menu; the frame lets the page settle
    // before its fields are read. Stored values a test wants to see must be set before this call.
    void show()
    {
        open();
        settings()->OnClickPlayingToolsSetting();
        settings()->OnClickBuyInAndTopUp();
        runner.frames(1);
    }
    BuyInAndTopUpController* page() const { return at(layout::kBuyInAndTopUp)->getComponent<BuyInAndTopUpController>(); }
    bool tap(const char* name) { return press(std::string("BuyInAndTopUp/Body/Contents/") + name + "/Switch"); }
    // Types into a field and ends editing, as leaving it does.
    void enter(const char* fieldKind, const std::string& text, bool endEditing = true)
    {
        engine::InputField* field = page()->field(fieldKind);
        field->select();
        field->setText(text);
        // Without ending the edit the field keeps the raw text, so a test can look at the
        // difference test before the minimum is applied.
        if (endEditing) {
            field->deselect();
        }
    }
    // Reads the saved document. The page's own working values are in buyInTopUpData, and the two
    // agree only when nothing is waiting for Apply.
    engine::Json section() const { return state->preference["buyInTopUp"]; }
};

TEST_F(BuyInAndTopUpControllerTest, EndingAnEditRaisesAValueAtOrBelowTheMinimumToIt)
{
    show();
    struct Case {
        const char* field;
        std::string typed;
        std::string shown;
    };
    // The minimum is 20 for the NLPL fields and 5 for the fixed-limit ones. So 7 becomes 20, 20
    // and 21 stay, 3 becomes 5 and 6 stays. An empty text and 9999999999, which is more than a
    // 32-bit int holds, both end at the minimum, not at a cut-off large number.
    const Case cases[] = {
        {"buyInNLPL", "7", "20"},
        {"buyInNLPL", "20", "20"},
        {"buyInNLPL", "21", "21"},
        {"buyInFixedLimit", "3", "5"},
        {"topUpFixedLimit", "6", "6"},
        {"topUpNLPL", "", "20"},
        {"topUpNLPL", "9999999999", "20"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        enter(row.field, row.typed);
        EXPECT_EQ(page()->field(row.field)->text(), row.shown);
    }
    // The page's data holds the corrected value and not the typed 9999999999 of the last row.
    EXPECT_EQ(page()->buyInTopUpData["topUp"]["NLPLBlinds"].asString(), "20");
    // One letter spoils the whole text: "12x" gives 0, not 12. A minus sign is read, so -4 comes
    // back as it is, and raising it to a minimum is left to the end of the edit.
    EXPECT_EQ(BuyInAndTopUpController::readWholeNumber("12x"), 0);
    EXPECT_EQ(BuyInAndTopUpController::readWholeNumber("-4"), -4);
}

TEST_F(BuyInAndTopUpControllerTest, ATypedNumberEqualToTheStoredOneIsNoChange)
{
    show();
    ASSERT_EQ(page()->field("buyInNLPL")->text(), "20");
    // The stored value is a number and the field gives text, yet 20 and "20" must count as equal,
    // or typing the same value would turn Apply on.
    enter("buyInNLPL", "20", false);
    EXPECT_FALSE(page()->isApplyOn());
    // "020" means the same number but is a different text, so it counts as a change while the edit
    // is open. Ending the edit writes it back as "20" and the difference is gone.
    enter("buyInNLPL", "020", false);
    EXPECT_TRUE(page()->isApplyOn());
    page()->field("buyInNLPL")->deselect();
    EXPECT_EQ(page()->field("buyInNLPL")->text(), "20");
    EXPECT_FALSE(page()->isApplyOn());
    // A change of the top level stays a difference whatever the parts say.
    ASSERT_TRUE(tap("isAutoBuyIn"));
    // The buy-in part now equals the stored one, but isAutoBuyIn does not. An equal part must not
    // switch Apply off for the whole section.
    enter("buyInNLPL", "20");
    EXPECT_TRUE(page()->isApplyOn());
}

TEST_F(BuyInAndTopUpControllerTest, TheCoversFollowTheSwitches)
{
    show();
    // With automatic buy-in off, the cover of the whole block is on and the two inner covers are
    // off, so the block is not covered twice.
    EXPECT_TRUE(page()->isCovered("BuyInDim"));
    EXPECT_FALSE(page()->isCovered("BuyInNLPLDim"));
    EXPECT_FALSE(page()->isCovered("BuyInFixedLimitDim"));
    ASSERT_TRUE(tap("isAutoBuyIn"));
    EXPECT_FALSE(page()->isCovered("BuyInDim"));
    // Once the outer cover goes, each inner cover follows its own switch. Both switches are still
    // off, so both covers appear.
    EXPECT_TRUE(page()->isCovered("BuyInNLPLDim"));
    EXPECT_TRUE(page()->isCovered("BuyInFixedLimitDim"));
    ASSERT_TRUE(tap("BuyInNLPL"));
    EXPECT_FALSE(page()->isCovered("BuyInNLPLDim"));
    EXPECT_TRUE(page()->isCovered("BuyInFixedLimitDim"));
    ASSERT_TRUE(tap("isAutoBuyIn"));
    EXPECT_TRUE(page()->isCovered("BuyInDim"));
    // Turning automatic buy-in off again clears both inner covers, even that of the fixed-limit
    // part, whose switch was never turned on.
    EXPECT_FALSE(page()->isCovered("BuyInNLPLDim"));
    EXPECT_FALSE(page()->isCovered("BuyInFixedLimitDim"));
    // The top-up block has its own.
    EXPECT_TRUE(page()->isCovered("TopUpDim"));
}

TEST_F(BuyInAndTopUpControllerTest, TheTypeChoicesWriteTheirTypeAndApplySavesTheSection)
{
    show();
    ASSERT_TRUE(page()->toggle("BuyInMin")->isOn());
    // The two switches go on first, which lifts BuyInDim and BuyInNLPLDim before the type choices
    // are pressed.
    ASSERT_TRUE(tap("isAutoBuyIn"));
    ASSERT_TRUE(tap("BuyInNLPL"));
    ASSERT_TRUE(tap("BuyInMax"));
    EXPECT_EQ(page()->buyInTopUpData["buyIn"]["NLPLType"].asString(), "Max");
    EXPECT_FALSE(page()->toggle("BuyInMin")->isOn());
    // Choosing Min a second time writes "Min" over "Max", so the data follows the latest choice
    // and not just the first change.
    ASSERT_TRUE(tap("BuyInMin"));
    EXPECT_EQ(page()->buyInTopUpData["buyIn"]["NLPLType"].asString(), "Min");
    ASSERT_TRUE(tap("BuyInBigBlinds"));
    enter("buyInNLPL", "35");
    ASSERT_TRUE(press(inPanel(layout::kBuyInAndTopUp, layout::kApplyButton)));
    settle();
    EXPECT_TRUE(section()["isAutoBuyIn"].asBool());
    EXPECT_TRUE(section()["buyIn"]["isNLPL"].asBool());
    EXPECT_EQ(section()["buyIn"]["NLPLType"].asString(), "BigBlinds");
    // An edited value is saved as text, with quotes in the dump, while the untouched top-up value
    // below is still the number 20. Code that reads this section meets both forms.
    EXPECT_EQ(section()["buyIn"]["NLPLBlinds"].dump(), "\"35\"");
    EXPECT_EQ(section()["topUp"]["NLPLBlinds"].dump(), "20");
    EXPECT_FALSE(page()->isApplyOn());
}

TEST_F(BuyInAndTopUpControllerTest, AnUnknownStoredTypeSelectsNoChoice)
{
    // "Half" matches none of the three types and leaves all of them off, with no fallback to Min.
    // The buy-in choices are read separately and keep theirs.
    state->preference["buyInTopUp"]["topUp"].set("NLPLType", "Half");
    show();
    EXPECT_FALSE(page()->toggle("TopUpMin")->isOn());
    EXPECT_FALSE(page()->toggle("TopUpMax")->isOn());
    EXPECT_FALSE(page()->toggle("TopUpBigBlinds")->isOn());
    EXPECT_TRUE(page()->toggle("BuyInMin")->isOn());
}

} // namespace
} // namespace testsettings
