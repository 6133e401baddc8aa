// The amount label with a coloured background: a seat's bet and equity, a side pot and the chip
// that flies to a winner.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

// The label's parts are children of its node: the background "ChipAmountBg", the text
// "ChipAmountText" and the chip icon "ChipAmountChip" of the jackpot-table skin. Amounts are
// integer cents; the text follows the table's display rule (money, or big blinds when the
// table's game model says so).
class ChipAmount : public engine::Component {
public:
    static constexpr std::string_view kBg = "ChipAmountBg";
    static constexpr std::string_view kText = "ChipAmountText";
    static constexpr std::string_view kChip = "ChipAmountChip";
    static constexpr float kBgHeight = 0.55F;
    static constexpr float kJackpotBgHeight = 0.6F;
    // The text node is drawn at a tenth of its font size, so sizes stay those of the design.
    static constexpr float kTextScale = 0.1F;
    static constexpr float kTextSize = 2.2F;
    static constexpr float kJackpotTextSize = 3;

    // The picture and the typeface of the jackpot-table skin.
    std::string jackpotUiChipAmountBgSprite = "jackpot_chip_amount_bg";
    std::string jackpotUiRegularFont = "Regular";
    int64_t chip_amount = 0;
    int32_t channel = -1;

    // Builds a label node under a parent: background, text and the hidden chip icon.
    static engine::Node* build(engine::Node* parent, const std::string& name);
    // The parts every amount label has: a background picture of unit size, and a white text
    // centred on the label, `width` wide at its own tenth-size scale.
    static engine::Image* addBackground(engine::Node* label, std::string_view name, engine::Color colour);
    static engine::Text* addText(engine::Node* label, std::string_view name, float width);

    // The slot: its own, else the one of the table view it sits in.
    int32_t getId() const;
    void onChannel(int32_t slot);

    // Amount 0; on the jackpot-table skin the jackpot look.
    void initLayer();
    void setJackpotUiChip();
    // Stores the amount, renders it when positive and colours the background (not on the
    // jackpot-table skin).
    void setChips(int64_t model_betamount, std::string_view colorType);
    void setChipsWithShowChipsModel();
    // Shows a winning chance: the text followed by "%".
    void setEquity(const std::string& percentage, std::string_view colorType);
    // A side pot: 0 hides the label, any other amount shows it and a positive one is rendered.
    void setSidePot(int64_t pot_amount);
    void stopTimersAndAnimations() {}

    engine::Image* background() const;
    engine::Text* text() const;
    engine::Image* chipIcon() const;

    // The amount in the table's display rule: money with the currency sign on real-money
    // tables, or in big blinds with " BB" when the table shows big blinds.
    static std::string amountText(int32_t slot, int64_t amount);
    // The background colours of the bet and ante labels; none for a type that keeps the colour.
    static std::optional<engine::Color> betColor(std::string_view colorType);
    // The background width of the bet and ante labels for a text of that many characters.
    static float bgWidthForLength(std::size_t length);

    static constexpr engine::Color kGreen{0.1882F, 0.7098F, 0.3372F, 1};
    static constexpr engine::Color kYellow{0.9843F, 0.6901F, 0.2313F, 1};
    static constexpr engine::Color kRed{0.8784F, 0.1176F, 0.149F, 1};
    static constexpr engine::Color kEquityBlue{0.1529F, 0.4784F, 0.9647F, 1};

protected:
    void awake() override;

private:
    // The label stands in a seat or on the board, where the jackpot look applies.
    bool isOnSeatOrBoard() const;
    bool isJackpotUi() const;
    void layOutForJackpotUi(std::size_t length);
};
