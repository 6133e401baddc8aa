// The node tree of the buy-in sheet: its part names and the builder that makes them.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

// The sheet hangs from an anchor on the screen's bottom edge inside the full-screen panel
// "BuyInPopupPanel" of the common UI root; its parts are named under the sliding sheet.
namespace buyin_sheet {

inline constexpr std::string_view kSheet = "";
inline constexpr std::string_view kBg = "Bg";
inline constexpr std::string_view kHeader = "Header";
inline constexpr std::string_view kInfoBox = "Header/InfoBox";
inline constexpr std::string_view kInfoBtn = "Header/InfoBox/InfoButton";
inline constexpr std::string_view kBalanceBox = "Header/BalanceBox";
inline constexpr std::string_view kBalanceLabel = "Header/BalanceBox/BalanceLabel";
inline constexpr std::string_view kBalanceValue = "Header/BalanceBox/BalanceValue";
inline constexpr std::string_view kGameInfoTitle = "Header/GameInfoTitle";
inline constexpr std::string_view kCloseBtn = "Header/CloseButton";

inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kBuyInInfoPanel = "Body/BuyInInfoPanel";
inline constexpr std::string_view kTableValue = "Body/BuyInInfoPanel/TableValue";
inline constexpr std::string_view kStakesLabel = "Body/BuyInInfoPanel/StakesLabel";
inline constexpr std::string_view kStakesValue = "Body/BuyInInfoPanel/StakesValue";
inline constexpr std::string_view kYourMoneyLabel = "Body/BuyInInfoPanel/YourMoneyLabel";
inline constexpr std::string_view kYourMoneyValue = "Body/BuyInInfoPanel/YourMoneyValue";

inline constexpr std::string_view kSliderPanel = "Body/SliderPanel";
inline constexpr std::string_view kMinBtn = "Body/SliderPanel/MinButton";
inline constexpr std::string_view kSliderMinLabel = "Body/SliderPanel/MinButton/SliderMinLabel";
inline constexpr std::string_view kMinValue = "Body/SliderPanel/MinButton/MinValue";
inline constexpr std::string_view kMaxBtn = "Body/SliderPanel/MaxButton";
inline constexpr std::string_view kSliderMaxLabel = "Body/SliderPanel/MaxButton/SliderMaxLabel";
inline constexpr std::string_view kMaxValue = "Body/SliderPanel/MaxButton/MaxValue";
inline constexpr std::string_view kBetSlider = "Body/SliderPanel/BetSlider";
inline constexpr std::string_view kSlideColor = "Body/SliderPanel/BetSlider/Fill";
inline constexpr std::string_view kSliderHandle = "Body/SliderPanel/BetSlider/Handle";

inline constexpr std::string_view kBuyInAmountPanel = "Body/BuyInAmountPanel";
inline constexpr std::string_view kBuyInAmountLabel = "Body/BuyInAmountPanel/BuyInAmountLabel";
inline constexpr std::string_view kCurrencyText = "Body/BuyInAmountPanel/CurrencyText";
inline constexpr std::string_view kBuyInAmountInput = "Body/BuyInAmountPanel/BuyInAmountInput";

inline constexpr std::string_view kNumberOfTablePanel = "Body/NumberOfTablePanel";
inline constexpr std::string_view kNumberOfTableLabel = "Body/NumberOfTablePanel/NumberOfTableLabel";
inline constexpr std::string_view kMinusTableCntBtn = "Body/NumberOfTablePanel/MinusButton";
inline constexpr std::string_view kTableEntryValue = "Body/NumberOfTablePanel/TableEntryValue";
inline constexpr std::string_view kPlusTableCntBtn = "Body/NumberOfTablePanel/PlusButton";

inline constexpr std::string_view kReduceAOFLPanel = "Body/ReduceAOFLPanel";
inline constexpr std::string_view kAlwaysReduceToggle = "Body/ReduceAOFLPanel/AlwaysReduceChipCheckBox";
inline constexpr std::string_view kAlwaysReduceLabel = "Body/ReduceAOFLPanel/AlwaysReduceLabel";
inline constexpr std::string_view kReduceOnceLabel = "Body/ReduceAOFLPanel/ReduceOnceLabel";
inline constexpr std::string_view kReduceStackInput = "Body/ReduceAOFLPanel/ReduceStackInputField";

inline constexpr std::string_view kFooter = "Footer";
inline constexpr std::string_view kBuyInBtn = "Footer/BuyInButton";
inline constexpr std::string_view kBuyInBtnText = "Footer/BuyInButton/Text";

// The anchor on the bottom edge, and a part of the sheet, from the common UI root.
std::string anchorPath();
std::string path(std::string_view name);

// Makes the sheet's nodes under the root, hidden, laid out for the cash buy-in.
void build(engine::Node* root);
// Places the header, body and footer for a sheet of the given height, and the rows of the
// information and reduction panels for their heights.
void arrange(engine::Node* root, float sheetHeight, float bodyHeight, float footerHeight);

// Puts each limit's amount right beside its "MIN:" or "MAX:" caption, the minimum from the
// left edge and the maximum from the right edge, for the texts they now show.
void alignLimits(engine::Node* root);

} // namespace buyin_sheet
