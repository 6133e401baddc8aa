// The play-again offer of a table whose tournament has ended: join the same tournament again.
#pragma once

#include "popups/PopupComponent.h"

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

class tournamentModel;

namespace engine {
class Toggle;
}

// Yes sends the acceptance with the currency of a new entry, No or the end of the countdown the
// refusal, and the close button leaves the table without an answer. The keep-watching check box
// is read by the handler of the server's answer.
class CommonUiOpenSimilarPopup : public PopupComponent {
public:
    static CommonUiOpenSimilarPopup* popup;

    static constexpr std::string_view kDimColor = "#000000C8";

    bool isOpened = false;
    // Seconds left of the countdown.
    int32_t openTime = -1;
    // The offer's time stamp, from the table's tournament model.
    int64_t timestamp = 0;

    static void buildPanel(engine::Node* root);

    // Opens the offer for the table whose view holds the popup.
    void openPopup();
    void closePopup();
    void OnClickYesButton();
    void OnClickNoButton();
    void OnClickXBtn();
    void stopTimersAndAnimations();
    // The texts of the offer from the table's models.
    void setBuyViewReMatch();
    // The player asked to keep watching the current table.
    bool isKeepWatchingChecked() const;

    engine::Node* openSimilarPopupPanel() const;
    engine::Text* popupTitle() const;
    engine::Text* gameTitleText() const;
    engine::Text* rankText() const;
    engine::Text* questionText() const;
    engine::Text* remainTimeText() const;
    engine::Text* yesBtnText() const;
    engine::Text* noBtnText() const;
    engine::Node* checkBoxPanel() const;
    engine::Text* checkBoxText() const;
    engine::Toggle* checkBox() const;

protected:
    void awake() override;

private:
    void countdownTick();
    void stopCountdown();
    // The amount a new entry in that currency costs, as the question shows it; empty for a free
    // roll, the buy-in and fee without a currency.
    static std::string entryAmountText(const engine::Json& currency, const tournamentModel& tournament, bool isReal);
};
