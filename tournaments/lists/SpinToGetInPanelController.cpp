// The spin-to-get-in slot machine: opening and closing, the spin request, the result and its
// failures, the automatic spins and the bet sizes.
#include "tournaments/lists/SpinToGetInPanelController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/lib_sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

using engine::Json;

namespace {

// Runs the slot machine from opening to closing: a press or an automatic start passes the stake
// checks, sends a bet and turns the reels, the server's cards give each reel its stopping symbol,
// and the frame update ends the spin once the reels have all stopped. The visible state is one
// value that drives the buttons and labels, while separate flags follow the spin, the automatic
// round and the win. Named delayed calls join the steps, so stopping or closing has to cancel the
// pending ones. Balance answers come back through weak references, because the panel can be gone
// by then.
constexpr std::string_view kSoundKey = "spin_playing_sound";
constexpr std::string_view kDoNotShowKey = "spin_do_not_show";
// This short gap between pressing and sending leaves a moment in which a stop can still withdraw
// the bet.
constexpr double kSpinDelay = 0.01;
constexpr double kInfoCloseDelay = 0.5;
constexpr double kAutoSpinDelay = 0.7;
constexpr double kWinEndDelay = 5.0;

// Nodes and labels may be absent from the built panel, so these helpers accept null and do
// nothing.
void setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setActive(shown);
    }
}

void setShown(engine::Text* text, bool shown)
{
    if (text != nullptr) {
        setShown(text->node(), shown);
    }
}

