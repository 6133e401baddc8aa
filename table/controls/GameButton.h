// One button of a table's action pad: a game action answering the server's request (fold, check,
// call, bet, raise, all-in, blinds, discard) or a show button between hands (rebuy, re-join, new
// hand ...).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>

class padViewController;

namespace engine {
class Node;
class Text;
} // namespace engine

// The button's node carries the pressable frame (engine::Button) and, as children, the label
// "Label", the amount line "Amount" and the keyboard hint "Shortcut".
class GameButton : public engine::Component {
public:
    enum class BTN_OPTION_MODE : int32_t { NONE = 0, ACTION = 1, OPTION = 2 };
    // The three buy buttons, whose amounts are always money.
    static bool isBuyButton(std::string_view btnType);
    // The "padbutton_new" key of a code's label; empty for a code without one.
    static std::string_view labelKey(std::string_view btnType);

    std::string btnType;
    std::string btnTypeForWhirlo;
    int64_t min = 0;
    int64_t max = 0;
    int64_t betAmount = 0;
    std::string allInBtnType;
    int32_t channel = -1;
    BTN_OPTION_MODE currentOptionMode = BTN_OPTION_MODE::NONE;
    std::string betAmountStr;
    std::string playEffectType;
    bool canShowSplashPotBtn = false;
    bool isEnabledSplashPotBtn = false;
    bool isEnabled = true;

    static GameButton* build(engine::Node* parent, std::string_view btnType, engine::Vec2 size, engine::Vec2 position,
        std::string_view shortcut = {});

    int32_t getId() const;
    void onChannel(int32_t slot);

    // The amount (0 keeps the stored one and clears the text) and the action an all-in press
    // sends; refreshes the label and the amount text.
    void setButton(int64_t chip, const std::string& allInFlag);
    // As the two-argument form; then, at a jackpot-skin table, a non-empty code becomes the
    // button's own (the raise row's presets send the request's action).
    void setButtonAs(int64_t chip, const std::string& allInFlag, const std::string& code);
    // As above; then the button enters OPTION mode when the slider goes with it.
    void setButton(int64_t chip, const std::string& allInFlag, bool isShowingSlider);
    // The amount the slider or the key pad chose; the text follows outside OPTION mode.
    void setAmount(int64_t chip);
    void setAmount(const std::string& displayText);
    void setString();
    void toggleActionBtn(BTN_OPTION_MODE optionMode);
    void setEffectButton(const std::string& effectType, bool isShowed, bool isEnabledEffect);
    void setEnabled(bool enabled);
    // The amount line in the table's display (money or big blinds).
    void setAllAmountWithShowChipsModel();

    void onClickBtn();
    // Performs the action of a code with an amount, by hand or for a ticked pre-action.
    void ActionForBtn(bool byPreCheckReq, const std::string& code, int64_t bet);
    void startBlindAction();
    void stopTimersAndAnimations() {}

    // The texts on the button, for tests and the window's checks.
    std::string labelText() const;
    std::string amountText() const;

protected:
    void awake() override;

private:
    padViewController* pad() const;
    std::string labelOf(std::string_view code) const;
    std::string amountTextOf(int64_t amount) const;
    void setLabel(const std::string& text);
    engine::Text* amountLine() const;
    // The balance is fetched again, then the amount is bought when the player can pay.
    void buyAfterBalance(int64_t amount, bool isAddOn);
    void newHand();
    void discard();
    // Lowers the show buttons (or raises "NewHand" after a fold-and-stay) and the game buttons.
    void closeAction(const std::string& code);
};
