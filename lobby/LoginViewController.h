// The login view: the form's translated texts for the one skin that has them, and the
// end-of-life notice with its way to the new application.
#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Node;
class Text;
} // namespace engine

// On the login view; its references are set when the lobby canvas is built.
class LoginViewController : public engine::Component {
public:
    engine::Text* labelWelcome = nullptr;
    engine::Text* labelGetInTheAction = nullptr;
    engine::Text* placeHolderYourEmail = nullptr;
    engine::Text* placeHolderYourPassword = nullptr;
    engine::Text* labelLogin = nullptr;
    engine::Text* labelDontHaveAnAccuount = nullptr;
    engine::Text* labelSignMeUp = nullptr;
    engine::Text* labelForgotPassword = nullptr;
    engine::Text* labelRememberMe = nullptr;
    engine::Node* endOfLifeNoticeBox = nullptr;
    engine::Node* endOfLifeNoticeBoxAppContainer = nullptr;
    engine::Node* endOfLifeNoticeBoxPWAContainer = nullptr;
    // The translated texts have been applied.
    bool isMLApplied = false;

    // The first call applies the translated texts (only the skin "Oskavel" has them); later calls
    // do nothing.
    void SetLocalizableString();
    // The application variant hides the form's texts but the welcome title; the web-application
    // variant hides the welcome title too.
    void hideLoginPanelElementsForAPP();
    void showEndOfLifeNoticeElementsForAPP();
    void hideLoginPanelElementsForPWA();
    void showEndOfLifeNoticeElementsForPWA();
    // The notice's button: the new application's address in the system browser.
    void onClickContinueWithNewApp();

protected:
    void start() override;

private:
    void hideFormTexts();
    bool m_hasApplied = false;
};
