// The bubble notice of a table view: the server's system-wide messages, with their links.
#pragma once

#include "popups/PopupComponent.h"

#include <cstdint>
#include <string>
#include <string_view>

// A notice may link a web page, which opens in the system browser (http and https only), or a
// tournament ("GOTOLOBBY/ G=<game number> P=<play type>"), which leaves the table scene for that
// tournament's lobby page.
class CommonUiBubblePopup : public PopupComponent {
public:
    static CommonUiBubblePopup* bubblePopup;

    // Seconds left; 0 for a notice without time limit.
    double alertTime = 0;
    std::string alertMsg;

    static void buildPanel(engine::Node* root);

    // Shows `msg` for `time` seconds (0: until replaced), or hides the notice.
    void SetAlertMsg(bool isOn, const std::string& msg, int32_t time, const std::string& mlKey);
    void ClosePopup();
    // Stops the time; the notice stays.
    void stopTimersAndAnimations();
    static std::string ReplaceFirst(const std::string& text, std::string_view search, std::string_view replace);

    // Span markup to links: a tag naming a "playType" links its tournament, any other tag the
    // first web address in it. Each tag and its "</span>" are paired in order of appearance.
    static std::string MigrateMsg(const std::string& text);

    // A tapped link: a web address opens in the browser, a tournament link opens its lobby page.
    void OnPointerClick(const std::string& linkId);

    engine::Node* bubblePopupPanel() const;
    engine::Text* popupText() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // Only a shown bubble counts down.
    bool updateNeedsFrames() const override { return alertTime > 0; }

private:
    void openTournamentLobby(std::string_view linkId);
};
