// The action pad of one table view: the operations the table scene and the game-server session
// use of it.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AOFLButton;
class BookView;
class FtwView;
class GameButton;
class PlayItSafeView;
class PreCheckButton;
class ShowCardButton;
class sliderController;

class gameModel;

namespace engine {
enum class ShortcutKey;
class Json;
class Node;
class Toggle;
} // namespace engine

// The pad's parts are children of its node (PadViewBuilder): the sit-out book "BookView", the
// between-hands buttons below "SitButtons" (one child per code: "Rebuy-In", "ImBack", "ReJoin"),
// the custom wait-for-big-blind box "CustomButtons/WaitForBB", the hand-strength labels
// "HandStrengthText" and "LowHandStrengthText", the jackpot skin's chips-or-big-blinds toggle
// "WhirloToggle", the all-in-or-fold box "AOFLButtons" and the for-the-win view "FtwView".
// The game buttons lie below "GameButtons", one child per action code ("Fold", "FoldAndStay",
// "Check", "Call", "Bet", "RaiseTo", "AllIn", "PostBlind", "PostDead", "BringIn", "SitOut",
// "WaitForBigBlind", "Discard"), with the jackpot skin's raise row "GameButtons/WhirloButtons"
// ("MinRaise", "ThreeQuartersRaise", "PotRaise", "AllInRaise"); the bet slider is "Slider".
// The pre-action boxes lie below "PreActionButtons" (PadViewBuilder): the normal row "Fold",
// "CheckFold", "Call", "Check", "Raise", "Bet", the jackpot skin's row "FoldWhirlo",
// "CheckFoldWhirlo", "CallWhirlo", "CheckWhirlo", "AllinWhirlo" (each may be absent) and the
// fast-fold game button "FoldNow".
// FIXME: the show-card row is not built yet; its operations are logged.
class padViewController : public engine::Component {
public:
    static constexpr int32_t kActionMode = 1;
    static constexpr int32_t kOptionMode = 2;
    static constexpr std::string_view kGameButtons = "GameButtons";
    static constexpr std::string_view BTN_ACTION_FOLD_STAY = "GameButtons/FoldAndStay";
    static constexpr std::string_view BTN_ACTION_FOLD = "GameButtons/Fold";
    static constexpr std::string_view BTN_ACTION_CALL = "GameButtons/Call";
    static constexpr std::string_view BTN_ACTION_SIT_OUT = "GameButtons/SitOut";
    static constexpr std::string_view BTN_ACTION_RAISE = "GameButtons/RaiseTo";
    static constexpr std::string_view BTN_ACTION_BET = "GameButtons/Bet";
    static constexpr std::string_view BTN_ACTION_POSTBLIND = "GameButtons/PostBlind";
    static constexpr std::string_view BTN_ACTION_POSTDEAD = "GameButtons/PostDead";
    static constexpr std::string_view BTN_ACTION_CHECK = "GameButtons/Check";
    static constexpr std::string_view BTN_ACTION_ALLIN = "GameButtons/AllIn";
    static constexpr std::string_view BTN_ACTION_WAIT_FOR_BBLIND = "GameButtons/WaitForBigBlind";
    static constexpr std::string_view BTN_ACTION_BRINGIN = "GameButtons/BringIn";
    static constexpr std::string_view BTN_ACTION_MIN_RAISE = "GameButtons/WhirloButtons/MinRaise";
    static constexpr std::string_view BTN_ACTION_THREE_QUARTERS_RAISE = "GameButtons/WhirloButtons/ThreeQuartersRaise";
    static constexpr std::string_view BTN_ACTION_POT_RAISE = "GameButtons/WhirloButtons/PotRaise";
    static constexpr std::string_view BTN_ACTION_ALL_IN_RAISE = "GameButtons/WhirloButtons/AllInRaise";
    static constexpr std::string_view kDiscard = "GameButtons/Discard";
    // The 16 game buttons in their order of declaration.
    static constexpr std::array<std::string_view, 16> kActionButtons{BTN_ACTION_FOLD_STAY, BTN_ACTION_FOLD,
        BTN_ACTION_CALL, BTN_ACTION_SIT_OUT, BTN_ACTION_RAISE, BTN_ACTION_BET, BTN_ACTION_POSTBLIND,
        BTN_ACTION_POSTDEAD, BTN_ACTION_CHECK, BTN_ACTION_ALLIN, BTN_ACTION_WAIT_FOR_BBLIND, BTN_ACTION_BRINGIN,
        BTN_ACTION_MIN_RAISE, BTN_ACTION_THREE_QUARTERS_RAISE, BTN_ACTION_POT_RAISE, BTN_ACTION_ALL_IN_RAISE};

