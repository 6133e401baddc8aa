// The input rules of the on-screen number pads.
#include "popups/KeyPadInput.h"

#include "core/Format.h"

#include <algorithm>

namespace {

using Wide = __int128;

bool isDigitKey(std::string_view key)
{
    // The length test comes first, so an empty key never reaches key[0] and a longer name such as
    // BTN_DEL does not count as a digit.
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

bool hasPoint(const std::string& value)
{
    return value.find('.') != std::string::npos;
}

// Zero for text that does not read as a number.
TypedAmount numberOf(const std::string& value)
{
    // Built once, on the first call. The dereference relies on "0" being text that
    // TypedAmount::read accepts.
    static const TypedAmount zero = *TypedAmount::read("0");
    return TypedAmount::read(value).value_or(zero);
}

} // namespace

void KeyPadInput::open(const std::string& value, const KeyPadTable& table)
{
    m_table = table;
    m_clickedFirst = true;
    // Big blinds may be typed with a point at any table; only money typed in whole amounts locks
    // the point key. This must be set before setDotUsable() runs, because that method masks its
    // argument with it.
    m_isDotBtnNotAvailable = !table.isShowChipsBB && !table.allowsCents;
    m_value = value;
    setDotUsable(true);
    evaluate();
}

void KeyPadInput::press(std::string_view key)
{
    if (key == BTN_DEL) {
        deleteLast();
        return;
    }
    if (key == ".") {
        if (hasPoint(m_value) || m_value.empty() || m_isDotBtnNotAvailable) {
            return;
        }
        // The point keeps the opened value, where a first digit would replace it: opened with "5",
        // the keys "." and "2" give "5.2".
        m_clickedFirst = false;
        m_value += ".";
        setDotUsable(false);
    } else if (isDigitKey(key)) {
        if (m_clickedFirst) {
            m_clickedFirst = false;
            m_value.clear();
            setDotUsable(true);
        }
        const std::size_t point = m_value.find('.');
        // Counts characters on the side being typed: "12.34" has 5 - 2 - 1 = 2 decimals and is
        // full. A digit that does not fit is dropped, and the unchanged value is still evaluated.
        const bool isFull = point == std::string::npos ? m_value.size() >= kMaxWholeDigits
                                                       : m_value.size() - point - 1 >= kMaxDecimals;
        if (!isFull) {
            // Avoids a leading zero: "0" then "5" gives "5", while "0." is a different text and
            // goes on to "0.5".
            if (m_value == "0") {
                m_value = std::string(key);
            } else {
                m_value += key;
            }
        }
    } else {
        return;
    }
    if (!m_value.empty()) {
        evaluate();
    } else {
        m_value = "0";
    }
    // Comes after evaluate(), which may have put another text in m_value, so the point key follows
    // the value that was kept.
    if (!m_clickedFirst) {
        setDotUsable(!hasPoint(m_value));
    }
}

void KeyPadInput::deleteLast()
{
    // Deleting counts as editing the opened value, so the next digit is appended: "12", delete,
    // "5" gives "15".
    m_clickedFirst = false;
    if (m_value.empty()) {
        m_deleteUsable = false;
        setDotUsable(false);
    } else {
        m_value.pop_back();
    }
    if (!hasPoint(m_value)) {
        setDotUsable(true);
    }
    evaluate();
}

std::optional<TypedAmount> KeyPadInput::confirm()
{
    m_clickedFirst = true;
    std::string kept;
    for (char c : m_value) {
        if ((c >= '0' && c <= '9') || c == '.') {
            kept += c;
        }
    }
    return TypedAmount::read(kept);
}

void KeyPadInput::close()
{
    evaluate();
    m_clickedFirst = true;
}

void KeyPadInput::evaluate()
{
    if (m_value.empty()) {
        m_display.clear();
        m_okUsable = false;
        m_deleteUsable = false;
        setDotUsable(false);
        return;
    }
    if (m_table.isShowChipsBB) {
        evaluateBigBlinds();
    } else {
        evaluateMoney();
    }
}

bool KeyPadInput::isWithinLimits(int64_t hundredths) const
{
    if (m_table.bigBlind < 1) {
        return false;
    }
    // Cents times hundredths of a big blind gives hundredths of a cent, hence the limits are
    // multiplied by 100. With a big blind of 50, 2.50 big blinds are 50 * 250 = 12500, which
    // passes a minimum of 100 cents (10000). The 128-bit type keeps the product from overflowing.
    const Wide cents100 = static_cast<Wide>(m_table.bigBlind) * hundredths;
    const Wide low = static_cast<Wide>(m_table.min.value_or(0)) * 100;
    return cents100 >= low && (!m_table.max || cents100 <= static_cast<Wide>(*m_table.max) * 100);
}

void KeyPadInput::evaluateBigBlinds()
{
    const int64_t bigBlind = m_table.bigBlind;
    if (const std::optional<TypedAmount> maxBigBlinds = TypedAmount::read(m_table.maxBigBlinds)) {
        // An amount over the maximum is replaced by it and can be confirmed at once, without
        // asking isWithinLimits().
        if (numberOf(m_value).compareHundredths(maxBigBlinds->hundredthsTruncated()) > 0) {
            m_value = maxBigBlinds->plainText();
            m_display = bigBlindText(m_value);
            m_okUsable = true;
            m_deleteUsable = true;
            return;
        }
    }
    // Returns before the decimal cut below, so the point stays in place for the next digit.
    if (m_value.back() == '.') {
        m_display = bigBlindText(m_value);
        m_deleteUsable = true;
        const TypedAmount typed = numberOf(m_value);
        m_okUsable = m_style == KeyPadStyle::Restyled && !typed.isNegative()
            && isWithinLimits(typed.hundredthsTruncated());
        return;
    }
    TypedAmount typed = numberOf(m_value);
    if (bigBlind >= 1) {
        // A count of big blinds whose money the table cannot hold loses its last decimal place.
        const Wide cents100 = static_cast<Wide>(bigBlind) * typed.hundredthsTruncated();
        // With cents allowed the money must be whole cents, otherwise whole units of 100 cents. At
        // a big blind of 25, "1.25" gives 3125, which is not a multiple of 100, so it becomes
        // "1.2", worth 3000 or 30 cents.
        const bool isUnrepresentable = m_table.allowsCents ? cents100 % 100 != 0 : cents100 % 10000 != 0;
        if (isUnrepresentable && typed.decimalCount() > 0) {
            m_value = typed.truncatedText(typed.decimalCount() == 1 ? 0 : 1);
            typed = numberOf(m_value);
        }
    }
    const bool isValid = isWithinLimits(typed.hundredthsTruncated());
    m_deleteUsable = true;
    if (isValid && typed.isNegative()) {
        m_display.clear();
        m_okUsable = false;
        return;
    }
    m_display = bigBlindText(m_value);
    m_okUsable = isValid;
}

void KeyPadInput::evaluateMoney()
{
    const TypedAmount typed = numberOf(m_value);
    m_deleteUsable = true;
    if (m_table.min && m_table.max) {
        // An amount under the minimum stays as typed, so the player can go on typing, but OK is
        // off. Zero is refused here even when the minimum is 0.
        m_okUsable = !(typed.isZero() || typed.compareHundredths(*m_table.min) < 0);
        if (typed.compareHundredths(*m_table.max) > 0) {
            m_value = Format::CentFixFormat(*m_table.max, false);
            m_okUsable = true;
        }
        m_display = moneyText(m_value);
        return;
    }
    if (typed.isNegative()) {
        m_display.clear();
        m_okUsable = false;
        return;
    }
    m_display = moneyText(m_value);
    m_okUsable = true;
}

std::string KeyPadInput::moneyText(const std::string& value) const
{
    return Format::KeyPadCommmaFormat(value, m_table.isReal, -1, false);
}

std::string KeyPadInput::bigBlindText(const std::string& value) const
{
    return Format::KeyPadCommmaFormat(value, false, m_table.channel, true);
}
