// The input rules of the on-screen number pads: what each key does to the typed amount, and what
// the display and the OK, delete and point keys show for it.
#pragma once

#include "core/TypedAmount.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a pad knows of the table it types for.
struct KeyPadTable {
    // Amounts are typed in big blinds instead of money.
    bool isShowChipsBB = false;
    // The table's current big blind in cents; 0 when it has none.
    int64_t bigBlind = 0;
    // The maximum in big blinds as the table controller writes it; empty when there is none.
    std::string maxBigBlinds;
    // Money amounts may have cents: a cash-like table or a tournament with decimal chips, and
    // not a fast-fold satellite.
    bool allowsCents = true;
    // Money amounts carry the currency sign.
    bool isReal = false;
    // The slot, for the currency sign of tournament chips.
    int32_t channel = -1;
    // The limits in cents.
    std::optional<int64_t> min;
    std::optional<int64_t> max;
};

// The two pads differ only in whether a big-blind amount that ends with its point may be
// confirmed.
enum class KeyPadStyle { Classic, Restyled };

class KeyPadInput {
public:
    static constexpr std::string_view BTN_DEL = "KeyPadBtn_del";
    static constexpr std::string_view BTN_DOT = "KeyPadBtn_dot";
    static constexpr std::string_view BTN_OK = "OKBtn";
    // At most this many digits before the point, and two after it.
    static constexpr std::size_t kMaxWholeDigits = 7;
    static constexpr std::size_t kMaxDecimals = 2;

    explicit KeyPadInput(KeyPadStyle style)
        : m_style(style)
    {
    }

    // Starts typing from a value as the display would show it without separators; the first
    // digit replaces it.
    void open(const std::string& value, const KeyPadTable& table);
    // A digit ("0" to "9"), the point "." or the delete key BTN_DEL.
    void press(std::string_view key);
    void deleteLast();
    // OK: the typed number (separators and any other mark dropped), or none when nothing
    // readable was typed. The next digit starts afresh.
    std::optional<TypedAmount> confirm();
    // Cancel or a close by the caller: the value is evaluated once more and the next digit
    // starts afresh.
    void close();
    // Works out the display and the keys for the value; an amount above the limit becomes it.
    void evaluate();

    const std::string& value() const { return m_value; }
    const std::string& display() const { return m_display; }
    bool isOkUsable() const { return m_okUsable; }
    bool isDeleteUsable() const { return m_deleteUsable; }
    bool isDotUsable() const { return m_dotUsable; }
    bool clickedFirst() const { return m_clickedFirst; }
    bool isDotBtnNotAvailable() const { return m_isDotBtnNotAvailable; }
    const KeyPadTable& table() const { return m_table; }

    // The point key never becomes usable while whole amounts are typed.
    void setDotUsable(bool usable) { m_dotUsable = usable && !m_isDotBtnNotAvailable; }

private:
    void evaluateBigBlinds();
    void evaluateMoney();
    std::string moneyText(const std::string& value) const;
    std::string bigBlindText(const std::string& value) const;
    // Whether `hundredths` of a big blind, in cents, lie within the limits.
    bool isWithinLimits(int64_t hundredths) const;

    KeyPadStyle m_style;
    KeyPadTable m_table;
    std::string m_value;
    std::string m_display;
    bool m_clickedFirst = true;
    bool m_isDotBtnNotAvailable = true;
    bool m_okUsable = false;
    bool m_deleteUsable = false;
    bool m_dotUsable = false;
};