    bool isAvailableSplashPot = false;
    int64_t callValue = 0;
    int64_t tmpPotValue = 0;
    int64_t _whirloValue = 0;
    int64_t _whirloMinValue = 0;
    int64_t _whirloMaxValue = 0;
    std::string _whirloType;
    static constexpr std::string_view kSitButtons = "SitButtons";
    static constexpr std::string_view kWaitForBB = "CustomButtons/WaitForBB";
    static constexpr std::string_view kCustomButtons = "CustomButtons";
    static constexpr std::string_view kHandStrengthText = "HandStrengthText";
    static constexpr std::string_view kLowHandStrengthText = "LowHandStrengthText";
    static constexpr std::string_view kWhirloToggle = "WhirloToggle";
    static constexpr std::string_view kAOFLButtons = "AOFLButtons";
    static constexpr std::string_view kShowCardButtons = "ShowCardButtons";
    static constexpr std::string_view kFtwSettingBtn = "FtwSettingBtn";
    static constexpr std::string_view kPreActionButtons = "PreActionButtons";
    static constexpr std::string_view PREACTION_FOLD = "PreActionButtons/Fold";
    static constexpr std::string_view PREACTION_CHECKFOLD = "PreActionButtons/CheckFold";
    static constexpr std::string_view PREACTION_CALL = "PreActionButtons/Call";
    static constexpr std::string_view PREACTION_CHECK = "PreActionButtons/Check";
    static constexpr std::string_view PREACTION_RAISE = "PreActionButtons/Raise";
    static constexpr std::string_view PREACTION_BET = "PreActionButtons/Bet";
    static constexpr std::string_view PREACTION_FOLD_WHIRLO = "PreActionButtons/FoldWhirlo";
    static constexpr std::string_view PREACTION_CHECKFOLD_WHIRLO = "PreActionButtons/CheckFoldWhirlo";
    static constexpr std::string_view PREACTION_CALL_WHIRLO = "PreActionButtons/CallWhirlo";
    static constexpr std::string_view PREACTION_CHECK_WHIRLO = "PreActionButtons/CheckWhirlo";
    static constexpr std::string_view PREACTION_ALLIN_WHIRLO = "PreActionButtons/AllinWhirlo";
    static constexpr std::string_view BTN_FOLD_NOW = "PreActionButtons/FoldNow";
    static constexpr std::array<std::string_view, 6> kNormalPreActions{
        PREACTION_FOLD, PREACTION_CHECKFOLD, PREACTION_CALL, PREACTION_CHECK, PREACTION_RAISE, PREACTION_BET};
    static constexpr std::array<std::string_view, 5> kWhirloPreActions{PREACTION_FOLD_WHIRLO,
        PREACTION_CHECKFOLD_WHIRLO, PREACTION_CALL_WHIRLO, PREACTION_CHECK_WHIRLO, PREACTION_ALLIN_WHIRLO};
    // The bits of a pre-actions entry's actions.
    static constexpr int32_t kBitFold = 1;
    static constexpr int32_t kBitCheck = 2;
    static constexpr int32_t kBitBet = 4;
    static constexpr int32_t kBitCall = 8;
    static constexpr int32_t kBitRaise = 16;
    static constexpr int32_t kBitCallAny = 32;
    static constexpr int32_t kBitRaiseAny = 64;
    // The sprites of the all-in-or-fold box's backing image.
    enum class AOFLBOX_TYPE : int32_t { Box = 0, Box_Small = 1 };
    // The mystery-bounty box: the bounty pool, and a tap opens the prize list.
    static constexpr std::string_view kMysteryBountyBox = "MysteryBountyBox";
    static constexpr std::string_view kMysteryBountyBoxGlow = "MysteryBountyBox/Glow";

    int32_t channel = -1;
    // The all-in-or-fold choice of this turn was acted on.
    bool wasPerformedAOFL = false;

    int32_t getId() const;
    void onChannel(int32_t slot);

    // 1 shows the bet slider, 2 hides it; nothing on fixed-limit tables.
    void UpdateOptionMode(int32_t mode);