void setText(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

std::string upper(std::string text)
{
    // The character goes in as unsigned because std::toupper is undefined for negative values,
    // which plain char can give for bytes above 127. Conversion is byte by byte, so a multi-byte
    // letter is not treated as one character.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The balance counts as zero while there is no global state, which makes spinStart refuse the bet.
int64_t cash()
{
    return Global::global != nullptr ? Global::global->cashAmount : 0;
}

} // namespace

// ---- Creation ----

void SpinToGetInPanelController::awake()
{
    // The first panel to awake keeps the shared instance; a later one leaves it in place.
    if (_ctrl == nullptr) {
        keepInstanceIn(_ctrl);
    }
    setWantsUpdate(true);
    m_shown.fill(false);
    m_enabled.fill(false);
}

void SpinToGetInPanelController::update(double deltaTime)
{
    // The slide, the end of the spin and the glow share this one frame callback, so each part
    // checks its own flag.
    if (isMoving) {
        step(deltaTime);
        // The slide stops the frames when it arrives; a spin or the glow still needs them.
        if (gameStarted || isBounceAni) {
            setWantsUpdate(true);
        }
    }
    // The end of a spin is detected here by polling, not by a callback from the reels. A null reel
    // counts as stopped, so a missing one cannot hold the spin open.
    if (gameStarted && std::all_of(rows.begin(), rows.end(), [](const SlotMachine::Column* reel) { return reel == nullptr || reel->ColumnStopped(); })) {
        CurrentState(State::Stop);
        // Cleared before the ending runs, so the next frame does not end the same spin again.
        gameStarted = false;
        FnStopReelsAndEndSpin();
    }
    if (isBounceAni) {
        bouncingAnimation(deltaTime);
    }
}

// ---- The page's calls ----

void SpinToGetInPanelController::updateSpinData(int32_t number, const Json& methods)
{
    // Both values are used later: the number goes out with the bet and is compared with the
    // answer, and the methods give the bet limit when the Ready state is applied.
    gameNumber = number;
    buyInMethods = methods;
}

void SpinToGetInPanelController::openPanel()
{
    // A won spin keeps the panel shut. The flag outlives the closing that follows a win and is
    // cleared, among other places, when an UnjoinResult message arrives.
    if (isWin) {
        return;
    }
    // One-time setup. The positions are recorded before the first slide moves anything, and
    // closePanel relies on the flag to know whether there is anything to close.
    if (!m_isSetUp) {
        m_isSetUp = true;
        recordPositions();
        setShown(autoSpinBox, isNextPhaseAutoSpin);
        if (!isNextPhaseAutoSpin) {
            setShown(autoSpinNumber, false);
        }
        CurrentState(State::None);
    }
    node()->setActive(true);
    beginOpening();
    spinInitView();
    SetLocalizableString();
}

void SpinToGetInPanelController::spinInitView()
{
    CurrentState(State::Ready);
}

void SpinToGetInPanelController::closePanel(bool immediateClose)
{
    // The ordinary way out slides and is refused during a spin; the immediate way below also works
    // while the reels turn.
    if (!immediateClose) {
        closePanel_();
        return;
    }
    if (!m_isSetUp) {
        return;
    }
    closeAtOnce(ContainerOnClose::AtOnce);
    // The reels are told to give up their rotation, since no frame will bring this spin to its
    // normal end once gameStarted is cleared.
    for (SlotMachine::Column* reel : rows) {
        if (reel != nullptr) {
            reel->abandonRotation();
        }
    }
    // This also drops the delayed end of the win animation, which would have cleared isShowWinAni.
    // The flag is therefore reset by hand below; left set, it would make the next win skip its
    // animation and its closing.
    cancelAllInvokes();
    gameStarted = false;
    isPlayingGame = false;
    isRunningAutoPlay = false;
    isShowWinAni = false;
    isBounceAni = false;
    CurrentState(State::None);
}

void SpinToGetInPanelController::closePanel_()
{
    // Closing waits for the spin to end. EndSpin clears isSpining before the win animation starts,
    // so the closing at the end of that animation gets through.
    if (isSpining || !m_isSetUp) {
        return;
    }
    beginClosing(ContainerOnClose::AtSlideEnd);
    CurrentState(State::None);
    // Drops a closing still pending from the information button, which would otherwise act on a
    // panel that is already leaving.
    cancelInvoke("closePanelForInvoke");
}

void SpinToGetInPanelController::onSlideOutEnded()
{
    cancelInvoke("closePanelForInvoke");
}

// Takes back what the Spin action set before asking for confirmation, so a declined popup leaves
// neither a game nor an automatic round marked as running.
void SpinToGetInPanelController::spinCancel()
{
    isRunningAutoPlay = false;
    isPlayingGame = false;
}

void SpinToGetInPanelController::onApplicationPause(bool paused)
{
    if (!node()->activeInHierarchy()) {
        return;
    }
    if (paused) {
        isAppInBackgroud = true;
        // Going to the background ends the round: spinStart withdraws a bet not yet sent, or
        // hurries the reels of one that was, and no further automatic spin follows.
        if (isPlayingGame) {
            spinStart(SpinState::Stop);
        }
    } else if (isAppInBackgroud) {
        // Only a resume that follows a recorded pause resets the view to Ready.
        isAppInBackgroud = false;
        spinInitView();
    }
}

// ---- States ----

void SpinToGetInPanelController::UpdateUIAndModelForState()
{
    switch (currentState_) {
    case State::None:
        // Both choices go back to their first option before HideSettingView runs below, because
        // that action derives the automatic mode and its counters from the chosen number of spins.
        SetToggleBtn(ToggleBtnType::BetSize, 0, false);
        SetToggleBtn(ToggleBtnType::AutoSpin, 0, false);
        // Zero means no upper limit on the bet; checkBetSizeValidation works it out again for the
        // tournament when Ready is applied.
        minBuyInAmountForSpin = 0;
        clickedForwardSpin = false;
        isSuccess = false;
        isSpining = false;
        isCheckedDoNotShowConfirmPopup = false;
        setShown(failBorderAni, false);
        onBtnClickedForSpin(ActionType::HideSettingView);
        for (SlotMachine::Column* reel : rows) {
            if (reel != nullptr) {
                reel->Init();
            }
        }
        currentViewMode = ViewMode::SpinView;
        setShown(autoSpinSpentLabel, false);
        setShown(autoSpinSpentValue, false);
        break;
    case State::Ready:
        isWin = false;
        {
            const std::string stored = engine().services().keyValueStore().get(kSoundKey);
            // On first use the choice is stored as off. Sound is on just for the exact text
            // "True", so an empty or different value means silence.
            if (stored.empty()) {
                engine().services().keyValueStore().set(kSoundKey, "False");
            }
            isSoundOn = stored == "True";
        }
        UpdateSoundBtnStatus();
        ShowBtnWithType(BtnType::Spin, true);
        ShowBtnWithType(BtnType::Settings, true);
        ShowBtnWithType(BtnType::Forward, false);
        ShowBtnWithType(BtnType::Stop, false);
        EnableBtnWithType(BtnType::Spin, true);
        EnableBtnWithType(BtnType::Settings, true);
        EnableBtnWithType(BtnType::Close, true);
        setShown(winBorderAni, false);
        setShown(winningAni, false);
        setShown(betSizeLabel, true);
        setShown(betSizeValue, true);
        checkBetSizeValidation();
        updateCashInfo();
        break;
    case State::Playing:
        ShowBtnWithType(BtnType::Spin, false);
        EnableBtnWithType(BtnType::Spin, false);
        // A single spin offers Forward and an automatic round offers Stop. Both start disabled and
        // are enabled when the cards arrive, since until then the reels have no symbol to stop on.
        ShowBtnWithType(BtnType::Forward, !isRunningAutoPlay);
        EnableBtnWithType(BtnType::Forward, false);
        ShowBtnWithType(BtnType::Stop, isRunningAutoPlay);
        EnableBtnWithType(BtnType::Stop, false);
        EnableBtnWithType(BtnType::Settings, false);
        EnableBtnWithType(BtnType::Close, false);
        break;
    case State::WinningAni:
        EnableBtnWithType(BtnType::Close, true);
        ShowBtnWithType(BtnType::Forward, false);
        ShowBtnWithType(BtnType::Spin, false);
        ShowBtnWithType(BtnType::Settings, false);
        // An automatic round shows the total spent in place of the bet size. This reads
        // isRunningAutoPlay, which is why EndSpin clears that flag after entering this state and
        // not before.
        setShown(betSizeLabel, !isRunningAutoPlay);
        setShown(betSizeValue, !isRunningAutoPlay);
        setShown(autoSpinSpentLabel, isRunningAutoPlay);
        setShown(autoSpinSpentValue, isRunningAutoPlay);
        setShown(winningAni, true);
        break;
    case State::Stop:
        // Between two spins of an automatic round the buttons stay as they were during play, so
        // the spin button does not flash up before the next start.
        if (!isRunningAutoPlay) {
            ShowBtnWithType(BtnType::Spin, true);
            EnableBtnWithType(BtnType::Spin, true);
            ShowBtnWithType(BtnType::Forward, false);
            ShowBtnWithType(BtnType::Stop, false);
            EnableBtnWithType(BtnType::Settings, true);
            EnableBtnWithType(BtnType::Close, true);
        }
        break;
    case State::CallTrySpinToJoin:
    case State::Forward:
        break;
    }
    UpdateView();
}

void SpinToGetInPanelController::ShowBtnWithType(BtnType type, bool show)
{
    const auto i = static_cast<std::size_t>(type);
    // The wanted value is recorded even when the button was not built.
    m_shown[i] = show;
    if (buttons[i] != nullptr) {
        buttons[i]->node()->setActive(show);
    }
}

void SpinToGetInPanelController::EnableBtnWithType(BtnType type, bool enabled)
{
    const auto i = static_cast<std::size_t>(type);
    m_enabled[i] = enabled;
    if (buttons[i] != nullptr) {
        buttons[i]->setInteractable(enabled);
    }
}

void SpinToGetInPanelController::UpdateSoundBtnStatus()
{
    setShown(soundOn, isSoundOn);
    setShown(soundOff, !isSoundOn);
}

// ---- Actions ----

bool SpinToGetInPanelController::storedFlag(std::string_view key, bool& value)
{
    const std::string stored = engine().services().keyValueStore().get(key);
    if (stored.empty()) {
        return false;
    }
    value = stored == "True";
    return true;
}

void SpinToGetInPanelController::onBtnClickedForSpin(ActionType action)
{
    switch (action) {
    case ActionType::ShowSettingView:
        currentViewMode = ViewMode::SettingView;
        setShown(settingsView, true);
        setShown(spinMachineView, false);
        updateCashInfoAndUpdateBetSize();
        break;
    case ActionType::HideSettingView:
        currentViewMode = ViewMode::SpinView;
        setShown(settingsView, false);
        setShown(spinMachineView, true);
        // Leaving the settings turns the chosen number into a round. A choice of 10 sets both
        // counters to 10 and switches the automatic mode on, while a choice of 1 means single
        // spins.
        if (currentAutoSpinNum_ >= 2) {
            autoSpinCnt = currentAutoSpinNum_;
            autoSpinPlayingCnt = currentAutoSpinNum_;
            isAutoPlayMode = true;
        } else {
            isAutoPlayMode = false;
        }
        UpdateView();
        break;
    case ActionType::Spin:
        if (IsDisabledSpinButton()) {
            return;
        }
        // The answer has already said this spin wins, so another press must not place a bet; at
        // most it hurries the reels still turning.
        if (isSuccess) {
            if (isSpining) {
                // Reopens the once-per-spin guard in ForwardSlots, so the press takes effect even
                // if Forward was used before.
                clickedForwardSpin = false;
                ForwardSlots();
            }
            return;
        }
        if (Global::global == nullptr || Global::global->sessionToken.empty()) {
            return;
        }
        // Set before the player confirms, so that going to the background with the popup open also
        // counts as playing. Declining undoes it through spinCancel.
        isPlayingGame = true;
        if (autoSpinCnt >= 2) {
            isRunningAutoPlay = true;
        }
        // The stored answer is read on each press, so a box ticked in an earlier popup already
        // applies to this spin.
        storedFlag(kDoNotShowKey, isCheckedDoNotShowConfirmPopup);
        if (isSpining) {
            spinStart(SpinState::Stop);
        } else if (isCheckedDoNotShowConfirmPopup) {
            spinStart(SpinState::Start);
        } else {
            showSpinConfirmPopup();
        }
        break;
    case ActionType::SoundOnOff:
        isSoundOn = !isSoundOn;
        // Saved at once, because the Ready state reads the setting back from the store and would
        // otherwise undo the change.
        engine().services().keyValueStore().set(kSoundKey, isSoundOn ? "True" : "False");
        UpdateSoundBtnStatus();
        break;
    case ActionType::Info:
        if (currentState_ == State::Playing) {
            return;
        }
        // A repeated press starts the half-second wait afresh.
        cancelInvoke("closePanelForInvoke");
        if (PanelHeaderDim* dim = header()) {
            dim->deactivateDim(false);
        }
        if (this->dim != nullptr) {
            this->dim->node()->setActive(false);
        }
        invoke("closePanelForInvoke", kInfoCloseDelay, [this] { closePanel_(); });
        engine::log::info("spin to get in: the information view is not built yet");
        break;
    case ActionType::Forward:
        ForwardSlots();
        break;
    case ActionType::Stop:
        spinStart(SpinState::Stop);
        break;
    case ActionType::Close:
        if (currentState_ != State::Playing) {
            closePanel_();
        }
        break;
    }
}

void SpinToGetInPanelController::showSpinConfirmPopup()
{
    // Without a way to ask, the bet counts as declined and is not placed unconfirmed.
    if (!services.confirm) {
        spinCancel();
        return;
    }
    std::string text = LanguageText::commonMessage("GT-jackpot-rejoin");
    // The text removed is a backslash followed by the letter r, as written out in the message, not
    // a carriage return character.
    text = TextReplace::replaceAll(text, "\\r", "");
    // The amount named is the one on the maximum risk label, which in automatic mode covers the
    // whole round; without that label the single bet is named.
    text = TextReplace::replaceAll(text, "%1", maximunRiskValue != nullptr ? maximunRiskValue->text() : money(currentBetSizeAmount_));
    // The popup can outlive the panel, so each callback looks the panel up again and does nothing
    // once it is gone.
    auto self = weakRef(this);
    services.confirm(
        text, LanguageText::commonMessage("GT-jackpot-rejoin-check"),
        [self](bool isChecked) {
            if (SpinToGetInPanelController* panel = self.get()) {
                panel->engine().services().keyValueStore().set(kDoNotShowKey, isChecked ? "True" : "False");
            }
        },
        [self] {
            if (SpinToGetInPanelController* panel = self.get()) {
                panel->spinStart(SpinState::Start);
            }
        },
        [self] {
            if (SpinToGetInPanelController* panel = self.get()) {
                panel->spinCancel();
            }
        });
}

// ---- The spin ----

void SpinToGetInPanelController::spinStart(SpinState state)
{
    if (state == SpinState::Start) {
        // Playing disables the spin button, and it stays disabled between the spins of an
        // automatic round, so the button is consulted only outside the automatic mode.
        if (!isAutoPlayMode && IsDisabledSpinButton()) {
            return;
        }
        if (isSpining) {
            // An automatic start arriving during a spin only brings the reels to rest.
            forceStopReels();
            return;
        }
        if (currentBetSizeAmount_ <= 0 || cash() < currentBetSizeAmount_) {
            // A bet the player cannot pay is never sent.
            haltAutoSpinPlaying();
            setNormalSpin();
            isPlayingGame = false;
            CurrentState(State::Ready);
            return;
        }
        CurrentState(State::Playing);
        bounceAniType = 0;
        isBounceAni = true;
        setWantsUpdate(true);
        if (isRunningAutoPlay && autoSpinPlayingCnt > 0) {
            // Counted when the spin starts. A round of 3 leaves 2, 1 and 0 after its three starts,
            // and EndSpin finishes the round when it finds 0.
            --autoSpinPlayingCnt;
        }
        spin();
        return;
    }
    glowAnimationStop();
    // This must come before the Stop state is entered at the end: that state gives the buttons
    // back only when no automatic round is running.
    haltAutoSpinPlaying();
    cancelInvoke("delayAutoSpinStart");
    // A spin already sent is hurried to rest and still ends through update and EndSpin. One not
    // yet sent has no reels to wait for, so its flags are cleared here directly.
    if (isSpining) {
        forceStopReels();
    } else {
        // Nothing to stop: no new paid spin starts, and nothing pending continues.
        cancelInvoke("RunSpinAndWaitForSeconds");
        isPlayingGame = false;
        isWin = false;
        autoSpinSpent = 0;
        autoSpinPlayingCnt = 1;
        clickedForwardSpin = false;
    }
    CurrentState(State::Stop);
}

void SpinToGetInPanelController::forceStopReels()
{
    cancelInvoke("RunSpinAndWaitForSeconds");
    isWin = false;
    autoSpinSpent = 0;
    autoSpinPlayingCnt = 1;
    // Cleared just before the call, as ForwardSlots ignores a second request within one spin and a
    // stop has to get through after an earlier Forward.
    clickedForwardSpin = false;
    ForwardSlots();
}

void SpinToGetInPanelController::spin()
{
    cancelInvoke("RunSpinAndWaitForSeconds");
    isWin = false;
    playSound(kSoundMechanism);
    // Until this call fires isSpining is still false, so a stop in between cancels the request and
    // no bet goes out.
    invoke("RunSpinAndWaitForSeconds", kSpinDelay, [this] { RunSpinAndWaitForSeconds(); });
}

void SpinToGetInPanelController::RunSpinAndWaitForSeconds()
{
    isWin = false;
    // Set before the request is sent, because onSocketMessage takes cards only while a spin is
    // marked as running.
    isSpining = true;
    gameStarted = true;
    setWantsUpdate(true);
    // Applies the current state again, so that the counter on screen shows the value spinStart has
    // just lowered.
    UpdateUIAndModelForState();
    if (isRunningAutoPlay) {
        // Adds up over the round: three spins at 200 cents make 600. haltAutoSpinPlaying sets it
        // back to zero.
        autoSpinSpent += currentBetSizeAmount_;
    }
    Json currency = Json::object();
    currency.set("type", "Cash");
    currency.set("value", currentBetSizeAmount_);
    EnableBtnWithType(BtnType::Forward, false);
    if (services.sendSpin) {
        services.sendSpin(gameNumber, currency);
    }
    for (SlotMachine::Column* reel : rows) {
        if (reel != nullptr) {
            reel->StartRotating();
        }
    }
    // A spin that gets no answer still comes to rest and tells the player.
    invoke("spinTimeout", kAnswerTimeoutSeconds, [this] {
        engine::log::warn("spin to get in: no answer to the spin request");
        errorBox("defaultError");
        endFailedSpin();
    });
}

// ---- The result ----

int32_t SpinToGetInPanelController::symbolOf(std::string_view card, int32_t& rank, int32_t& suit)
{
    static constexpr std::string_view kRanks = "KQJTA";
    static constexpr std::string_view kSuits = "shdc";
    if (!card.empty()) {
        if (const std::size_t r = kRanks.find(card[0]); r != std::string_view::npos) {
            rank = static_cast<int32_t>(r);
        }
    }
    if (card.size() > 1) {
        if (const std::size_t s = kSuits.find(card[1]); s != std::string_view::npos) {
            suit = static_cast<int32_t>(s);
        }
    }
    return rank + 5 * suit;
}

void SpinToGetInPanelController::onSocketMessage(const Json& packet)
{
    const std::string type = PacketFields::textOf(packet["header"]["type"]);
    if (type != "SpinToJoinResult") {
        if (type == "UnjoinResult") {
            // The player has left the tournament again, so openPanel may show the machine once
            // more.
            isWin = false;
        }
        return;
    }
    const Json& payload = packet["payload"];
    const Json& result = payload.member("result");
    // Cards that arrive when no spin is running are ignored, although the balance below is still
    // refreshed.
    if (isSpining && result.isObject() && result.has("cards")) {
        cancelInvoke("spinTimeout");
        const Json& cards = result["cards"];
        const std::size_t count = cards.isArray() ? cards.size() : 0;
        if (count < rows.size()) {
            // An answer without a card for every reel cannot stop them where it says.
            engine::log::warn("spin to get in: a spin result with " + std::to_string(count) + " cards");
            errorBox("defaultError");
            endFailedSpin();
        } else {
            // Declared outside the loop, so an unreadable part of a card takes the value of the
            // card before it. "Ks" followed by "?h" gives 0 and then 0 + 5 * 1 = 5.
            int32_t rank = 0;
            int32_t suit = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int32_t target = symbolOf(PacketFields::textOf(cards[i]), rank, suit);
                if (SlotMachine::Column* reel = rows[i]) {
                    reel->SetFireWating();
                    reel->UpdateCard(target);
                }
            }
            EnableBtnWithType(isRunningAutoPlay ? BtnType::Stop : BtnType::Forward, true);
            // A win needs both this tournament's number and a joining result. It is just noted
            // here; the player sees it when the reels have stopped and EndSpin reads the flag.
            isSuccess = PacketFields::intOr(payload.member("gameNumber"), -1) == gameNumber && result.has("joiningResult");
        }
    }
    {
        // Runs for any spin result, even one without usable cards, because the bet may have
        // changed the balance. The header is redrawn after the answer.
        auto self = weakRef(this);
        restCash().then([self](const Json&) {
            if (SpinToGetInPanelController* panel = self.get(); panel != nullptr && panel->services.headerBalance) {
                panel->services.headerBalance();
            }
        });
    }
}

