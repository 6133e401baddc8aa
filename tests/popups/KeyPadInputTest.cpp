// The number pads' key rules: digits, the point and delete, the limits in money and in big
// blinds, and what each pad lets the player confirm.
#include "popups/KeyPadInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

KeyPadTable moneyTable(int64_t min = 100, int64_t max = 12050)
{
    KeyPadTable table;
    table.isReal = true;
    table.min = min;
    table.max = max;
    return table;
}

// Big blind of 50 cents, limits 1 to 100 (2 to 200 big blinds).
KeyPadTable bigBlindTable(int64_t bigBlind = 50)
{
    KeyPadTable table;
    table.isShowChipsBB = true;
    table.bigBlind = bigBlind;
    table.min = 100;
    table.max = 10000;
    table.maxBigBlinds = "200";
    return table;
}

std::string typed(KeyPadInput& pad, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        pad.press(key);
    }
    return pad.value();
}

TEST(KeyPadInputTest, KeysFollowTheDigitAndPointRules)
{
    struct Case {
        const char* what;
        const char* start;
        std::vector<std::string> keys;
        const char* value;
    };
    const std::string del(KeyPadInput::BTN_DEL);
    const Case cases[] = {
        {"the first digit replaces the start", "12.50", {"7"}, "7"},
        {"delete first edits the start", "12.50", {del}, "12.5"},
        {"seven digits before the point at most", "0", {"1", "2", "3", "4", "5", "6", "7", "8"}, "1234567"},
        {"two digits after the point at most", "0", {"3", ".", "4", "5", "6"}, "3.45"},
        {"a second point is ignored", "0", {"3", ".", "4", ".", "5"}, "3.45"},
        {"a lone zero is replaced", "0", {"0", "0", "5"}, "5"},
        {"the point keeps the start", "12", {"."}, "12."},
        {"delete to empty and on", "5", {del, del}, ""},
        {"a digit after emptying", "5", {del, "8"}, "8"},
        {"other keys do nothing", "0", {"4", "x", "12"}, "4"},
    };
    for (const Case& row : cases) {
        KeyPadInput pad(KeyPadStyle::Classic);
        pad.open(row.start, moneyTable(100, 100000000000));
        EXPECT_EQ(typed(pad, row.keys), row.value) << row.what;
    }
}

TEST(KeyPadInputTest, MoneyIsHeldToItsLimits)
{
    KeyPadInput pad(KeyPadStyle::Classic);
    pad.open("12.50", moneyTable());
    EXPECT_EQ(pad.display(), "$12.50");
    EXPECT_TRUE(pad.isOkUsable());
    EXPECT_TRUE(pad.clickedFirst());

    // Above the maximum the amount becomes the maximum, which may be confirmed.
    EXPECT_EQ(typed(pad, {"1", "5", "0", ".", "5"}), "120.50");
    EXPECT_EQ(pad.display(), "$120.50");
    EXPECT_TRUE(pad.isOkUsable());

    pad.open("0", moneyTable());
    typed(pad, {"0", ".", "5"});
    EXPECT_FALSE(pad.isOkUsable()) << "below the minimum";
    pad.open("0", moneyTable());
    EXPECT_FALSE(pad.isOkUsable()) << "zero";
    pad.open("0", moneyTable(100, 1000000));
    typed(pad, {"1", "2", "3", "4"});
    EXPECT_EQ(pad.display(), "$1,234");

    pad.press(std::string(KeyPadInput::BTN_DEL));
    EXPECT_EQ(pad.value(), "123");
    while (!pad.value().empty()) {
        pad.deleteLast();
    }
    EXPECT_EQ(pad.display(), "");
    EXPECT_FALSE(pad.isOkUsable());
    EXPECT_FALSE(pad.isDeleteUsable());
    EXPECT_FALSE(pad.isDotUsable());
}

TEST(KeyPadInputTest, OkHandsBackTheTypedNumberExactly)
{
    KeyPadInput pad(KeyPadStyle::Classic);
    pad.open("0", moneyTable(1, 100000));
    typed(pad, {"0", ".", "2", "9"});
    const std::optional<TypedAmount> number = pad.confirm();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->hundredthsTruncated(), 29);
    EXPECT_TRUE(pad.clickedFirst());
    typed(pad, {"4"});
    EXPECT_EQ(pad.value(), "4");
}