    // The game buttons for a request of the game server: answered at once by a ticked
    // wait-for-big-blind box or pre-action, or one button per offered action with its amount and
    // the slider. An action that cannot be set up is skipped and the others are still shown; the
    // failures come back (what went wrong with each) for the caller to report.
    std::vector<std::string> setGButtons(const engine::Json& actions, const engine::Json& attributes,
        const engine::Json& customBetSizes, int32_t raiseCount);
    void setGButton(const std::string& flag, int64_t chip, int64_t min, int64_t max, const engine::Json& attributes);
    // The amount is all the player has: the chips behind, plus those bet this round for every
    // flag but "Call".
    bool isAllin(int64_t chip, const std::string& flag) const;
    void setButtonToAllin(const std::string& flag, int64_t chip);
    void setButtonToAllinForWhirlo(const std::string& flag, int64_t chip);
    // The jackpot skin's key pad for the raise row's own amount.
    void OnKeyPadBtnClicked();
    void setSlider(const std::string& flag, int64_t min, int64_t max, const engine::Json& attributes);
    void setRaiseButtons(const std::string& flag, int64_t min, int64_t max, const engine::Json& attributes);
    // The slider's value on the "Bet" or "RaiseTo" button.
    void setPotAmount(int64_t chip, const std::string& flag);
    // Answers the request as the button of that flag would.
    void sendMessageToGButton(const std::string& flag, int64_t chip);
    bool getCheckedWaitForBB() const;
    void startUpGButtons();
    bool getHiddenGameButton() const;
    GameButton* gameButton(std::string_view path) const;
    sliderController* sliderLayer() const;
    // The keyboard's shortcuts on the shown table: fold, check or call, bet or raise, all-in,
    // and confirming the slider's amount.
    enum class Shortcut { Fold, CheckOrCall, BetOrRaise, AllIn, Confirm };
    bool pressShortcut(Shortcut shortcut);
    // The keyboard of the desktop window on the shown table: F1 to F4, Enter, the arrows and page
    // keys on the slider, and digits typed into its key pad.
    void onShortcutKey(engine::ShortcutKey key);
    void onTypedWithoutFocus(const std::string& typed);
    void stopTimersAndAnimations();
    // The containers of the game buttons and of the jackpot raise row, shown again when the
    // restyled key pad is cancelled; null while the pad's view has none.
    engine::Node* gameButtons() const;
    engine::Node* whirloButtons() const;
    // Hides the pad's switch between the action pad and the sit-out view, for a watched table.
    void inActivePadActionBtnForObserver();

    // The parts.
    BookView* bookView() const;
    FtwView* ftwLayer() const;
    engine::Toggle* whirloToggle() const;
    // Key 0 the cash-out button, 1 the fold button, 2 the all-in button.
    std::map<int32_t, AOFLButton*> AOFLBtns() const;

    // The book's boxes.
    void SetAllBButtonsDisabled(bool isDisabled);
    void setAllBButtonsUnChecked();
    // Unticks the six normal pre-action boxes and every jackpot-skin box there is.
    void setAllPButtonsUnChecked();
    void preActionBtnClearChecked() { setAllPButtonsUnChecked(); }

    // The pre-action boxes. A list of entries (each a list of actions) raises the group with the
    // box of every entry; an empty list changes nothing.
    void setPButtons(const engine::Json& preActions);
    void setPButton(const engine::Json& entry);
    // The bits of an entry and its amount (set by the last action that sets one). An action with
    // a broken amount is skipped and logged.
    static int32_t preActionBits(const engine::Json& entry, int64_t& amount);
    // Raises the group with every box hidden (nothing while the player sits out).
    void startUpPButtons();
    // Lowers the group; `startDownPButtons` leaves it for a seated player out of the hand.
    void startDownPButtonsForced();
    // The ticked box: "Bet", "Raise", "Call", "Check", "CheckFold", "Fold", or empty.
    std::string getCheckedPreActionButton() const;
    // Answers one action of a request with the ticked box; true when an answer was sent. A bet
    // or raise sends its amount within that action's own minimum and maximum.
    bool performPreAction_(const engine::Json& action, const std::string& checkedPreAction);
    PreCheckButton* preCheckButton(std::string_view path) const;
    bool isPreActionShown(std::string_view path) const { return isShownButton(path); }

