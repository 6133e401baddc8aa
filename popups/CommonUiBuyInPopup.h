// The buy-in and top-up sheet of a common UI root.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Vec2.h"
#include "popups/BuyInAmounts.h"
#include "popups/PopupComponent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class Node;
class Slider;
class Text;
class Toggle;
} // namespace engine

class gameModel;

enum class BUYIN_POPUP_TYPE : int32_t { BUYIN_NORMAL = 0, BUYIN_FOR_FLEETOR = 1 };

// The sheet slides up from the bottom of its view and lets the player choose how much money to
// bring: to a cash table the player is not seated at (cash buy-in), to the table the player sits
// at (top-up), or to a fast-fold pool from the lobby (fast-fold, with the number of tables). An
// all-in-or-fold table fixes the amount at the table maximum and its top-up offers to reduce the
// stack instead. The sheet only collects the amount and hands it to the opener's callback; the
// one packet it sends itself is the withdrawal of an unseated player's buy-in when the sheet is
// closed without buying.
class CommonUiBuyInPopup : public PopupComponent {
public:
    // The sheet created last (the lobby's, outside the table scene).
    static CommonUiBuyInPopup* buyInPopup;

    using CallbackOpenBuyInPopup = std::function<void(const engine::Json& result)>;
    using CallbackOpenBuyInPopupForFleetor = std::function<void(const engine::Json& result)>;

    static constexpr std::string_view kDimColor = "#ffffff64";
    static constexpr int32_t MAX_NUMBER_OF_TABLES = 4;
    static constexpr int32_t MAX_NUMBER_OF_ENTRIES = 4;
    static constexpr float kSheetWidth = 800;
    // Reference units per second: 130 units for each frame at 60 frames per second.
    static constexpr float kSlideSpeed = 130.0F * 60.0F;
    // The result goes to the opener this long after the sheet has started to close.
    static constexpr double kCallbackDelay = 0.1;

    // The forms and variants as the sheet lays them out.
    enum class Form { CashBuyIn, TopUp, AofCashBuyIn, AofTopUp, Fleetor };

    bool isMoving = false;
    bool isOpened = false;
    // The opening slide has arrived; false again once the sheet is shut. The table scene ignores
    // swipes and seat touches while it is set.
    bool isCompletelyOpened = false;
    engine::Vec2 openedPosition;
    engine::Vec2 closedPosition;
    engine::Json _data;
    int64_t minBalance = 0;
    int64_t maxBalance = 0;
    int64_t userAmount = 0;
    int64_t defaultAmount = 0;
    int64_t displayMin = 0;
    int64_t displayMax = 0;
    bool isReal = true;
    int64_t bblindAmount = 0;
    int64_t requestBuyChip = 0;
    int64_t currentBalance = 0;
    std::string currencyType;
    std::string numberOftables = "1";
    int32_t runningCnt = 0;
    BUYIN_POPUP_TYPE buyInPopupType = BUYIN_POPUP_TYPE::BUYIN_NORMAL;
    // Seconds left before the sheet closes by itself; 0 is off, below 0 has run out.
    float openTime = 0;
    bool isAllinOrFoldMode = false;
    bool isAlwaysReduceChip = false;
    bool isOneTimeTopUp = false;
    // The slider's amount in cents.
    int64_t buyInValue = 0;
    CallbackOpenBuyInPopup buyInPopupCallback;
    CallbackOpenBuyInPopupForFleetor buyInPopupForFleetorCallback;
    bool isUpdated = false;

    static void buildPanel(engine::Node* root);

    // Opening and closing.
    void OpenBuyInPopup(const engine::Json& data, CallbackOpenBuyInPopup callback);
    void OpenBuyInPopupForFleetor(const engine::Json& data, CallbackOpenBuyInPopupForFleetor callback);
    // Slides the sheet shut; run immediately it is put away at once and sends nothing.
    void CloseBuyInPopup(bool sendCancelPacket, bool runImmediately);
    void OnClickedCloseBtn();
    void stopTimersAndAnimations();
    void SetTimeout(float time) { openTime = time; }

