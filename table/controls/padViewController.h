// The action pad of one table view: the operations the table scene and the game-server session
// use of it.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class AOFLButton;
class BookView;
class FtwView;

namespace engine {
class Node;
class Toggle;
} // namespace engine

// The pad's parts are children of its node (PadViewBuilder): the sit-out book "BookView", the
// between-hands buttons below "SitButtons" (one child per code: "Rebuy-In", "ImBack", "ReJoin"),
// the custom wait-for-big-blind box "CustomButtons/WaitForBB", the hand-strength labels
// "HandStrengthText" and "LowHandStrengthText", the jackpot skin's chips-or-big-blinds toggle
// "WhirloToggle", the all-in-or-fold box "AOFLButtons" and the for-the-win view "FtwView".
// FIXME: the game buttons, the bet slider, the pre-action boxes and the show-card row are not
// built yet; their operations are logged.
class padViewController : public engine::Component {
public:
    static constexpr int32_t kActionMode = 1;
    static constexpr int32_t kOptionMode = 2;
    static constexpr std::string_view kSitButtons = "SitButtons";
    static constexpr std::string_view kWaitForBB = "CustomButtons/WaitForBB";
    static constexpr std::string_view kCustomButtons = "CustomButtons";
    static constexpr std::string_view kHandStrengthText = "HandStrengthText";
    static constexpr std::string_view kLowHandStrengthText = "LowHandStrengthText";
    static constexpr std::string_view kWhirloToggle = "WhirloToggle";
    static constexpr std::string_view kAOFLButtons = "AOFLButtons";
    // The mystery-bounty box: the bounty pool, and a tap opens the prize list.
    static constexpr std::string_view kMysteryBountyBox = "MysteryBountyBox";
    static constexpr std::string_view kMysteryBountyBoxGlow = "MysteryBountyBox/Glow";

    int32_t channel = -1;

    int32_t getId() const;
    void onChannel(int32_t slot);

    // 1 shows the bet slider, 2 hides it; nothing on fixed-limit tables.
    void UpdateOptionMode(int32_t mode);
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
    // Unticks the pre-action boxes.
    void setAllPButtonsUnChecked();

    // The custom wait-for-big-blind box (never at seven-card tables): shown and ticked as the
    // table model's `isWaitFor` says, or only shown or hidden.
    void setCustomPreActionForWaitForBB();
    void showCustomPreActionForWaitForBB(bool isShow);

    // The between-hands and special buttons ("ReJoin", "ImBack", "Rebuy-In", "AddOn", "Skip",
    // "DoubleRebuy-In", "LeaveTournament"): raises the group with the button of that name and
    // hides the book, keeping the countdown in seconds (-1 for none). Buttons raised before stay
    // up. A name without a button of its own in the pad is only kept as shown.
    void setSButtons(const std::string& btnType, int32_t opt_time);
    // The amount in cents shown on a special button.
    void updateShowBtnAmount(const std::string& name, int64_t amount);
    bool isHiddenShowBtn(const std::string& name) const;
    // The sit button that joins the waiting list shows.
    bool isShowJoinWaitingListButton() const { return !isHiddenShowBtn("WaitList"); }
    // The book's panel is open over the pad; the book of this pad stays in it and opens no panel.
    bool isBookShowing() const { return false; }
    // Hides the "Rebuy-In" button; the flag is not used.
    void hideRebuyBtn(bool flag = false);
    // Hides one between-hands button by name ("Rebuy-In", "AddOn", ...), which then is no longer
    // kept as shown.
    void setHiddenSButton(const std::string& name);
    // Lowers every between-hands button and the group.
    void startDownSButtons();
    // Lowers the game buttons, the pre-action buttons and the book panel.
    void startDownGButtons();
    void startDownPButtons();
    void startDownBookButton();

    // The all-in-or-fold box: raised in a mode (nothing while the player sits out), lowered (and
    // unticked with `isReset`), a press, and the layout for the table kind.
    void startUpAOFLButtons(int32_t actionMode);
    void startDownAOFLButtons(bool isReset);
    void AOFLBtnClicked(int32_t buttonMode, int32_t actionMode, bool isChecked);
    void updateAOFButton();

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
    // FIXME: the bet slider is not built yet, so it never covers the seats below it.
    bool isSliderShown() const { return false; }
    // The countdown a shown special button was given, or none while it is hidden.
    std::optional<int32_t> shownTimeout(const std::string& name) const;
    // The amount set on a special button; 0 when none was.
    int64_t shownAmount(const std::string& name) const;

protected:
    void awake() override;

private:
    void onSButtonPressed(const std::string& btnType);
    // The chips-or-big-blinds toggle changed by the player: this table first, then the
    // preference document, its save and, once saved, every table.
    void onWhirloToggleChanged(bool isShowChipsBB);
    void setStrengthLabel(std::string_view path, const std::string& text);

    int32_t m_optionMode = kActionMode;
    bool m_isSyncingWhirlo = false;
    std::map<std::string, int32_t> m_shownButtons;
    std::map<std::string, int64_t> m_amounts;
};