    // The custom wait-for-big-blind box (never at seven-card tables): shown and ticked as the
    // table model's `isWaitFor` says, or only shown or hidden.
    void setCustomPreActionForWaitForBB();
    void showCustomPreActionForWaitForBB(bool isShow);

    // The between-hands group: one game button per show code below "SitButtons" ("Rebuy-In",
    // "DoubleRebuy-In", "AddOn", "Skip", "LeaveTournament", "ImBack", "ReJoin", "Unregister",
    // "NewHand", "LeaveWaitList", "WaitList", "ReEnter"). Raising a code raises the group (over
    // the game buttons), clears the button's amount text, shows it and hides the book; buttons
    // raised before stay up. The countdown in seconds (-1 for none) is kept but runs nothing.
    void setSButtons(const std::string& btnType, int32_t opt_time);
    // The same for several codes, keeping their amount texts and the book.
    void setSButtons(const std::vector<std::string>& btnTypes, int32_t opt_time);
    // The amount in cents shown on a between-hands button.
    void updateShowBtnAmount(const std::string& btnType, int64_t amount);
    // True when the pad has no button of that code or it is not visible.
    bool isHiddenShowBtn(const std::string& btnType) const;
    // The "WaitList" or the "LeaveWaitList" button shows.
    bool isShowJoinWaitingListButton() const;
    // The survivor-satellite "Discard" button shows.
    bool isShowSurvivorSatsBtns() const;
    // The book's panel is open over the pad; the book of this pad stays in it and opens no panel.
    bool isBookShowing() const { return false; }
    // Hides the "Rebuy-In" button, or shows it again with false.
    void hideRebuyBtn(bool opt_isHide = true);
    // Hides one between-hands button by code, or shows it with false.
    void setHiddenSButton(const std::string& btnType, bool hidden = true);
    // Hides every between-hands button, then the group.
    void startDownSButtons();
    // Hides every between-hands button and leaves the group.
    void hideShowBtnsAll();
    // The show-card row from the player's own hole cards (an empty list builds nothing): in
    // Hold'em one button per card and one for both, in the other games one plain button.
    void SetShowCardButton(const engine::Json& cards, const std::vector<std::string>& myCard);
    // A "ShowCards" action: the show-card row from the own seat's cards; a failure is logged and
    // leaves the other buttons of the request.
    void SetGButtonForShowCards(const std::string& flag, const engine::Json& cards);
    // The row "ShowCardButtons" and its buttons by key ("0" both cards, "1" the second, "2" the
    // first or, outside Hold'em, all).
    engine::Node* showCardButtons() const;
    ShowCardButton* showCardBtn(std::string_view key) const;
    // The left offset of the show-card row in design pixels: the layout's until a jackpot-layout
    // table moves it.
    float showCardRowLeft() const { return m_showCardRowLeft; }
    static constexpr float kShowCardRowLeftHoldem = 210;
    static constexpr float kShowCardRowLeftOthers = 700;
    // The play-it-safe panel "PlayItSafeView".
    PlayItSafeView* playItSafeLayer() const;
    // Shows the for-the-win switch "FtwSettingBtn" and sets the view up for the satellite's
    // prize.
    void enableAtmBtnForFleetorSatellite(const std::string& ticketName, int64_t winningTicketChips, int32_t ticketNumWon);
    // The switch opens or closes the for-the-win view; its faces "On" and "Off" follow.
    void OnClickFtwSettingBtn();
    // Lowers the game buttons, the pre-action buttons and the book panel.
    void startDownGButtons();
    void startDownPButtons();
    // After the bets are gathered: the game and pre-action buttons go down.
    void initButton();
    void startDownBookButton();

