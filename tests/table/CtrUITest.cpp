// The table controller's big blind of a table and amounts written in big blinds.
#include "table/scene/CtrUI.h"

#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class CtrUITest : public testsupport::TableSceneFixture {
protected:
    CtrUITest() { enterTableScene(); }
};

TEST_F(CtrUITest, TheBigBlindIsTheMaximumStakeElseTheTablesBigBlind)
{
    ASSERT_NE(CtrUI::ctrUI, nullptr);
    gameModel* table = model(0);
    EXPECT_EQ(CtrUI::ctrUI->getCurrentBigBlind(0), 0);
    table->bblindAmount = 50;
    EXPECT_EQ(CtrUI::ctrUI->getCurrentBigBlind(0), 50);
    table->maxStakes = 100;
    EXPECT_EQ(CtrUI::ctrUI->getCurrentBigBlind(0), 100);
    EXPECT_EQ(CtrUI::ctrUI->getCurrentBigBlind(3), 0);
}

TEST_F(CtrUITest, AmountsInBigBlindsAreCutToHundredths)
{
    model(0)->maxStakes = 100;
    struct Case {
        int64_t amount;
        bool isBbText;
        const char* text;
    };
    const Case cases[] = {{250, true, "2.5 BB"}, {333, false, "3.33"}, {1, false, "0.01"}, {-1, true, ""},
        {10000, false, "100"}, {2147483647, false, "21474836.47"}};
    for (const Case& row : cases) {
        EXPECT_EQ(CtrUI::ctrUI->getBigBlindAmount(0, row.amount, row.isBbText), row.text) << row.amount;
    }
    model(0)->maxStakes = 3;
    EXPECT_EQ(CtrUI::ctrUI->getBigBlindAmount(0, 100, false), "33.33");
    model(0)->maxStakes = 0;
    EXPECT_EQ(CtrUI::ctrUI->getBigBlindAmount(0, 100, true), "");
}

} // namespace