void SpinToGetInPanelController::ForwardSlots()
{
    // One request per spin is enough. EndSpin clears the flag for the next spin, and callers that
    // must get through clear it first.
    if (clickedForwardSpin) {
        return;
    }
    clickedForwardSpin = true;
    for (SlotMachine::Column* reel : rows) {
        if (reel != nullptr) {
            reel->ForwardRotating();
        }
    }
    glowAnimationStop();
}

void SpinToGetInPanelController::FnStopReelsAndEndSpin()
{
    // A spin stopped by hand can end before any answer, and its timer would then report a failure
    // that no longer matters.
    cancelInvoke("spinTimeout");
    if (isSuccess) {
        isWin = true;
    }
    stopSound(kSoundMechanism);
    playSound(kSoundStop);
    EndSpin();
}

// Decides what follows a stopped spin. A win comes first, whatever the round had left. A loss then
// ends a single spin, ends a round with no spins left, ends a round the balance can no longer pay
// for, or plans the next automatic spin.
void SpinToGetInPanelController::EndSpin()
{
    isSpining = false;
    clickedForwardSpin = false;
    if (isSuccess) {
        // The state and the win animation come before the round is cleared, since they choose
        // between bet size and total spent by that flag.
        CurrentState(State::WinningAni);
        setWinOfSpinToGetIn();
        isRunningAutoPlay = false;
        isWin = true;
        isPlayingGame = false;
        return;
    }
    failedSpinBorderAnimation();
    if (!isAutoPlayMode || !isRunningAutoPlay) {
        setNormalSpin();
        isPlayingGame = false;
        updateBetSize();
        CurrentState(State::Ready);
    } else if (autoSpinPlayingCnt <= 0) {
        haltAutoSpinPlaying();
        setNormalSpin();
        CurrentState(State::Ready);
        playSound(kSoundLoseAutoSpin);
        isPlayingGame = false;
    } else if (cash() < currentBetSizeAmount_) {
        haltAutoSpinPlaying();
        setNormalSpin();
        notEnoughCashBox();
        playSound(kSoundStop);
        isPlayingGame = false;
        updateBetSize();
        CurrentState(State::Ready);
    } else {
        // spinStart checks the balance again when the delay is over, and a stop or an immediate
        // close in the meantime cancels this call.
        invoke("delayAutoSpinStart", kAutoSpinDelay, [this] { spinStart(SpinState::Start); });
    }
    UpdateView();
}

