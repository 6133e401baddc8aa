// The one-time-password box: six-digit entry, verification, a new code on request, the error
// line and the two codes that end the attempt.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class Text;
} // namespace engine

// One box per common UI root; the login opens the lobby's. The player types into a hidden input
// whose characters the six digit boxes mirror; six digits submit the code. The login's four
// values stay in memory only while the box is open.
class CommonUiOTPPopup : public engine::Component {
public:
    // The box created last (the lobby's, outside the table scene).
    static CommonUiOTPPopup* popup;

    static constexpr int kDigitCount = 6;
    static constexpr int kVerifyingFrameCount = 12;
    static constexpr double kVerifyingFrameSeconds = 0.08;
    // How long the line that confirms a new code stays.
    static constexpr double kResendConfirmationSeconds = 5.0;
    static constexpr std::string_view kDimColor = "#000000C8";
    // The back-end's answers that end the attempt.
    static constexpr std::string_view kTooManyTriesStatus = "465";
    static constexpr std::string_view kTooManyResendsStatus = "464";

    // The hidden input's last text.
    std::string prevOTPInput;
    // The skin colours were applied.
    bool isUpdated = false;
    // The "id" and "iv" of the back-end's one-time-password request, the login credential and
    // the typed login identifier.
    std::string idForOTP;
    std::string ivForOTP;
    std::string auth;
    std::string id;
    // The sprites of the verifying animation, in order.
    std::array<std::string, kVerifyingFrameCount> verifyingFrames;

    void bindDataForPost(const std::string& idForOTP, const std::string& ivForOTP, const std::string& auth,
        const std::string& id);
    // Colours and texts, the dim, the box, and the focus on the hidden input.
    void showOTPPopup();
    // Empties the digits and the four stored values, hides the dim, the spinner, the error line
    // and the box, and stops the verifying animation.
    void closeOTPPopup();
    // Selects the hidden input with its caret at index + 1.
    void focusOnInputValueContainer(int index);
    // Mirrors the hidden input into the digit boxes; six characters submit.
    void onInputValueChanged();
    // Posts the six digits with the stored login values.
    void onInputsFulfilled();
    // Asks the back-end for a new code with the stored credential.
    void onResendCodeClicked();
    void toggleValidating(bool isVerifying);
    void UpdateSkinColor();
    void SetLocalizableString();

    bool isShown() const;
    bool isVerifyingAnimationRunning() const { return m_isAnimating; }

    // The parts of the box; null when the root was built without them.
    engine::Node* OTPPopupObj() const;
    engine::Image* bg() const;
    engine::Button* closeBtn() const;
    engine::Node* mainBody() const;
    engine::Node* resendRequested() const;
    engine::Node* wrongCode() const;
    engine::Node* verifyingContainer() const;
    engine::InputField* inputValueContainer() const;
    engine::Image* verifyingFrameImage() const;
    engine::Text* title() const;
    engine::Text* inputContainerLabel() const;
    engine::Text* resendCodeText() const;
    engine::Text* inputFields(int index) const;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine awaitVerification(engine::Promise<engine::Json> check);
    engine::Routine awaitNewCode(engine::Promise<engine::Json> resend);
    engine::Routine verifyingAnimation();
    void stopVerifyingAnimation();
    void showError();
    void showDim();
    void setPartActive(engine::Node* part, bool active);
    template <class T>
    T* part(std::string_view path) const;

    engine::RoutineHandle m_verifying;
    bool m_isAnimating = false;
};