TEST(KeyPadInputTest, WholeChipTablesRefuseThePoint)
{
    KeyPadTable table = moneyTable();
    table.allowsCents = false;
    KeyPadInput pad(KeyPadStyle::Classic);
    pad.open("10", table);
    EXPECT_TRUE(pad.isDotBtnNotAvailable());
    EXPECT_FALSE(pad.isDotUsable());
    EXPECT_EQ(typed(pad, {"3", ".", "4"}), "34");
    pad.setDotUsable(true);
    EXPECT_FALSE(pad.isDotUsable());

    // Amounts in big blinds may always have a point.
    KeyPadTable blinds = bigBlindTable();
    blinds.allowsCents = false;
    pad.open("10", blinds);
    EXPECT_FALSE(pad.isDotBtnNotAvailable());
}

TEST(KeyPadInputTest, BigBlindAmountsAreHeldToWhatTheTableCanPay)
{
    KeyPadInput pad(KeyPadStyle::Classic);
    pad.open("10", bigBlindTable());
    EXPECT_EQ(pad.display(), "10 BB");
    EXPECT_TRUE(pad.isOkUsable());

    // 2.05 big blinds of 50 cents is 1.025: a third decimal, so the last place goes.
    EXPECT_EQ(typed(pad, {"2", ".", "0", "5"}), "2");
    // Typing on after a whole number that stood as typed keeps the typed digits.
    pad.open("0", bigBlindTable());
    EXPECT_EQ(typed(pad, {"2", ".", "0"}), "2.0");
    EXPECT_EQ(typed(pad, {"4"}), "2.04");
    EXPECT_EQ(pad.display(), "2.04 BB");
    EXPECT_TRUE(pad.isOkUsable());

    // A tournament in whole chips: 2.5 big blinds of 150 chips is 375 chips, 2.25 is not whole.
    KeyPadTable chips = bigBlindTable(15000);
    chips.allowsCents = false;
    chips.max = 10000000;
    chips.maxBigBlinds = "666.66";
    pad.open("0", chips);
    EXPECT_EQ(typed(pad, {"2", ".", "5"}), "2.5");
    EXPECT_EQ(typed(pad, {"1"}), "2.5");
    pad.open("0", chips);
    EXPECT_EQ(typed(pad, {"2", ".", "2", "5"}), "2.2");

    // Above the maximum the amount becomes the maximum in big blinds.
    pad.open("0", bigBlindTable());
    EXPECT_EQ(typed(pad, {"3", "0", "0"}), "200");
    EXPECT_EQ(pad.display(), "200 BB");
    EXPECT_TRUE(pad.isOkUsable());
    // Below the minimum: shown, not confirmed.
    pad.open("0", bigBlindTable());
    typed(pad, {"1"});
    EXPECT_EQ(pad.display(), "1 BB");
    EXPECT_FALSE(pad.isOkUsable());
    EXPECT_TRUE(pad.isDeleteUsable());

    // Without a big blind nothing can be confirmed.
    KeyPadTable none = bigBlindTable(0);
    none.maxBigBlinds.clear();
    pad.open("0", none);
    typed(pad, {"5"});
    EXPECT_FALSE(pad.isOkUsable());
}

TEST(KeyPadInputTest, OnlyTheRestyledPadConfirmsABigBlindAmountEndingWithItsPoint)
{
    for (const KeyPadStyle style : {KeyPadStyle::Classic, KeyPadStyle::Restyled}) {
        KeyPadInput pad(style);
        pad.open("0", bigBlindTable());
        typed(pad, {"1", "0", "."});
        EXPECT_EQ(pad.display(), "10. BB");
        EXPECT_EQ(pad.isOkUsable(), style == KeyPadStyle::Restyled);
        EXPECT_TRUE(pad.isDeleteUsable());
        // Out of range even the restyled pad refuses it.
        pad.open("0", bigBlindTable());
        typed(pad, {"1", "."});
        EXPECT_FALSE(pad.isOkUsable());
    }
}

} // namespace
