// The lobby's sheet for registering to jackpot sit-and-go games: balances, the price of the
// chosen entries, the registered and playing counts, and 1 to 4 entries.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Vec2.h"
#include "popups/PopupComponent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class JackpotsController;

// The jackpot list works out how the entries would be paid and opens the sheet with the result;
// each change of the number of entries asks the list again, and Register hands control back to
// the list, which registers.
class CommonUiJackpotRegisterPopup : public PopupComponent {
public:
    static CommonUiJackpotRegisterPopup* jackpotRegisterPopup;

    using CallbackOpenJackpotRegisterPopup = std::function<void(const engine::Json&)>;

    static constexpr int32_t MAX_ENTRY_NUMBER = 4;
    static constexpr std::string_view kDimColor = "#ffffff64";
    static constexpr std::string_view kLayerName = "JackpotRegisterPopup";

    bool isUpdated = false;
    engine::Vec2 openedPosition;
    engine::Vec2 closedPosition;
    bool isMoving = false;
    bool isOpened = false;
    std::string ticketDisplayName;
    std::string txtToRegi;
    std::string availableTicketCnt;
    std::string cashGameBalanceText;
    std::string cashGameBucksText;
    // {"cashAmount", "tdAmount"} in cents when one entry is paid partly in each, else empty.
    engine::Json combinedJoinAmount;
    int32_t cashEntryJoinCnt = 0;
    int32_t tdEntryJoinCnt = 0;
    int32_t ttEntryJoinCnt = 0;
    // The chosen number of entries, "1" to "4".
    std::string gameEntryOption = "1";
    int32_t registeredCnt = 0;
    int32_t runningCnt = 0;
    engine::Json selectedBuyInItem;
    CallbackOpenJackpotRegisterPopup jackpotRegisterPopupCallback;

    static void buildPanel(engine::Node* root);

    void showJackpotRegiPopup(const engine::Json& registerPayload, CallbackOpenJackpotRegisterPopup callback);
    void onClickRegisterBtn();
    // "minus" or "plus".
    void onClickEntryBtn(std::string_view action);
    void onCloseRegisterPopup();
    // A tap on the layer beside the sheet.
    void OnPointerClick();

    void UpdateView(bool haveToRecalculate);
    void updateLabel();
    void updateTransform();
    void SetLocalizableString();
    // The price: "<tickets> + <tournament dollars> + <cash>", each part only when it pays.
    std::string _makeBuyInTextToRegi(const engine::Json& buyInItem, int32_t cash, int32_t td, int32_t tt) const;
    void ClearJackpotRegisterPopup();
    void UpdateSkinColor();

    engine::Node* jackpotRegisterPopupPanel() const;
    engine::Node* registerPopupBg() const;
    engine::Text* titleText() const;
    engine::Text* realMoneyValue() const;
    engine::Text* tournamentBucksValue() const;
    engine::Text* tournamentTicketsValue() const;
    engine::Text* registeredLabel() const;
    engine::Text* playingLabel() const;
    engine::Text* tableEntryValue() const;
    engine::Node* amountValueTransform() const;
    engine::Node* amountValueWithTTTransform() const;
    engine::Node* ttValueTransform() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // Only a sliding sheet has work in every frame.
    bool updateNeedsFrames() const override { return isMoving; }

private:
    JackpotsController* jackpots() const;
    void applyPayment(const engine::Json& payment);
};