void SpinToGetInPanelController::setNormalSpin()
{
    isSpining = false;
    isRunningAutoPlay = false;
    stopSound(kSoundMechanism);
}

void SpinToGetInPanelController::setWinOfSpinToGetIn()
{
    // A second call during the animation would play the sound again and plan a second closing.
    if (isShowWinAni) {
        return;
    }
    isShowWinAni = true;
    setShown(winBorderAni, true);
    CurrentState(State::WinningAni);
    playSound(kSoundWin);
    // The panel closes itself when the celebration is over. isWin stays set, so the machine does
    // not reopen for a player who has already got in.
    invoke("delayStopWinAni", kWinEndDelay, [this] {
        isShowWinAni = false;
        setShown(winBorderAni, false);
        setShown(winningAni, false);
        closePanel_();
    });
}

void SpinToGetInPanelController::failedSpinBorderAnimation()
{
    setShown(failBorderAni, true);
    invoke("failBorder", failBoardInternal, [this] { setShown(failBorderAni, false); });
}

void SpinToGetInPanelController::glowAnimationStop()
{
    isBounceAni = false;
    // Neither growing nor shrinking: bouncingAnimation leaves the scale alone for this value until
    // a new spin sets it to 0.
    bounceAniType = 2;
    if (slotBody != nullptr) {
        slotBody->transform().scale = {targetToScaleDown, targetToScaleDown};
    }
}

