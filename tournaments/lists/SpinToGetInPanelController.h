// The spin-to-get-in slot machine of the tournament page: instead of paying the buy-in the player
// spins three reels for a bet in cash, and three of a kind wins the seat. The panel slides in over
// the page, asks for confirmation, sends the spin, turns the server's cards into reel targets,
// runs automatic spins and offers the bet sizes the player can pay.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "tournaments/lists/SlotMachineColumn.h"
#include "tournaments/lists/TournamentPanelsContainerController.h"

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
} // namespace engine

class SpinToGetInPanelController : public SlidingPanel, public ClosablePanel {
public:
    enum class State { None = 0, Ready = 1, CallTrySpinToJoin = 2, Playing = 3, WinningAni = 4, Forward = 5, Stop = 6 };
    enum class ViewMode { SpinView = 0, SettingView = 1 };
    enum class BtnType { Spin = 0, Forward = 1, Stop = 2, Settings = 3, Close = 4 };
    enum class ActionType { ShowSettingView = 0, HideSettingView = 1, Spin = 2, SoundOnOff = 3, Info = 4, Forward = 5, Stop = 6, Close = 7 };
    enum class SpinState { Start = 0, Stop = 1 };
    enum class ToggleBtnType { BetSize = 0, AutoSpin = 1 };

    // One option of the bet-size or auto-spin row.
    struct ToggleOptionArray {
        engine::Button* toggleBtn = nullptr;
        // Bet in cents, or number of spins.
        int32_t amount = 0;
        engine::Text* labelOn = nullptr;
        engine::Text* labelOff = nullptr;
        bool isOn = false;
        bool isEnabled = true;
    };

    // At most six options per row.
    static constexpr int kMaxOptions = 6;
    // A spin request that gets no answer in this time ends as a failure.
    static constexpr double kAnswerTimeoutSeconds = 20.0;
    static constexpr int32_t kSoundMechanism = 174;
    static constexpr int32_t kSoundWin = 175;
    static constexpr int32_t kSoundStop = 176;
    static constexpr int32_t kSoundLoseAutoSpin = 177;

    static SpinToGetInPanelController* ctrl() { return _ctrl; }

    // What the panel asks of the rest of the client, bound by the page and the lobby; an unbound
    // one does nothing (a balance refresh then fails).
    struct Services {
        std::function<void(int32_t gameNumber, const engine::Json& currency)> sendSpin;
        std::function<engine::Promise<engine::Json>()> cashBalance;
        std::function<void(const std::string& code)> errorBox;
        std::function<void(const std::string& message)> oneButtonBox;
        std::function<void(const std::string& text, const std::string& checkText, std::function<void(bool)> onChecked,
            std::function<void()> onSpin, std::function<void()> onCancel)>
            confirm;
        std::function<void()> spinOff;
        std::function<void()> headerBalance;
    };
    Services services;

    // Layout.
    engine::Node* spinToGetInPanel = nullptr;
    engine::Node* slotBody = nullptr;
    engine::Node* failBorderAni = nullptr;
    engine::Node* winBorderAni = nullptr;
    engine::Node* winningAni = nullptr;
    engine::Node* spinMachineView = nullptr;
    engine::Node* settingsView = nullptr;
    engine::Node* autoSpinBox = nullptr;
    engine::Node* autoSpinNumber = nullptr;
    engine::Text* autoSpinNumberText = nullptr;
    std::array<engine::Button*, 5> buttons{};
    engine::Node* soundOn = nullptr;
    engine::Node* soundOff = nullptr;
    engine::Text* HeaderTitleLabel = nullptr;
    engine::Text* betSizeLabel = nullptr;
    engine::Text* betSizeValue = nullptr;
    engine::Text* autoSpinSpentLabel = nullptr;
    engine::Text* autoSpinSpentValue = nullptr;
    engine::Text* maximunRiskValue = nullptr;
    engine::Text* threeOfAKindWinLabel = nullptr;
    std::array<SlotMachine::Column*, 3> rows{};
    std::vector<ToggleOptionArray> betSizeToggleBtns;
    std::vector<ToggleOptionArray> autoSpinToggleBtns;