    bool getHidden() const;
    bool getBuyInPopupOpened() const { return !getHidden(); }

    // Buttons.
    void OnClickedBuyInBtn();
    void OnClickInfoIconBtn();
    void OnClickedTableNumberBtn(std::string_view btnType);
    void OnClickedMinBtn();
    void OnClickedMaxBtn();

    // The range and the preselected amount, the buttons, the slider and the entry fields.
    void UpdateBuyInfo();
    void ValidateValueOfAmount(int64_t value);
    // The slider moved (by the player's hand) to a position in cents.
    void OnValueChanged(float value);
    // -1 means the slider's current amount.
    void _setAmount(std::string_view type, int64_t value);
    void _updateBalance(int64_t amount);
    int64_t _validateValue(int64_t amount) const;
    void ApplyBuyInAmountInputText(int64_t amountCents);
    // The fields' text-changed, end-of-editing and focus-lost events.
    void OnValueChanged(engine::InputField* input);
    void OnEndEdit(engine::InputField* input);
    void OnDeselect(engine::InputField* input);
    void LimitDecimalPoint(engine::InputField* input, int32_t limit);
    void MoveTextEnd(engine::InputField* input);
    bool checkAmount(int64_t amount);
    int64_t checkReduceStackValue_(std::string_view value) const;
    void validateInputValueForReduceStack_(int64_t value);

    // The steps of the openings.
    void BuyInPanelUpdate(BUYIN_POPUP_TYPE type);
    void SetSizeOfObject(BUYIN_POPUP_TYPE type);
    void SetActiveObject(BUYIN_POPUP_TYPE type);
    void SetTextOfObject(BUYIN_POPUP_TYPE type);
    void SetBuyChips();
    void SetOneTimeTopUp();
    void UpdatePopupPosition();
    void ClearBuyInPopup();
    void UpdateSkinColor();

    // The form the open data asks for.
    Form form() const;
    // The slider's range as it was last set, in cents.
    int64_t sliderMinimum() const { return m_sliderMinimum; }
    int64_t sliderMaximum() const { return m_sliderMaximum; }

    // Parts of the sheet; null when the root was built without them.
    engine::Node* buyInPopupPanel() const;
    engine::Node* sheetPart(std::string_view name) const;
    engine::Text* label(std::string_view name) const;
    engine::Button* buyInBtn() const;
    engine::Slider* betSlider() const;
    engine::InputField* buyInAmountValueInput() const;
    engine::InputField* reduceStackOneTimeAmount() const;
    engine::Toggle* alwaysReduceChipCheckBtn() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // A closed sheet that does not move has nothing to count or slide.
    bool updateNeedsFrames() const override { return isMoving || isOpened || openTime > 0; }

private:
    // The model of the open data's table, or null without a channel or a table there.
    gameModel* tableOfData() const;
    bool hasChannel() const;
    // The open data names a table the player has no seat at.
    bool isUnseatedTable() const;
    void readCommonData(bool readsPlayType);
    void showAmountLabels(const BuyInRange& range);
    void setSliderRange(int64_t low, int64_t high);
    int64_t clampToSlider(int64_t amount) const;
    // Puts the slider on an amount inside its range, as a change of its value.
    void moveSlider(int64_t amount);
    // The slider and the amounts follow an amount already inside the range.
    void applySliderAmount(int64_t amount);
    void refreshSliderLook();
    void stackBody(Form shown);
    // The stakes line, hidden with its caption when there are no stakes to show.
    void showStakes(const std::string& stakes);
    void slide(double deltaTime);
    void runCallback(const CallbackOpenBuyInPopup& callback, const engine::Json& result);

    int64_t m_sliderMinimum = 0;
    int64_t m_sliderMaximum = 0;
    // Where the slider stands, in cents.
    int64_t m_sliderAmount = 0;
    // The code is moving the slider: its value-changed event is not the player's.
    bool m_isSettingSlider = false;
};