void SpinToGetInPanelController::bouncingAnimation(double deltaTime)
{
    if (slotBody == nullptr) {
        isBounceAni = false;
        return;
    }
    engine::Vec2& scale = slotBody->transform().scale;
    const auto elapsed = static_cast<float>(deltaTime);
    // Phase 0 grows the body and phase 1 shrinks it back, at a rate per second, so the speed does
    // not depend on the frame rate. The x scale decides when a phase ends.
    if (bounceAniType == 0) {
        scale = {scale.x + scalingUpGap * elapsed, scale.y + scalingUpGap * elapsed};
        if (scale.x >= targetToScaleUp) {
            // Sets the exact limit, so a long frame that overshoots does not carry its error into
            // the way back.
            scale = {targetToScaleUp, targetToScaleUp};
            bounceAniType = 1;
        }
    } else if (bounceAniType == 1) {
        scale = {scale.x - scalingDownGap * elapsed, scale.y - scalingDownGap * elapsed};
        if (scale.x <= targetToScaleDown) {
            glowAnimationStop();
        }
    }
}

// ---- Failures ----

void SpinToGetInPanelController::ApplyFailureFallbackToColumns()
{
    for (SlotMachine::Column* reel : rows) {
        if (reel == nullptr) {
            return;
        }
        // With no card from the server, each reel is told to stop on the slot it is at now.
        reel->UpdateCard(reel->currentSlot);
        reel->SetFireWating();
    }
}

// The common end for a timeout, a short answer and a refused spin. It ends the automatic round,
// gives the reels a place to stop and brings them to rest, or withdraws the bet when nothing is
// turning yet.
void SpinToGetInPanelController::endFailedSpin()
{
    cancelInvoke("spinTimeout");
    haltAutoSpinPlaying();
    const bool wasSpinning = isSpining;
    ApplyFailureFallbackToColumns();
    if (wasSpinning) {
        // Makes EndSpin treat the stopped reels as a loss when update reaches it.
        isSuccess = false;
        forceStopReels();
        glowAnimationStop();
    } else {
        spinStart(SpinState::Stop);
    }
    isPlayingGame = false;
}

