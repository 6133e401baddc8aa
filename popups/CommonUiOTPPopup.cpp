// The one-time-password box.
#include "popups/CommonUiOTPPopup.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "popups/PopupComponent.h"
#include "server/restAccount.h"
#include "session/Login.h"

#include <cstdio>

CommonUiOTPPopup* CommonUiOTPPopup::popup = nullptr;

namespace {

namespace layout = commonui_layout;

constexpr std::string_view kResendConfirmationKey = "otpResendConfirmation";
// The message box kinds of the two endings: 99 only closes, 2 logs out to the login view.
constexpr inc_mode::PopupKind kCloseOnlyBox = inc_mode::ONE_BUTTON_DEFAULT;
constexpr inc_mode::PopupKind kLogOutBox = inc_mode::ONE_LOGOUT;

const engine::Color kRestingOutline = engine::Color::kBlack;
constexpr engine::Vec2 kRestingOutlineDistance{2, -2};
const engine::Color kFocusOutline = engine::Color::fromBytes(0x0e, 0x90, 0xff);
constexpr engine::Vec2 kFocusOutlineDistance{4, -4};

std::string digitPath(int index)
{
    return std::string(layout::kOTPDigitBoxPrefix) + std::to_string(index) + "/" + std::string(layout::kOTPDigitText);
}

std::string commonText(std::string_view key)
{
    return LanguageText::findCommonMessage(key).value_or(std::string(key));
}

void setOutline(engine::Text* digit, engine::Color color, engine::Vec2 distance)
{
    if (digit == nullptr) {
        return;
    }
    if (auto* outline = digit->node()->getComponent<engine::Outline>()) {
        outline->setEffectColor(color);
        outline->setEffectDistance(distance);
    }
}

} // namespace

void CommonUiOTPPopup::awake()
{
    keepInstanceIn(popup);
    for (int frame = 0; frame < kVerifyingFrameCount; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, "otp_verifying_%02d", frame);
        verifyingFrames[static_cast<std::size_t>(frame)] = name;
    }
    // The controls hold the box weakly: a tap may come after the root went away.
    auto self = weakRef(this);
    if (engine::InputField* input = inputValueContainer()) {
        input->onValueChanged.connect([self](const std::string&) {
            if (CommonUiOTPPopup* box = self.get()) {
                box->onInputValueChanged();
            }
        });
    }
    if (engine::Button* close = closeBtn()) {
        close->onClick.connect([self] {
            if (CommonUiOTPPopup* box = self.get()) {
                box->closeOTPPopup();
            }
        });
    }
    if (engine::Text* resend = resendCodeText()) {
        if (auto* button = resend->node()->getComponent<engine::Button>()) {
            button->onClick.connect([self] {
                if (CommonUiOTPPopup* box = self.get()) {
                    box->onResendCodeClicked();
                }
            });
        }
    }
    UpdateSkinColor();
    SetLocalizableString();
}

void CommonUiOTPPopup::onDisable()
{
    stopVerifyingAnimation();
}

void CommonUiOTPPopup::onDestroy()
{
    stopVerifyingAnimation();
}

void CommonUiOTPPopup::bindDataForPost(
    const std::string& idForOTPValue, const std::string& ivForOTPValue, const std::string& authValue,
    const std::string& idValue)
{
    idForOTP = idForOTPValue;
    ivForOTP = ivForOTPValue;
    auth = authValue;
    id = idValue;
}

void CommonUiOTPPopup::showOTPPopup()
{
    UpdateSkinColor();
    SetLocalizableString();
    showDim();
    setPartActive(OTPPopupObj(), true);
    focusOnInputValueContainer(0);
}

void CommonUiOTPPopup::closeOTPPopup()
{
    for (int index = 0; index < kDigitCount; ++index) {
        if (engine::Text* digit = inputFields(index)) {
            digit->setText("");
        }
    }
    // The hidden input is emptied too, so a box reopened for a new login starts clean.
    if (engine::InputField* input = inputValueContainer()) {
        input->setTextWithoutNotify("");
    }
    prevOTPInput.clear();
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
        loading->spinOff();
    }
    stopVerifyingAnimation();
    auth.clear();
    id.clear();
    idForOTP.clear();
    ivForOTP.clear();
    setPartActive(wrongCode(), false);
    setPartActive(OTPPopupObj(), false);
}

void CommonUiOTPPopup::focusOnInputValueContainer(int index)
{
    engine::InputField* input = inputValueContainer();
    if (input == nullptr) {
        return;
    }
    input->node()->setActive(true);
    input->select();
    input->setCaretPosition(index + 1);
}

