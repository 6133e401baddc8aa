// The system-wide banner of a table view: one line of rich text across the table, optionally
// counting down.
#pragma once

#include "popups/PopupComponent.h"

#include <cstdint>
#include <functional>
#include <string>

// Table-wide states (breaks, rebuy and add-on windows, hand-for-hand play, balancing, waits)
// show here. A timed banner replaces the "%1" of its text with the remaining time every frame and,
// when the time has run out, hides and runs its callback. Each new banner replaces the current
// one at once, callback included: a banner that brings no callback has none, so an earlier
// banner's action never runs at the end of an unrelated countdown.
class CommonUiSystemWidePopup : public PopupComponent {
public:
    static CommonUiSystemWidePopup* systemWidePopup;

    using CallbackTimerFinished = std::function<void()>;

    // The banner of the jackpot game's start, which counts in whole seconds and stays at 1.
    static constexpr std::string_view kJackpotStartKey = "GC-whirlo-game-starts-in";

    // The remaining seconds of the countdown; 0 for none.
    double alertTime = 0;
    // The text shown now.
    std::string alertMsg;
    // The converted text of the last timed banner, with its "%1"; kept after hiding.
    std::string alertMessageForTime;
    // The caller's tag of the current banner.
    std::string alertMlKey;
    bool isKeepMsg = false;
    CallbackTimerFinished timerFinishedCallback;

    // Builds the banner's nodes under a common UI root.
    static void buildPanel(engine::Node* root);

    // Shows `msg` (for `time` seconds when above 0), or hides the banner when `isOn` is false or
    // the text is empty.
    void SetAlertMsg(bool isOn, const std::string& msg, int32_t time, const std::string& mlKey,
        CallbackTimerFinished callback);
    void SetText(const std::string& msg);
    // Hides the banner without running its callback.
    void closePopUpIgnoreCallback();
    bool isOpened() const;
    void setKeepMsgUntilTimeWait() { isKeepMsg = true; }
    bool getKeepMsgUntilTimeWait() const { return isKeepMsg; }
    // Stops the countdown; the banner stays with its last text.
    void stopTimersAndAnimations();

    // The fast-fold waiting notice of a table: at once for a less-than-full table, a while later
    // otherwise (through the table's game model).
    void waitingMessageForFleetor(int32_t channel, bool isOn, bool isLessThanFullMessage);
    // Hands the bomb-pot promotion notice to the table's notice handling, which shows it in the
    // bubble for 7 s.
    void showBombPotPromotionAlert(int32_t channel, int32_t promotionHour, int32_t countPerHour, int32_t multiplier);
    // The promotion text: hour of the day, promotions per hour and the pot's size.
    static std::string bombPotPromotionText(int32_t channel, int32_t promotionHour, int32_t countPerHour,
        int32_t multiplier);
    // "12 AM", "9 AM", "3 PM" for the hours 0, 9 and 15.
    static std::string hourText(int32_t promotionHour);

    // Span markup to coloured, underlined links and escaped line breaks to line-break tags; links
    // that may not open show as text.
    static std::string MigrateMsg(const std::string& text);

    // Opens a tapped link of the banner in the system browser when its scheme is allowed.
    void openLink(const std::string& linkId);

    engine::Node* systemWideMsgPanel() const;
    engine::Text* popupText() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // Only a banner with time left counts down, and one whose time ran out closes.
    bool updateNeedsFrames() const override { return alertTime != 0; }

private:
    void hide();
    bool isJackpotStartMode(int32_t channel) const;
};
