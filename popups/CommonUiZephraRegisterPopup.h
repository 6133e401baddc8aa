// The lobby's registration sheet for scheduled tournaments, sit-and-go and jackpot games, and
// its re-enter offer.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Vec2.h"
#include "popups/PopupComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Dropdown;
class Node;
} // namespace engine

// Where the sheet was opened from: the tournament list or one tournament's page.
enum class TournamentRegisterPopupType : int32_t { Lobby = 0, BigLobby = 1 };

// The caller works out how an entry would be paid and hands the sheet a register payload; the
// sheet slides up with the game's title, the entries, the amount to pay, the balances and the
// player's tournaments, with a choice of staking tickets when the player has some, or shows the
// centred re-enter panel for a tournament the player may re-enter. The answer goes back to the
// caller through the callback; the sheet sends nothing itself.
//
// Each opening shows its own payload only: a key the payload leaves out takes its default, never
// the value of an earlier opening.
class CommonUiZephraRegisterPopup : public PopupComponent {
public:
    static CommonUiZephraRegisterPopup* zephraRegisterPopup;

    using CallbackZephraRegisterPopup = std::function<void(const engine::Json& answer)>;

    static constexpr std::string_view kSheetDimColor = "#ffffff64";
    static constexpr std::string_view kReEnterDimColor = "#000000C8";

    bool isUpdated = false;
    engine::Vec2 openedPosition;
    engine::Vec2 closedPosition;
    bool isMoving = false;
    bool isOpened_ = false;
    bool isRegisterBtnDisabled = false;
    bool isReEnterBtnDisabled = false;
    bool isFleetorSatellite = false;
    bool isReEnterSpinToGetinOn = false;
    bool isSuccessRegisterBySpin = false;
    std::string ticketDisplayName;
    std::string txtToRegi;
    // A note on registering with tickets; computed, not shown.
    std::string extraMemoString;
    std::string availableTicketCnt;
    std::string cashGameBalanceText;
    std::string cashGameBucksText;
    int32_t entryJoinCnt = 0;
    int32_t cashEntryJoinCnt = 0;
    int32_t tdEntryJoinCnt = 0;
    int32_t ttEntryJoinCnt = 0;
    int32_t stEntryJoinCnt = 0;
    // The staking ticket of a re-entry; -1 for none.
    int32_t sttEntrySerialNumber = -1;
    engine::Json combinedJoinAmount;
    int32_t registeredCnt = 0;
    int32_t runningCnt = 0;
    engine::Json selectedBuyInItem;
    bool isReEnterPossible = false;
    engine::Json reEnterInfo;
    engine::Json reEnterOriginInfo;
    CallbackZephraRegisterPopup zephraRegisterPopupCallback;
    TournamentRegisterPopupType popupType = TournamentRegisterPopupType::Lobby;
    // The chosen staking ticket's serial; empty for the player's own money or tickets.
    std::string selectedStakingTicketSerial;
    std::map<int32_t, engine::Json> stakingTicketDictionaryForDropdown;

    static void buildPanel(engine::Node* root);

    void showZephraRegiPopup(const engine::Json& registerPayload, CallbackZephraRegisterPopup callback);
    // Clears the sheet, slides it down and hides the dim.
    void onCloseRegisterPopup();
    void OnCloseReEnterPopup();
    void onClickRegisterBtn();
    void onClickGoToTourneyBtn();
    void OnClickGoToTourneyBtnForReEnter();
    void OnClickReEnterBtn();
    void OnClickCashierBtn();
    // A tap on the backdrop beside the sheet.
    void OnPointerClick();

    bool getZephraRegisterPopupOpened() const;
    bool getRegisterPopupOpened() const;
    bool isOpend() const { return isOpened_; }
    bool isReEnterPopup() const { return isReEnterPossible; }

    void ClearZephraRegisterPopup();
    void ClearReEnterPopup();
    static int32_t getStakingTicketCnt(const engine::Json& tickets);
    static int32_t getTicketsCountWithoutStakingTickets(const engine::Json& stakingTickets, const engine::Json& tickets);
    void setStakingTicketDropdown(const engine::Json& stakingTickets, const engine::Json& tickets);
    void setActiveStakingTicketDropdown(bool show);
    void onChangeChooseTicket(int32_t index);
    void amountValueSetter(const std::string& text);
    void UpdateSkinColor();
    void SetLocalizableString();
    void UpdateView();
    // The amount to pay for the given entries of the game row.
    std::string _makeBuyInTextToRegi(const engine::Json& buyInItem, int32_t cash, int32_t td, int32_t tt, int32_t st) const;

    engine::Node* zephraRegisterPopupPanel() const;
    engine::Node* registerPopupBg() const;
    engine::Node* reEnterPopupPanel() const;
    engine::Node* oneBtnsTransform() const;
    engine::Node* twoBtnsTransform() const;
    engine::Button* one_registerBtn() const;
    engine::Button* two_registerBtn() const;
    engine::Button* reEnterBtn() const;
    engine::Node* givupBtn() const;
    engine::Node* goToTourneyBtn() const;
    engine::Node* amountValueTransform() const;
    engine::Node* amountValueWithTTTransform() const;
    engine::Node* ttValueTransform() const;
    engine::Node* reEnterTicketDisplayTransForm() const;
    engine::Node* ticketSelectionContainer() const;
    engine::Dropdown* ticketSelectionDropdown() const;
    engine::Text* label(std::string_view name) const;
    engine::Text* reEnterLabel(std::string_view name) const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // Only a sliding sheet has work in every frame.
    bool updateNeedsFrames() const override { return isMoving; }

private:
    // The register button of the row the sheet shows for its opening place.
    engine::Button* registerButtonOfRow() const;
    void readPayload(const engine::Json& payload);
    void setReEnterTexts(const engine::Json& payload);
    void chooseExtraMemo(bool isWithoutUsableTicket);
    void answer(const engine::Json& reply);
    bool hasStakingTickets(const engine::Json& payload) const;
    bool isOnlyTicketGame() const;
};