    // The all-in-or-fold box: raised in a mode (nothing while the player sits out), lowered (and
    // unticked with `isReset`), a press, and the layout for the table kind.
    void startUpAOFLButtons(int32_t actionMode);
    void startDownAOFLButtons(bool isReset);
    void AOFLBtnClicked(int32_t buttonMode, int32_t actionMode, bool isChecked);
    void updateAOFButton();
    // Prepares the box for a request, or acts on it with the choice ticked in advance; then
    // answers "AOFLButton action was performed", else an empty text. The mode is not used.
    std::string setAOFLButtons(const engine::Json& actions, int32_t actionMode);
    // The mode of the first ticked button, -1 when none is.
    int32_t getCheckedAOFLButton() const;
    // Acts on one action of a request with the ticked choice; true when it did.
    bool performAOFLButton_(const engine::Json& action, int32_t checkedAOFLButton);
    // Gives every button the mode without showing anything.
    void setActionMode(int32_t actionMode);
    void setPerformedStatusFORAOFL(bool isPerformed) { wasPerformedAOFL = isPerformed; }
    bool getPerformedStatusFORAOFL() const { return wasPerformedAOFL; }
    bool WasPerformedAOFL() const { return wasPerformedAOFL; }
    void WasPerformedAOFL(bool isPerformed) { wasPerformedAOFL = isPerformed; }
    // The sprite name of the box's backing image for a box type.
    std::string GetAOFLBoxSprite(int32_t boxType) const;

    // The hand-strength labels: an empty text hides a label; a text shows only as the
    // preference "show-hand-hints" allows and never in a hand dealt twice.
    void setHandStrengthText(const std::string& text);
    void setLowHandStrengthText(const std::string& text);
    void setLowHandStrengthTextClear();

    // Re-renders the buttons' amounts and the slider in the table's display (money or big
    // blinds).
    void setAllAmountWithShowChipsModel();
    // Sets the chips-or-big-blinds toggle from the table model without reacting to it.
    void syncWhirloToggleFromModel();

    // The mystery-bounty box button (`mysteryBountyBoxBtn`): shown or hidden, its pool text,
    // and its glow after the announcement's coin has flown into it.
    engine::Node* mysteryBountyBoxBtn() const;
    void showMysteryBountyBox(bool isShown);
    void setMysteryBountyBoxText(const std::string& displayBounty);
    void runMysteryBoxGlowAni();
    void stopMysteryBoxGlowAni();
    bool isMysteryBoxGlowing() const;

    // The mode last set; 1 until one is.
    int32_t optionMode() const { return m_optionMode; }
    bool isSliderShown() const;
    // The countdown a shown special button was given, or none while it is hidden.
    std::optional<int32_t> shownTimeout(const std::string& name) const;
    // The amount set on a special button; 0 when none was.
    int64_t shownAmount(const std::string& name) const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    gameModel* model() const;
    // A fold, check or check/fold box of the layout in use: the jackpot skin's variant where the
    // table uses that skin and the variant exists, else the normal box; the other may be hidden.
    // The jackpot skin's ticked all-in box answers a request that offers all the player has.
    bool answerWithJackpotAllIn(const engine::Json& actions);
    PreCheckButton* layoutBox(std::string_view normal, std::string_view whirlo, bool isHidingOther);
    // Sends an action of the request at once, without a pre-action mark.
    void send(const std::string& flag, int64_t chip);
    void showButton(std::string_view path, bool isShown);
    // The sit-out book lies where the game buttons stand: it goes while they are up.
    void makeWayForGameButtons();
    // The bet or raise of a jackpot-skin table: its row of preset raises.
    void setWhirloBetButtons(const std::string& flag, int64_t chip, int64_t min, int64_t max, const engine::Json& attributes);
    // A raise-row button that offers nothing.
    void disablePreset(std::string_view path);
    bool isShownButton(std::string_view path) const;
    // The chips-or-big-blinds toggle changed by the player: this table first, then the
    // preference document, its save and, once saved, every table.
    void onWhirloToggleChanged(bool isShowChipsBB);
    void setStrengthLabel(std::string_view path, const std::string& text);

    void setShowCardRowLeft(float left);
    // Hides the show-card row, and each of its buttons too with `isEachButton`.
    void hideShowCardRow(bool isEachButton);
    // The show-card row, the play-it-safe countdown and the for-the-win tooltip stop with the
    // table.
    void stopShowTimersAndAnimations();
    static constexpr float kShowCardRowDesignCentre = 455;
    static constexpr float kDesignPixelsPerUnit = 136;

    int32_t m_optionMode = kActionMode;
    float m_showCardRowLeft = kShowCardRowDesignCentre;
    // The book gave the game buttons its place while they are up.
    bool m_isBookMadeWay = false;
    std::size_t m_shortcutConnection = 0;
    std::size_t m_typedConnection = 0;
    bool m_isSyncingWhirlo = false;
    std::map<std::string, int32_t> m_shownButtons;
    std::map<std::string, int64_t> m_amounts;
};
