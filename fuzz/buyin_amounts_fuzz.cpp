// Typed amounts and the buy-in sheet's open data: any typed text reads consistently as cents,
// the number pads never confirm an amount outside their limits, and any open data (numbers as
// numbers or as text) gives the sheet a range whose preselected amount lies inside it and a Buy
// that hands over only amounts the table allows.
#include "core/TypedAmount.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/time/WallClock.h"
#include "platform/ui/InputField.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/KeyPadInput.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A cents reading of kMax or -kMax is taken as the end of the range and not as an exact amount, so
// the checks below leave it out.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Text that TypedAmount refuses passes at once. An accepted amount is held against itself: its two
// cent readings, its comparison with whole cents and its printed form have to agree.
void checkTypedAmount(std::string_view line)
{
    const std::optional<TypedAmount> typed = TypedAmount::read(line);
    if (!typed) {
        return;
    }
    const int64_t cut = typed->hundredthsTruncated();
    const int64_t rounded = typed->hundredthsHalfEven();
    // For 1.237 the cut gives 123 and the rounding 124, a difference of one. Both directions are
    // tested because a negative amount rounds downwards.
    if (cut != kMax && cut != -kMax && (rounded - cut > 1 || cut - rounded > 1)) {
        fuzz::fail("rounding moves an amount by at most one cent", line);
    }
    // 1.237 has to compare at or above 123 and below 124. The test for kMax comes first because
    // cut + 1 would overflow there.
    if (!typed->isNegative() && cut != kMax && (typed->compareHundredths(cut) < 0 || typed->compareHundredths(cut + 1) >= 0)) {
        fuzz::fail("an amount lies between its cut cents and the next cent", line);
    }
    // Comparing with the cut as well as the rounded cents catches lost digits: 1.232 printed as
    // 1.23 would still round to 123, but would compare equal to 123 instead of above it.
    const std::optional<TypedAmount> again = TypedAmount::read(typed->plainText());
    if (!again || again->hundredthsHalfEven() != rounded || again->compareHundredths(cut) != typed->compareHundredths(cut)) {
        fuzz::fail("the plain text of an amount reads back as the same amount", line);
    }
}

// Presses the characters of the line one after another on a single pad and checks after each key
// whether OK would confirm an amount outside the table's limits.
void checkKeyPad(std::string_view line, KeyPadStyle style, bool inBigBlinds)
{
    KeyPadTable table;
    table.isShowChipsBB = inBigBlinds;
    // The line's length picks the table: 10 characters give 50 + 3 * 25 = 125, and the even length
    // allows cents. The big blind stays between 50 and 200, so the division below never meets
    // zero.
    table.bigBlind = 50 + static_cast<int64_t>(line.size() % 7) * 25;
    table.allowsCents = line.size() % 2 == 0;
    table.min = 100;
    table.max = 250000;
    table.maxBigBlinds = std::to_string(250000 / table.bigBlind);
    KeyPadInput pad(style);
    pad.open("0", table);
    for (char key : line) {
        // The letter d stands for the delete button; any other character goes to the pad as a key
        // of its own, whether or not the pad has such a key.
        pad.press(key == 'd' ? std::string(KeyPadInput::BTN_DEL) : std::string(1, key));
        if (!pad.isOkUsable() || pad.value().empty() || pad.value().back() == '.') {
            continue;
        }
        // The confirm runs on a copy, so the next key continues the typing on a pad that was not
        // confirmed.
        KeyPadInput copy = pad;
        const std::optional<TypedAmount> number = copy.confirm();
        if (!number) {
            fuzz::fail("a usable OK confirms a number", pad.value());
        }
        const int64_t hundredths = number->hundredthsTruncated();
        // Both branches give hundredths of a cent, which avoids dividing: 2.50 big blinds of 125
        // are 250 * 125 = 31250, or 312.5 cents. The product can exceed 64 bits, hence the wider
        // type.
        const __int128 cents100 = inBigBlinds ? static_cast<__int128>(hundredths) * table.bigBlind : static_cast<__int128>(hundredths) * 100;
        if (cents100 < static_cast<__int128>(*table.min) * 100 || cents100 > static_cast<__int128>(*table.max) * 100) {
            fuzz::fail("a usable OK confirms only amounts within the limits", pad.value());
        }
    }
}

// Needs the table scene to be entered already, since the sheet is looked up there. The same text
// serves as the open data and, line by line, as the typed amounts.
void checkSheet(engine::Engine& engine, engine::TestRunner& runner, std::string_view text, const std::vector<std::string_view>& lines)
{
    CommonUiBuyInPopup* sheet = CommonUi::ofChannel<CommonUiBuyInPopup>(0);
    if (sheet == nullptr) {
        fuzz::fail("the table has no buy-in sheet");
    }
    (void)engine;
    const engine::Json data = engine::Json::parse(text);
    std::vector<engine::Json> results;
    // The callback refers to the local results, so that list has to outlive any Buy that reports
    // through it.
    sheet->OpenBuyInPopup(data, [&results](const engine::Json& result) { results.push_back(result); });
    // A table whose minimum lies above its maximum has no range to preselect in.
    if (sheet->maxBalance != 0 && !sheet->isAllinOrFoldMode && sheet->minBalance <= sheet->maxBalance
        && (sheet->requestBuyChip < sheet->minBalance || sheet->requestBuyChip > sheet->maxBalance)) {
        fuzz::fail("the preselected amount lies in the range", text);
    }
    for (std::string_view line : lines) {
        // Selecting before typing and deselecting afterwards takes the text through the field's
        // editing steps, while the one-time amount below is set without notifying anyone.
        if (engine::InputField* field = sheet->buyInAmountValueInput()) {
            field->select();
            field->typeText(line);
            field->deselect();
        }
        if (engine::InputField* field = sheet->reduceStackOneTimeAmount()) {
            field->setTextWithoutNotify(line);
        }
        sheet->OnClickedBuyInBtn();
        runner.advance(0.2);
        sheet->OpenBuyInPopup(data, {});
    }
    // The collected results are judged after the loop, against the limits of the last opening,
    // which used the same data. Results with a "continuous" field are not held to these limits.
    for (const engine::Json& result : results) {
        const int64_t amount = result["requestBuyChip"].asInt();
        if (!result.has("continuous") && (amount < sheet->displayMin || amount > sheet->displayMax)) {
            fuzz::fail("a buy hands over only amounts the table allows", result.dump());
        }
    }
    // The other way of opening the sheet gets the same data, but no callback and no check of the
    // amount: it only has to run through.
    sheet->CloseBuyInPopup(true, false);
    sheet->OpenBuyInPopupForFleetor(data, {});
    sheet->OnClickedTableNumberBtn("plus");
    sheet->OnClickedBuyInBtn();
    runner.advance(0.2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);
    const std::vector<std::string_view> lines = fuzz::lines(text);
    for (std::string_view line : lines) {
        checkTypedAmount(line);
        checkKeyPad(line, KeyPadStyle::Classic, false);
        checkKeyPad(line, KeyPadStyle::Restyled, true);
    }
    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    // The scene has to stand before checkSheet, which fails the run when it finds no sheet.
    fuzz::enterTableScene(engine, runner);
    checkSheet(engine, runner, text, lines);
    return 0;
}