void SpinToGetInPanelController::SpinToJoinResultFailure(const Json& packet)
{
    cancelInvoke("spinTimeout");
    if (isAutoPlayMode) {
        haltAutoSpinPlaying();
        isRunningAutoPlay = false;
        stopSound(kSoundMechanism);
    }
    const Json& payload = packet["payload"];
    const std::string type = PacketFields::textOf(packet["header"]["type"]);
    // The code is the first three characters of the failure text, so "605 and more" gives "605".
    // Without a failure field it stays empty, and the result's own joiningFailure is tried
    // instead.
    const std::string code = payload.has("failure") ? PacketFields::textOf(payload["failure"]).substr(0, 3) : std::string();
    // The dispatcher has already shown its own box for these: one failure shows one box.
    const bool boxShown = type == "TrySpinToJoin" || code == "605" || code == "609" || code == "625" || code == "714";
    if (code == "609") {
        ApplyFailureFallbackToColumns();
        endFailedSpin();
        // The immediate form is needed, as the reels may still be turning and the sliding form
        // refuses to close during a spin.
        closePanel(true);
        return;
    }
    // The reels come to rest whatever the balance refresh answers.
    endFailedSpin();
    auto self = weakRef(this);
    // Kept by value for the report, which runs after the balance answer, when the packet passed by
    // reference may no longer exist.
    const Json result = payload.member("result");
    auto report = [self, boxShown, code, result] {
        SpinToGetInPanelController* panel = self.get();
        if (panel == nullptr || boxShown) {
            return;
        }
        // Too little cash explains the failure better than a code does, so it is tested first and
        // replaces the other boxes.
        if (cash() < panel->currentBetSizeAmount_) {
            panel->notEnoughCashBox();
        } else if (!code.empty()) {
            if (code != "615" && code != "714") {
                panel->errorBox(code);
            }
        } else if (result.isObject() && result.has("joiningFailure")) {
            panel->errorBox(PacketFields::textOf(result["joiningFailure"]));
        } else {
            panel->errorBox("defaultError");
        }
    };
    restCash()
        .then([self, report](const Json&) {
            report();
            if (SpinToGetInPanelController* panel = self.get()) {
                panel->updateConditionOfBetSize();
            }
        })
        .catchError([self, report](const engine::Error&) {
            // The player gets the report even if the balance could not be read.
            report();
            if (SpinToGetInPanelController* panel = self.get(); panel != nullptr && panel->services.spinOff) {
                panel->services.spinOff();
            }
        });
}

// ---- Options ----

std::vector<SpinToGetInPanelController::ToggleOptionArray>* SpinToGetInPanelController::optionsOf(ToggleBtnType type)
{
    switch (type) {
    case ToggleBtnType::BetSize:
        return &betSizeToggleBtns;
    case ToggleBtnType::AutoSpin:
        return &autoSpinToggleBtns;
    }
    return nullptr;
}

void SpinToGetInPanelController::showLabels(ToggleOptionArray& option)
{
    setShown(option.labelOn, option.isOn);
    setShown(option.labelOff, !option.isOn);
}

void SpinToGetInPanelController::SetToggleBtn(ToggleBtnType type, int index, bool /*isNotify*/)
{
    std::vector<ToggleOptionArray>* options = optionsOf(type);
    if (options == nullptr || index < 0 || index >= kMaxOptions || index >= static_cast<int>(options->size())) {
        return;
    }
    int& current = type == ToggleBtnType::BetSize ? currentBetSizeIndex_ : currentAutoSpinIndex_;
    // The old choice goes off before the new one goes on; in the other order, choosing the current
    // option again would leave it off. An index outside the list, such as before a first choice,
    // is skipped.
    if (current >= 0 && current < static_cast<int>(options->size())) {
        (*options)[static_cast<std::size_t>(current)].isOn = false;
        showLabels((*options)[static_cast<std::size_t>(current)]);
    }
    ToggleOptionArray& chosen = (*options)[static_cast<std::size_t>(index)];
    // Must be set before the handler runs, because onAutoSpinBtnClicked accepts the option only if
    // it is already on.
    chosen.isOn = true;
    current = index;
    if (type == ToggleBtnType::BetSize) {
        currentBetSizeAmount_ = chosen.amount;
        onBetSizeBtnClicked(index);
    } else {
        currentAutoSpinNum_ = chosen.amount;
        onAutoSpinBtnClicked(index);
    }
    showLabels(chosen);
}

// Changes one option without running the click handlers, so the chosen index and amount stay as
// they were. updateBetSize depends on this to compare the old bet with the balance.
void SpinToGetInPanelController::SetToggleBtnWithoutNotify(ToggleBtnType type, int index, bool isOn)
{
    std::vector<ToggleOptionArray>* options = optionsOf(type);
    if (options == nullptr || index < 0 || index >= kMaxOptions || index >= static_cast<int>(options->size())) {
        return;
    }
    ToggleOptionArray& option = (*options)[static_cast<std::size_t>(index)];
    option.isOn = false;
    setShown(option.labelOn, isOn);
    setShown(option.labelOff, !isOn);
}

void SpinToGetInPanelController::EnableToggleBtn(ToggleBtnType type, int index, bool isEnabled)
{
    std::vector<ToggleOptionArray>* options = optionsOf(type);
    if (options == nullptr || index < 0 || index >= kMaxOptions || index >= static_cast<int>(options->size())) {
        return;
    }
    ToggleOptionArray& option = (*options)[static_cast<std::size_t>(index)];
    option.isEnabled = isEnabled;
    if (option.toggleBtn != nullptr) {
        option.toggleBtn->setInteractable(isEnabled);
    }
    for (engine::Text* label : {option.labelOn, option.labelOff}) {
        if (label != nullptr) {
            engine::Color colour = label->color();
            // A disabled option stays readable at half opacity. Its on or off state is not touched
            // here.
            colour.a = isEnabled ? 1.0F : 0.5F;
            label->setColor(colour);
        }
    }
}

void SpinToGetInPanelController::chooseOption(ToggleBtnType type, int index)
{
    std::vector<ToggleOptionArray>* options = optionsOf(type);
    // A disabled option cannot be chosen this way, so a press on a bet that is out of reach has no
    // effect.
    if (options == nullptr || index < 0 || index >= static_cast<int>(options->size())
        || !(*options)[static_cast<std::size_t>(index)].isEnabled) {
        return;
    }
    (*options)[static_cast<std::size_t>(index)].isOn = true;
    if (type == ToggleBtnType::BetSize) {
        onBetSizeBtnClicked(index);
    } else {
        onAutoSpinBtnClicked(index);
    }
}