    // State.
    State currentState_ = State::None;
    ViewMode currentViewMode = ViewMode::SpinView;
    bool isNextPhaseAutoSpin = true;
    int32_t gameNumber = -1;
    engine::Json buyInMethods;
    int32_t currentBetSizeAmount_ = 0;
    int currentBetSizeIndex_ = 0;
    int currentAutoSpinIndex_ = 0;
    int32_t currentAutoSpinNum_ = 1;
    float minBuyInAmountForSpin = 0;
    int32_t autoSpinCnt = 1;
    int32_t autoSpinPlayingCnt = 1;
    int32_t autoSpinSpent = 0;
    bool isAutoPlayMode = false;
    bool isRunningAutoPlay = false;
    bool isPlayingGame = false;
    bool isSpining = false;
    bool gameStarted = false;
    bool clickedForwardSpin = false;
    bool isSuccess = false;
    bool isWin = false;
    bool isShowWinAni = false;
    bool isSoundOn = false;
    bool isCheckedDoNotShowConfirmPopup = false;
    bool isAppInBackgroud = false;
    bool isUpdated = false;
    // The glow of the machine's body.
    int32_t bounceAniType = 2;
    bool isBounceAni = false;
    float scalingUpGap = 0.1F;
    float scalingDownGap = 0.2F;
    float targetToScaleUp = 1.1F;
    float targetToScaleDown = 1.0F;
    float failBoardInternal = 0.5F;

    State CurrentState() const { return currentState_; }
    void CurrentState(State state)
    {
        currentState_ = state;
        UpdateUIAndModelForState();
    }

    // Called by the page.
    void openPanel();
    void updateSpinData(int32_t number, const engine::Json& methods);
    void closePanel(bool immediateClose) override;
    engine::Node* panelBody() const override { return body; }
    void onSocketMessage(const engine::Json& packet);
    void SpinToJoinResultFailure(const engine::Json& packet);
    void spinCancel();
    // The application going to the background and coming back.
    void onApplicationPause(bool paused);

    // Buttons and options.
    void onBtnClickedForSpin(ActionType action);
    void onBetSizeBtnClicked(int index);
    void onAutoSpinBtnClicked(int index);
    // A tap on an option: switches it on, then its row's handler runs.
    void chooseOption(ToggleBtnType type, int index);

    void spinStart(SpinState state);
    void ForwardSlots();
    void FnStopReelsAndEndSpin();
    void ApplyFailureFallbackToColumns();

    // Options.
    void SetToggleBtn(ToggleBtnType type, int index, bool isNotify);
    void SetToggleBtnWithoutNotify(ToggleBtnType type, int index, bool isOn);
    void EnableToggleBtn(ToggleBtnType type, int index, bool isEnabled);
    void checkBetSizeValidation();
    void updateConditionOfBetSize();
    void updateBetSize();
    bool enableAffordableBetSizes(int64_t money);
    void checkAutoSpinBtn();
    void UpdateView();
    void haltAutoSpinPlaying();

    void ShowBtnWithType(BtnType type, bool show);
    void EnableBtnWithType(BtnType type, bool enabled);
    bool IsShownBtn(BtnType type) const { return m_shown[static_cast<std::size_t>(type)]; }
    bool IsEnabledBtn(BtnType type) const { return m_enabled[static_cast<std::size_t>(type)]; }
    bool IsDisabledSpinButton() const { return !IsEnabledBtn(BtnType::Spin); }
    // The symbol index of a card text such as "Qh"; letters outside the lists keep `previous`.
    static int32_t symbolOf(std::string_view card, int32_t& rank, int32_t& suit);

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isMoving || gameStarted || isBounceAni; }
    void onSlideOutEnded() override;

private:
    void UpdateUIAndModelForState();
    void spin();
    void RunSpinAndWaitForSeconds();
    void forceStopReels();
    void EndSpin();
    void setNormalSpin();
    void setWinOfSpinToGetIn();
    void failedSpinBorderAnimation();
    void glowAnimationStop();
    void bouncingAnimation(double deltaTime);
    void spinInitView();
    void closePanel_();
    void showSpinConfirmPopup();
    void SetLocalizableString();
    void UpdateSoundBtnStatus();
    // Ends a spin that cannot complete: reels back on their last rows, the machine stopped.
    void endFailedSpin();
    void refreshCash(void (SpinToGetInPanelController::*onSuccess)());
    void updateCashInfo() { refreshCash(&SpinToGetInPanelController::updateConditionOfBetSize); }
    void updateCashInfoAndUpdateBetSize() { refreshCash(&SpinToGetInPanelController::updateBetSize); }
    std::vector<ToggleOptionArray>* optionsOf(ToggleBtnType type);
    void showLabels(ToggleOptionArray& option);
    void playSound(int32_t sound) const;
    void stopSound(int32_t sound) const;
    std::string money(int64_t cents) const;
    bool storedFlag(std::string_view key, bool& value);
    engine::Promise<engine::Json> restCash() const;
    void errorBox(const std::string& code) const;
    void notEnoughCashBox() const;

    static inline SpinToGetInPanelController* _ctrl = nullptr;
    std::array<bool, 5> m_shown{};
    std::array<bool, 5> m_enabled{};
    bool m_isSetUp = false;
};
