// The deal offer of a jackpot sit-and-go: both prize splits, how many players have decided and
// a countdown; the player's answer goes to the server.
#pragma once

#include "popups/PopupComponent.h"

#include <cstdint>
#include <string>

// Each table's popup counts down on its own from the server's request, also while another table
// has the focus and before the popup shows, and declines by itself when the time runs out. The
// countdown stops on the player's answer (Deal or No Deal) and when the popup closes, so a
// decline never follows an acceptance.
class CommonUiJackpotDealMakingPopup : public PopupComponent {
public:
    static CommonUiJackpotDealMakingPopup* popup;

    // The popup shows this long after it is opened, once the jackpot reveal has settled.
    static constexpr double kShowDelay = 3;
    static constexpr double kDefaultTextsDelay = 2;
    // The time to decide when the server gives none.
    static constexpr int32_t kDefaultTimeout = 30;

    int32_t userdicisionCount = 0;
    bool isOpened = false;
    bool isUpdated = false;
    bool isMoving = false;
    // Seconds left to decide.
    int32_t openTime = -1;

    static void buildPanel(engine::Node* root);

    // Fills the popup and shows it a little later.
    void openPopup();
    void closePopup();
    // The seconds to decide (30 when negative); with `start` the countdown starts.
    void setTimeout(int32_t time, bool start);
    // Shows how many players have decided, from the number still undecided.
    void setRemained(int32_t remained);
    void stopTimersAndAnimations();
    void onClickDealBtn();
    void onClickNoDealBtn();
    void onClickCloseBtn();

    void setDealStructure();
    void setButtonsHidden();
    void setDefaultTexts();
    bool isCountingDown() const;

    engine::Node* jackpotDealMakingPopupPanel() const;
    engine::Text* dealStructureText() const;
    engine::Text* noDealStructureText() const;
    engine::Text* playerDecisions() const;
    engine::Text* remainTime() const;
    engine::Node* dealBtn() const;
    engine::Node* noDealBtn() const;

protected:
    void awake() override;

private:
    void countdownTick();
    void stopCountdown();
    // Sends the answer and hides the buttons; a decline also closes the popup.
    void answer(bool accepted);
};