void CommonUiOTPPopup::onInputValueChanged()
{
    engine::InputField* input = inputValueContainer();
    if (input == nullptr) {
        return;
    }
    const std::string text = input->text();
    for (int index = 0; index < kDigitCount; ++index) {
        engine::Text* digit = inputFields(index);
        if (digit == nullptr) {
            continue;
        }
        digit->setText(static_cast<std::size_t>(index) < text.size() ? text.substr(index, 1) : std::string());
        setOutline(digit, kRestingOutline, kRestingOutlineDistance);
    }
    const int caret = input->caretPosition();
    if (caret >= 0 && caret < kDigitCount) {
        setOutline(inputFields(caret), kFocusOutline, kFocusOutlineDistance);
    }
    prevOTPInput = text;
    if (text.size() == static_cast<std::size_t>(kDigitCount)) {
        onInputsFulfilled();
    }
}

void CommonUiOTPPopup::onInputsFulfilled()
{
    engine::Json details = engine::Json::object();
    details.set("idForOTP", idForOTP);
    details.set("ivForOTP", ivForOTP);
    details.set("idFromLogin", id);
    details.set("auth", auth);
    toggleValidating(true);
    std::string code;
    for (int index = 0; index < kDigitCount; ++index) {
        if (engine::Text* digit = inputFields(index)) {
            code += digit->text();
            digit->setText("");
        }
    }
    const engine::Promise<engine::Json> check = restAccount::raccount != nullptr
        ? restAccount::raccount->postVerifyOTP(code, details)
        : engine::Promise<engine::Json>::rejected(engine::Error("http", "503"));
    startRoutine(awaitVerification(check));
}

engine::Routine CommonUiOTPPopup::awaitVerification(engine::Promise<engine::Json> check)
{
    const engine::Settled<engine::Json> answer = co_await check;
    if (!answer) {
        showError();
        toggleValidating(false);
        showDim();
        if (answer.error().message == kTooManyTriesStatus) {
            closeOTPPopup();
            if (CommonUiPopup::popup != nullptr) {
                CommonUiPopup::popup->openPopUpWithOneButton(commonText("WL-login465-OTP-error"), kCloseOnlyBox);
            }
        }
        co_return;
    }
    // Only an answer that says the code is valid and hands out a session token goes on; any
    // other answer is a failed check.
    bool isValid = false;
    try {
        isValid = answer->has("isValid") && Format::ToBool((*answer)["isValid"]);
    } catch (const FormatError&) {
        isValid = false;
    }
    toggleValidating(false);
    if (!isValid || !answer->has("sessionToken")) {
        showError();
        showDim();
        co_return;
    }
    const std::string loginId = id;
    closeOTPPopup();
    Login::continueAccountLogin(*answer, loginId);
}

void CommonUiOTPPopup::onResendCodeClicked()
{
    if (restAccount::raccount == nullptr) {
        engine::log::error("popups: no account client to ask for a new code");
        return;
    }
    startRoutine(awaitNewCode(restAccount::raccount->LoginForAgentServer(auth, id)));
}

engine::Routine CommonUiOTPPopup::awaitNewCode(engine::Promise<engine::Json> resend)
{
    const engine::Settled<engine::Json> answer = co_await resend;
    if (!answer) {
        if (answer.error().message == kTooManyResendsStatus) {
            closeOTPPopup();
            if (CommonUiPopup::popup != nullptr) {
                CommonUiPopup::popup->openPopUpWithOneButton(commonText("WL-login429-OTP-error"), kLogOutBox);
            }
        }
        co_return;
    }
    setPartActive(resendRequested(), true);
    setPartActive(wrongCode(), false);
    // A second request restarts the time the line stays.
    invoke(std::string(kResendConfirmationKey), kResendConfirmationSeconds,
        [this] { setPartActive(resendRequested(), false); });
}

void CommonUiOTPPopup::toggleValidating(bool isVerifying)
{
    setPartActive(mainBody(), !isVerifying);
    setPartActive(verifyingContainer(), isVerifying);
    if (isVerifying) {
        stopVerifyingAnimation();
        m_isAnimating = true;
        m_verifying = startRoutine(verifyingAnimation());
        return;
    }
    stopVerifyingAnimation();
    if (engine::InputField* input = inputValueContainer()) {
        input->setText("");
    }
    focusOnInputValueContainer(0);
}

engine::Routine CommonUiOTPPopup::verifyingAnimation()
{
    for (int frame = 0; m_isAnimating; frame = (frame + 1) % kVerifyingFrameCount) {
        co_await engine::WaitSeconds(kVerifyingFrameSeconds);
        if (!m_isAnimating) {
            co_return;
        }
        if (engine::Image* image = verifyingFrameImage()) {
            image->setSprite(verifyingFrames[static_cast<std::size_t>(frame)]);
        }
    }
}

