// The action pad of one table view: the operations the table scene and the game-server session
// use of it.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Node;
}

// FIXME: the pad's buttons, slider and pre-actions are not built yet. The mode set is kept, and
// the special buttons ("AddOn", "Skip", "Rebuy-In", "DoubleRebuy-In", "LeaveTournament",
// "ImBack") are kept as shown or hidden with their countdown and amount, so the pad can answer
// which of them shows; the other operations are logged.
class padViewController : public engine::Component {
public:
    static constexpr int32_t kActionMode = 1;
    static constexpr int32_t kOptionMode = 2;

    // 1 shows the bet slider, 2 hides it; nothing on fixed-limit tables.
    void UpdateOptionMode(int32_t mode);
    void stopTimersAndAnimations();
    // The containers of the game buttons and of the jackpot raise row, shown again when the
    // restyled key pad is cancelled; null while the pad's view has none.
    engine::Node* gameButtons() const;
    engine::Node* whirloButtons() const;
    // Hides the pad's switch between the action pad and the sit-out view, for a watched table.
    void inActivePadActionBtnForObserver();
    // Shows a special button with its countdown in seconds (-1 for none).
    void setSButtons(const std::string& name, int32_t timeout);
    // The amount in cents shown on a special button.
    void updateShowBtnAmount(const std::string& name, int64_t amount);
    bool isHiddenShowBtn(const std::string& name) const;
    // The sit button that joins the waiting list shows.
    bool isShowJoinWaitingListButton() const { return !isHiddenShowBtn("WaitList"); }
    // The sit-out book is open over the pad; this pad has no book yet.
    bool isBookShowing() const { return false; }
    // Hides the "Rebuy-In" button; the flag is not used.
    void hideRebuyBtn(bool flag = false);
    // Hides every special button.
    void startDownSButtons();
    // Shows the wait-for-big-blind pre-action, ticked as the table's model says.
    void setCustomPreActionForWaitForBB();

    // The mode last set; 1 until one is.
    int32_t optionMode() const { return m_optionMode; }
    // The countdown a shown special button was given, or none while it is hidden.
    std::optional<int32_t> shownTimeout(const std::string& name) const;
    // The amount set on a special button; 0 when none was.
    int64_t shownAmount(const std::string& name) const;

private:
    int32_t m_optionMode = kActionMode;
    std::map<std::string, int32_t> m_shownButtons;
    std::map<std::string, int64_t> m_amounts;
};
