// The table controller of popups shown at a table.
#pragma once

#include "core/inc_mode.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Stateless: every operation takes the table slot and reaches the slot's view through Tessary.
class CtrUiPopup : public engine::Component {
public:
    static CtrUiPopup* ctrUiPopup;

    // Closes the message box of the slot's table, when the slot has a view.
    void OnStopBeforePopUp(int32_t slot);

    // The key-value keys of the bomb-pot notice's don't-show choice: at a seat's join, and at a
    // fast-fold table's first bomb-pot information.
    static constexpr std::string_view kBombPotDontShow = "bomb_pot_dont_show";
    static constexpr std::string_view kBombPotDontShowFleetor = "bomb_pot_dont_show_fleetor";
    static constexpr int32_t kBombPotNoticeSeconds = 20;

    // Shows the bomb-pot notice with its don't-show-again box unless the player asked not to see
    // it again (then the follow-up runs at once). Pressing the button stores the box's state under
    // the key and runs the follow-up; a notice that times out stores nothing and runs nothing.
    void showBombPotNoticePopup(int32_t slot, std::string_view dontShowKey, std::function<void()> onAfterAckOrSkipped);
    // The key-value key of the view-players confirmation's check box.
    static constexpr std::string_view kViewPlayersDontShow = "view_players_dont_show";
    // Asks before a rail-table ticket is used to see the players, unless the player asked not to
    // be asked again. The check box's state is stored whichever button is pressed.
    void confirmPopUpForViewPlayers(int32_t slot);
    // The notice's text for the slot's table.
    std::string bombPotNoticeText(int32_t slot) const;

    // The common-message keys of the reshuffle notice (its "%1" and "%2" mark the link words)
    // and of its check box.
    static constexpr std::string_view kReshuffleNotice = "GC-reshuffle-notice";
    static constexpr std::string_view kDontShowAgain = "GT-jackpot-rejoin-check";
    // The reshuffle notice before a seat's join, with its don't-show-again box; closing it reports
    // the box's state.
    void showReshuffleNotice(int32_t slot, std::function<void(bool isChecked)> onClosed);
    // The error box of a server code, the password box of a protected table (continue with the
    // typed password, or cancel) and the hiding of its incorrect-password line.
    void showErrorBox(int32_t slot, const std::string& code);
    // A one-button message box of the slot's table with that text and kind.
    void showMessageBox(int32_t slot, const std::string& text, inc_mode::PopupKind type);
    void showPrivatePassword(
        int32_t slot, std::function<void(const std::string& password)> onContinue, std::function<void()> onCancel);
    void hideIncorrectPassword(int32_t slot);
    bool isMessageBoxOpened(int32_t slot) const;

protected:
    void awake() override;
};