void CommonUiOTPPopup::stopVerifyingAnimation()
{
    m_isAnimating = false;
    m_verifying.stop();
}

void CommonUiOTPPopup::showError()
{
    setPartActive(wrongCode(), true);
}

void CommonUiOTPPopup::showDim()
{
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true, kDimColor);
    }
}

void CommonUiOTPPopup::UpdateSkinColor()
{
    const Global* state = Global::global;
    if (isUpdated || state == nullptr || state->colorConfig.isEmpty()) {
        return;
    }
    const engine::Json colours = state->colorConfig["commonUiOTPPopup"];
    const auto colourOf = [&colours](std::string_view key, std::string_view fallback) {
        return PopupComponent::skinColor(colours, key, fallback);
    };
    if (engine::Image* background = bg()) {
        background->setColor(colourOf("bg", "#ffffff"));
    }
    if (engine::Button* close = closeBtn()) {
        if (auto* image = close->node()->getComponent<engine::Image>()) {
            image->setColor(colourOf("btnClose", "#000000"));
        }
    }
    isUpdated = true;
}

void CommonUiOTPPopup::SetLocalizableString()
{
    const Global* state = Global::global;
    if (state == nullptr || state->langDesktopWebsiteView2.isEmpty()) {
        return;
    }
    const auto apply = [](engine::Text* label, std::string_view key, bool upperCase) {
        const std::optional<std::string> text = LanguageText::findWebsiteView2("login", key);
        if (label != nullptr && text) {
            label->setText(upperCase ? Format::ToUpperAscii(*text) : *text);
        }
    };
    apply(title(), "otp-box-title", true);
    apply(inputContainerLabel(), "enter-otp-code", false);
    apply(resendCodeText(), "otp-resend-code", false);
    apply(part<engine::Text>(layout::kOTPWrongCode), "otp-failed", false);
    apply(part<engine::Text>(layout::kOTPResendRequested), "otp-new-code-requested", false);
}

bool CommonUiOTPPopup::isShown() const
{
    const engine::Node* box = OTPPopupObj();
    return box != nullptr && box->activeSelf();
}

void CommonUiOTPPopup::setPartActive(engine::Node* partNode, bool active)
{
    if (partNode != nullptr) {
        partNode->setActive(active);
    }
}

template <class T>
T* CommonUiOTPPopup::part(std::string_view path) const
{
    engine::Node* found = node() != nullptr ? node()->find(path, engine::Lookup::IncludeInactive) : nullptr;
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

engine::Node* CommonUiOTPPopup::OTPPopupObj() const
{
    return node() != nullptr ? node()->find(layout::kOTPPopupObj, engine::Lookup::IncludeInactive) : nullptr;
}

engine::Image* CommonUiOTPPopup::bg() const
{
    return part<engine::Image>(layout::kOTPBg);
}

engine::Button* CommonUiOTPPopup::closeBtn() const
{
    return part<engine::Button>(layout::kOTPCloseBtn);
}

engine::Node* CommonUiOTPPopup::mainBody() const
{
    return node() != nullptr ? node()->find(layout::kOTPMainBody, engine::Lookup::IncludeInactive) : nullptr;
}

engine::Node* CommonUiOTPPopup::resendRequested() const
{
    return node() != nullptr ? node()->find(layout::kOTPResendRequested, engine::Lookup::IncludeInactive) : nullptr;
}

engine::Node* CommonUiOTPPopup::wrongCode() const
{
    return node() != nullptr ? node()->find(layout::kOTPWrongCode, engine::Lookup::IncludeInactive) : nullptr;
}

engine::Node* CommonUiOTPPopup::verifyingContainer() const
{
    return node() != nullptr ? node()->find(layout::kOTPVerifyingContainer, engine::Lookup::IncludeInactive) : nullptr;
}

engine::InputField* CommonUiOTPPopup::inputValueContainer() const
{
    return part<engine::InputField>(layout::kOTPInputValueContainer);
}

engine::Image* CommonUiOTPPopup::verifyingFrameImage() const
{
    return part<engine::Image>(layout::kOTPVerifyingFrameImage);
}

engine::Text* CommonUiOTPPopup::title() const
{
    return part<engine::Text>(layout::kOTPTitle);
}

engine::Text* CommonUiOTPPopup::inputContainerLabel() const
{
    return part<engine::Text>(layout::kOTPInputContainerLabel);
}

engine::Text* CommonUiOTPPopup::resendCodeText() const
{
    return part<engine::Text>(layout::kOTPResendCodeText);
}

engine::Text* CommonUiOTPPopup::inputFields(int index) const
{
    return index >= 0 && index < kDigitCount ? part<engine::Text>(digitPath(index)) : nullptr;
}
