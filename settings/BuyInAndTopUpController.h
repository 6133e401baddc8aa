// The buy-in and top-up page: automatic buy-in and automatic top-up at cash tables.
#pragma once

#include "platform/json/Json.h"
#include "settings/PreferencePage.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class InputField;
}

// Edits the "buyInTopUp" section. Each of buy-in and top-up has its switch and two parts: no-limit
// and pot-limit tables (the table minimum, the maximum or a number of big blinds, at least 20) and
// fixed-limit tables (a number of big bets, at least 5). A number typed is stored as its text; a
// number below the minimum, or no number, becomes the minimum when editing ends. Covers lie over
// what is switched off: the whole block while its switch is off, a part while its own is off.
class BuyInAndTopUpController : public PreferencePage {
public:
    // One of the two blocks: the names of its toggles and fields, its member and its covers.
    struct Block {
        std::string_view autoToggle;
        std::string_view member;
        std::string_view nlpl;
        std::string_view fixedLimit;
        std::string_view min;
        std::string_view max;
        std::string_view bigBlinds;
        std::string_view nlplField;
        std::string_view fixedLimitField;
        std::string_view dim;
        std::string_view nlplDim;
        std::string_view fixedLimitDim;
        std::string_view fixedLimitBets;
    };
    static constexpr std::array<Block, 2> kBlocks = {{
        {"isAutoBuyIn", "buyIn", "BuyInNLPL", "BuyInFixedLimit", "BuyInMin", "BuyInMax", "BuyInBigBlinds", "buyInNLPL",
            "buyInFixedLimit", "BuyInDim", "BuyInNLPLDim", "BuyInFixedLimitDim", "BuyInFixedLimitBets"},
        {"isAutoTopUp", "topUp", "TopUpNLPL", "TopUpFixedLimit", "TopUpMin", "TopUpMax", "TopUpBigBlinds", "topUpNLPL",
            "topUpFixedLimit", "TopUpDim", "TopUpNLPLDim", "TopUpFixedLimitDim", "TopUpFixedLimitBets"},
    }};
    static constexpr int32_t kMinimumBigBlinds = 20;
    static constexpr int32_t kMinimumBigBets = 5;

    engine::Json originalBuyInTopUpData;
    engine::Json buyInTopUpData;

    void _OnValueChanged(engine::Toggle* toggle, const std::string& name);
    void _OnInPutValueChanged(engine::InputField* field, const std::string& fieldKind);
    // Editing a field ended, with its text read as a whole number (0 when it is none).
    void validateInput(int32_t value, const std::string& fieldKind);
    void OnClickApplyButton();
    void OnClickCancelButton();
    void SetLocalizableString();

    // The text of a field as validateInput reads it: a 32-bit whole number, else 0.
    static int32_t readWholeNumber(const std::string& text);

    engine::Toggle* toggle(std::string_view name) const;
    engine::InputField* field(std::string_view fieldKind) const;
    bool isCovered(std::string_view dim) const;

protected:
    void onEnable() override;

private:
    void initPreference();
    void updateCovers();
    bool differs() const;
    void setShown(std::string_view path, bool shown);
};