void SpinToGetInPanelController::onBetSizeBtnClicked(int index)
{
    for (std::size_t i = 0; i < betSizeToggleBtns.size(); ++i) {
        ToggleOptionArray& option = betSizeToggleBtns[i];
        if (static_cast<int>(i) == index) {
            currentBetSizeIndex_ = index;
            currentBetSizeAmount_ = option.amount;
        } else if (option.isOn) {
            option.isOn = false;
        }
        showLabels(option);
    }
    // The number of automatic spins the balance covers depends on the bet, so it is checked again
    // after each change.
    checkAutoSpinBtn();
    UpdateView();
}

void SpinToGetInPanelController::onAutoSpinBtnClicked(int index)
{
    for (std::size_t i = 0; i < autoSpinToggleBtns.size(); ++i) {
        ToggleOptionArray& option = autoSpinToggleBtns[i];
        if (static_cast<int>(i) == index && option.isOn) {
            currentAutoSpinIndex_ = index;
            currentAutoSpinNum_ = option.amount;
        } else if (option.isOn) {
            option.isOn = false;
        }
        showLabels(option);
    }
    UpdateView();
}

void SpinToGetInPanelController::checkBetSizeValidation()
{
    if (buyInMethods.isObject() && buyInMethods.has("buyIn") && buyInMethods.has("buyInFee")) {
        const int64_t total = PacketFields::longOr(buyInMethods["buyIn"], 0) + PacketFields::longOr(buyInMethods["buyInFee"], 0);
        // The limit is half of buy-in plus fee, in whole units. A buy-in of 1000 with a fee of 100
        // gives 550, and bets of 550 or more are disabled. This step just disables;
        // enableAffordableBetSizes applies the same limit when it enables options again.
        minBuyInAmountForSpin = static_cast<float>(total / 2);
    }
    if (minBuyInAmountForSpin > 0) {
        for (std::size_t i = 0; i < betSizeToggleBtns.size(); ++i) {
            if (static_cast<float>(betSizeToggleBtns[i].amount) >= minBuyInAmountForSpin) {
                EnableToggleBtn(ToggleBtnType::BetSize, static_cast<int>(i), false);
            }
        }
    }
}

// Asks for the balance, then runs the given method if the panel still exists. A failed request
// reports through the spinOff service instead.
void SpinToGetInPanelController::refreshCash(void (SpinToGetInPanelController::*onSuccess)())
{
    auto self = weakRef(this);
    restCash()
        .then([self, onSuccess](const Json&) {
            if (SpinToGetInPanelController* panel = self.get()) {
                (panel->*onSuccess)();
            }
        })
        .catchError([self](const engine::Error&) {
            if (SpinToGetInPanelController* panel = self.get(); panel != nullptr && panel->services.spinOff) {
                panel->services.spinOff();
            }
        });
}

// Bet sizes the player can pay, and below the spin's buy-in, are enabled; the others are switched
// off and disabled. True when any is enabled.
bool SpinToGetInPanelController::enableAffordableBetSizes(int64_t money)
{
    bool anyEnabled = false;
    for (std::size_t i = 0; i < betSizeToggleBtns.size(); ++i) {
        const int32_t amount = betSizeToggleBtns[i].amount;
        const bool tooLarge = minBuyInAmountForSpin > 0 && static_cast<float>(amount) >= minBuyInAmountForSpin;
        const int index = static_cast<int>(i);
        // A bet equal to the balance is allowed, one equal to the limit is not. With 500 in cash
        // and a limit of 550, bets of 100 and 500 are enabled and 1000 is not; with a limit of
        // 500, the 500 goes too.
        if (money < amount || tooLarge) {
            SetToggleBtnWithoutNotify(ToggleBtnType::BetSize, index, false);
            EnableToggleBtn(ToggleBtnType::BetSize, index, false);
        } else {
            EnableToggleBtn(ToggleBtnType::BetSize, index, true);
            anyEnabled = true;
        }
    }
    return anyEnabled;
}

void SpinToGetInPanelController::updateConditionOfBetSize()
{
    const int64_t money = cash();
    if (money <= 0) {
        EnableBtnWithType(BtnType::Spin, false);
        for (std::size_t i = 0; i < betSizeToggleBtns.size(); ++i) {
            EnableToggleBtn(ToggleBtnType::BetSize, static_cast<int>(i), false);
        }
    } else {
        const bool anyEnabled = enableAffordableBetSizes(money);
        // Read after the affordable sizes are worked out, as that step switches off a choice that
        // is no longer possible. If nothing is left on, the first enabled option is taken.
        const bool anyOn = std::any_of(betSizeToggleBtns.begin(), betSizeToggleBtns.end(),
            [](const ToggleOptionArray& option) { return option.isOn; });
        // Only a bet the player can pay is chosen; with none the machine cannot spin.
        if (!anyOn && anyEnabled) {
            for (std::size_t i = 0; i < betSizeToggleBtns.size(); ++i) {
                if (betSizeToggleBtns[i].isEnabled) {
                    SetToggleBtn(ToggleBtnType::BetSize, static_cast<int>(i), true);
                    break;
                }
            }
        }
        // A balance answer can arrive during a spin, and it must not enable the spin button then.
        EnableBtnWithType(BtnType::Spin, anyEnabled && currentState_ != State::Playing);
    }
    UpdateView();
    checkAutoSpinBtn();
}

void SpinToGetInPanelController::updateBetSize()
{
    const int64_t money = cash();
    if (money <= 0) {
        EnableBtnWithType(BtnType::Spin, false);
        for (ToggleOptionArray& option : betSizeToggleBtns) {
            option.isOn = false;
            showLabels(option);
        }
        // The local variable hides the method of the same name, hence the explicit this.
        setText(maximunRiskValue, this->money(0));
        checkAutoSpinBtn();
        return;
    }
    const bool anyEnabled = enableAffordableBetSizes(money);
    if (money < currentBetSizeAmount_) {
        bool found = false;
        // The search runs from the end of the list, so with sizes in rising order it finds the
        // largest below the balance. With 300 in cash, a bet of 500 and sizes 100, 200 and 500,
        // the bet becomes 200.
        for (int i = static_cast<int>(betSizeToggleBtns.size()) - 1; i >= 0; --i) {
            if (betSizeToggleBtns[static_cast<std::size_t>(i)].amount < money) {
                SetToggleBtn(ToggleBtnType::BetSize, i, true);
                currentBetSizeAmount_ = betSizeToggleBtns[static_cast<std::size_t>(i)].amount;
                EnableBtnWithType(BtnType::Spin, true);
                found = true;
                break;
            }
        }
        if (!found) {
            // The chosen bet is more than the player has: it cannot be spun.
            EnableBtnWithType(BtnType::Spin, false);
        }
    } else {
        EnableBtnWithType(BtnType::Spin, anyEnabled);
    }
    checkAutoSpinBtn();
}

// A number of spins is offered if the balance covers all of them at the current bet. With 500 in
// cash and a bet of 100, 5 spins are allowed and 10 are not. If the chosen number is no longer
// covered, the last option still enabled takes its place.
void SpinToGetInPanelController::checkAutoSpinBtn()
{
    const int64_t money = cash();
    // Held in 64 bits so that multiplying by the number of spins below does not overflow. Without
    // a valid choice the bet counts as zero.
    const int64_t bet = currentBetSizeIndex_ >= 0 && currentBetSizeIndex_ < static_cast<int>(betSizeToggleBtns.size())
        ? betSizeToggleBtns[static_cast<std::size_t>(currentBetSizeIndex_)].amount
        : 0;
    for (std::size_t i = 0; i < autoSpinToggleBtns.size(); ++i) {
        const int index = static_cast<int>(i);
        EnableToggleBtn(ToggleBtnType::AutoSpin, index, true);
        if (money < bet * autoSpinToggleBtns[i].amount) {
            EnableToggleBtn(ToggleBtnType::AutoSpin, index, false);
        }
    }
    if (currentAutoSpinIndex_ >= 0 && currentAutoSpinIndex_ < static_cast<int>(autoSpinToggleBtns.size())
        && !autoSpinToggleBtns[static_cast<std::size_t>(currentAutoSpinIndex_)].isEnabled) {
        for (int i = static_cast<int>(autoSpinToggleBtns.size()) - 1; i >= 0; --i) {
            if (autoSpinToggleBtns[static_cast<std::size_t>(i)].isEnabled) {
                SetToggleBtn(ToggleBtnType::AutoSpin, i, true);
                break;
            }
        }
    }
}

std::string SpinToGetInPanelController::money(int64_t cents) const
{
    return Format::KeyPadCommmaFormat(Format::CentFixFormat(cents, false), true, -1, false);
}

void SpinToGetInPanelController::UpdateView()
{
    if (isNextPhaseAutoSpin) {
        // The most the round can cost: a bet of 200 cents over 10 spins shows 2000 cents. The cast
        // comes before the multiplication to keep it in 64 bits.
        setText(maximunRiskValue, money(static_cast<int64_t>(currentBetSizeAmount_) * currentAutoSpinNum_));
        if (currentViewMode == ViewMode::SpinView) {
            // The counter shows the spins still to start, so it disappears during the last one,
            // when the count is 0.
            const bool counting = currentAutoSpinNum_ > 1 && autoSpinPlayingCnt > 0;
            setShown(autoSpinNumber, counting);
            setText(autoSpinNumberText, std::to_string(autoSpinPlayingCnt));
        }
    } else {
        setText(maximunRiskValue, money(currentBetSizeAmount_));
    }
    setText(betSizeValue, money(currentBetSizeAmount_));
    setText(autoSpinSpentValue, money(autoSpinSpent));
}

void SpinToGetInPanelController::haltAutoSpinPlaying()
{
    isAutoPlayMode = false;
    isRunningAutoPlay = false;
    // Going back to the first option updates currentAutoSpinNum_, which is copied into autoSpinCnt
    // just below, so this order matters.
    SetToggleBtn(ToggleBtnType::AutoSpin, 0, true);
    autoSpinSpent = 0;
    autoSpinCnt = currentAutoSpinNum_;
    UpdateView();
}

// ---- Services ----

engine::Promise<Json> SpinToGetInPanelController::restCash() const
{
    if (services.cashBalance) {
        return services.cashBalance();
    }
    // A missing service gives a rejected promise, so callers take the same path as for a failed
    // request and need no check of their own.
    engine::Promise<Json> none;
    none.reject(engine::Error("state", "no balance service"));
    return none;
}

void SpinToGetInPanelController::errorBox(const std::string& code) const
{
    if (services.errorBox) {
        services.errorBox(code);
    }
}

void SpinToGetInPanelController::notEnoughCashBox() const
{
    if (services.oneButtonBox) {
        services.oneButtonBox(LanguageText::commonMessage("WL-not-enough-error"));
    }
}

// ---- Texts and sounds ----

void SpinToGetInPanelController::SetLocalizableString()
{
    const auto view1 = [](std::string_view section, std::string_view key, std::string fallback) {
        // Texts not found in the language data fall back to the English given by the caller.
        return LanguageText::findWebsiteView1(section, key).value_or(std::move(fallback));
    };
    setText(HeaderTitleLabel, upper(view1("table-options_new", "spin-to-get-in", "Spin to get in")));
    setText(betSizeLabel, upper(view1("auto-spin", "bet-size", "Bet size")) + ":");
    setText(autoSpinSpentLabel, upper(view1("auto-spin", "auto-spin-spent", "Auto-spin spent")) + ":");
    setText(threeOfAKindWinLabel, upper("Three of a kind wins"));
}

void SpinToGetInPanelController::playSound(int32_t sound) const
{
    // Sounds follow the player's setting and are skipped while the sound library does not exist.
    if (isSoundOn && lib_sound::sound != nullptr) {
        lib_sound::sound->playSoundForLobby(sound);
    }
}

void SpinToGetInPanelController::stopSound(int32_t sound) const
{
    if (isSoundOn && lib_sound::sound != nullptr) {
        lib_sound::sound->stopSound(sound);
    }
}
