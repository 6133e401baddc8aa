// The login form's logic.
#include "lobby/LoginButton.h"

#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyGate.h"
#include "lobby/RememberedLogin.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SecureStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiOTPPopup.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/Login.h"

#include <random>

namespace {

// Runs the login form, from filling in a remembered login to handing a successful answer to Login.
// A tap sends the typed pair to the connector page for hashing; the hash arrives in a callback,
// which stores the login by the remember-me choice and starts the account login as a routine. That
// routine ends with the one-time-password box, the error box or Login::continueAccountLogin.
// Widget pointers may be null and are tested before use, so a form built without some part still
// works.
RememberedLogin rememberedLogin(engine::Engine& engine)
{
    return RememberedLogin(engine.services().keyValueStore(), engine.services().secureStore());
}

void setShown(engine::Node* part, bool shown)
{
    if (part != nullptr) {
        part->setActive(shown);
    }
}

} // namespace

// Looks on the form's own node, as both components sit on the lobby root. The result can be null,
// which login() treats like closed logins.
LobbyController* LoginButton::lobbyRoot() const
{
    return node()->getComponent<LobbyController>();
}

void LoginButton::start()
{
    applyLayout();
    if (isRememberPassword != nullptr) {
        // The listener holds a weak reference, so a change that arrives after the form is gone
        // does nothing.
        isRememberPassword->onValueChanged.connect([self = weakRef(this)](bool isOn) {
            if (LoginButton* form = self.get()) {
                form->isRememberPasswordChanged(isOn);
            }
        });
    }
    loadRememberedLogin();
    pickBackground();
    setLangLoginPopup();
}

void LoginButton::applyLayout()
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    if (middleLoginInput == nullptr || screen.width <= 0) {
        return;
    }
    const double ratio = static_cast<double>(screen.height) / screen.width;
    // Height over width, with 1.5 itself left out: 1920 by 1080 gives 1.78 and is scaled, while
    // 2400 by 1080 gives 2.22 and keeps full size. The width test above also prevents a division
    // by zero.
    if (ratio > 1.5 && ratio <= 1.8) {
        middleLoginInput->transform().scale = {kTallInputScale, kTallInputScale};
    }
}

void LoginButton::loadRememberedLogin()
{
    RememberedLogin store = rememberedLogin(engine());
    const RememberedLogin::Stored stored = store.read();
    // With no choice stored yet, "off" is written as an explicit choice, and the toggle and inputs
    // stay as they were built.
    if (!stored.hasChoice) {
        store.storeChoice(false);
        return;
    }
    if (isRememberPassword != nullptr) {
        isRememberPassword->setIsOn(stored.remember);
    }
    // Without a stored identifier the inputs are left alone, even if a choice was stored. An
    // identifier without a password empties the password input.
    if (!stored.id) {
        return;
    }
    if (inputId != nullptr) {
        inputId->setText(*stored.id);
    }
    if (inputPassword != nullptr) {
        inputPassword->setText(stored.password.value_or(""));
    }
}

void LoginButton::pickBackground()
{
    if (backGroundImage == nullptr || sprites.empty()) {
        return;
    }
    // Seeded once and shared by later forms. The distribution includes both ends, hence size() -
    // 1, which would wrap around for an empty list if the test above did not return first.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sprites.size() - 1);
    backGroundImage->setSprite(sprites[pick(generator)]);
}

void LoginButton::setLangLoginPopup()
{
    if (loginIdPlaceHolder == nullptr) {
        return;
    }
    const Global* state = Global::global;
    // The site's setting is asked before the skin, so a site with username logins shows that text
    // under any skin. A missing setting or missing Global counts as an email login.
    if (state != nullptr && state->websiteConfig.has("isEmailLogin")
        && LobbyGate::readsFalse(state->websiteConfig["isEmailLogin"])) {
        loginIdPlaceHolder->setText("Your username");
        return;
    }
    const bool isOskavel = state != nullptr && state->skinInfo.has("name")
        && Format::ToString(state->skinInfo["name"]) == "Oskavel";
    // That skin's translated placeholder comes from the login view's texts.
    if (!isOskavel) {
        loginIdPlaceHolder->setText("Your email");
    }
}

void LoginButton::isRememberPasswordChanged(bool isOn)
{
    rememberedLogin(engine()).storeChoice(isOn);
}

void LoginButton::OnClickShowPassword()
{
    showPassword = !showPassword;
    // The two images are always opposites: hidePasswordImage shows while the password is readable,
    // showPasswordImage while it is masked.
    setShown(showPasswordImage, !showPassword);
    setShown(hidePasswordImage, showPassword);
    if (inputPassword != nullptr) {
        inputPassword->setContentType(showPassword ? engine::ContentType::Standard : engine::ContentType::Password);
        engine::UiBuilder::refreshInput(inputPassword);
    }
}

void LoginButton::OnClickLogIn()
{
    // Taken as typed; empty values go on to the back-end, which refuses them.
    const std::string id = inputId != nullptr ? inputId->text() : std::string();
    const std::string password = inputPassword != nullptr ? inputPassword->text() : std::string();
    SocketController* bridge = SocketController::socketManager;
    if (bridge == nullptr) {
        engine::log::warn("login: no connector page to hash the credentials");
        return;
    }
    // The answer comes through a callback, so the typed pair is captured by value: what gets
    // stored and sent is what was hashed, even if the inputs change meanwhile. The form may be
    // gone by then, hence the weak reference.
    bridge->getHashingAuth(id, password, [self = weakRef(this), id, password](const std::string& auth) {
        LoginButton* form = self.get();
        if (form == nullptr || auth == "failure") {
            engine::log::info("login: the credentials could not be hashed; nothing was sent");
            return;
        }
        // The toggle is read when the hash arrives, not at the tap. The login is stored before the
        // back-end has answered, so storing does not depend on whether it is accepted.
        const bool remember = form->isRememberPassword != nullptr && form->isRememberPassword->isOn();
        rememberedLogin(form->engine()).storeLogin(remember, id, password);
        form->login(auth, id);
    });
}

void LoginButton::login(const std::string& auth, const std::string& id)
{
    const LobbyController* lobby = lobbyRoot();
    if (lobby == nullptr || lobby->isLoginEndOfLife()) {
        // Logins have moved to the new application: the form only shows the notice.
        engine::log::info("login: logins are closed in this application");
        return;
    }
    if (restAccount::raccount == nullptr) {
        engine::log::error("login: no account client for the login");
        return;
    }
    startRoutine(accountLogin(auth, id));
}

// Takes its strings by value because the routine outlives the call that starts it; references to
// the callback's strings could dangle after the first co_await.
engine::Routine LoginButton::accountLogin(std::string auth, std::string id)
{
    // The one-time-password answer and a failure switch it off; the front-end login takes it
    // over on success.
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
    const engine::Settled<engine::Json> answer = co_await restAccount::raccount->LoginForAgentServer(auth, id);
    if (!answer) {
        // A login that got no HTTP answer (status 0) is shown as the lost connection it is.
        std::string code = answer.error().message;
        if (code == "0") {
            code = "503";
        }
        co_await showLoginFailure(std::move(code));
        co_return;
    }
    const engine::Json& result = *answer;
    // An answer with both "id" and "iv" asks for a one-time password and is not yet a login. Both
    // values go to the box with the hash and identifier, so that it can continue from there, and
    // they are bound before the box shows.
    if (result.has("id") && result.has("iv")) {
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        if (CommonUiOTPPopup* box = CommonUiOTPPopup::popup) {
            box->bindDataForPost(Format::ToString(result["id"]), Format::ToString(result["iv"]), auth, id);
            box->showOTPPopup();
        } else {
            engine::log::error("login: no one-time-password box to continue the login");
        }
        co_return;
    }
    Login::continueAccountLogin(result, id);
}

// Picks between two messages by asking the status first. The spinner goes off before that request,
// so it does not turn while the status is awaited.
engine::Routine LoginButton::showLoginFailure(std::string errorCode)
{
    engine::log::info("login: the account login failed (" + errorCode + ")");
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
    // The status request always resolves, with the back-end up when it cannot tell.
    bool isUp = true;
    if (RestConfiguration* configuration = RestConfiguration::restConfiguration) {
        const engine::Settled<engine::Json> status = co_await configuration->getStatusConfig();
        // Just an answer whose "isDownTime" reads "false" counts as up; a failed request, a
        // missing key or another value counts as down. Without a RestConfiguration isUp stays true
        // and the login error shows.
        isUp = status && status->has("isDownTime") && Format::ToString((*status)["isDownTime"]) == "false";
    }
    // Fetched after the co_await, since a pointer taken before it could be stale by now.
    CommonUiPopup* box = CommonUiPopup::popup;
    if (box == nullptr) {
        co_return;
    }
    // The box's button only closes it.
    if (isUp) {
        box->onErrorPopupRequest(errorCode, [] {}, true);
    } else {
        box->onErrorPopupRequest("downTime", [] {}, false);
    }
}

void LoginButton::hideLoginButtonElements()
{
    setShown(loginButton != nullptr ? loginButton->node() : nullptr, false);
    setShown(inputId != nullptr ? inputId->node() : nullptr, false);
    setShown(inputPassword != nullptr ? inputPassword->node() : nullptr, false);
    setShown(isRememberPassword != nullptr ? isRememberPassword->node() : nullptr, false);
}

// A missing toggle counts as "off", so both inputs are emptied then too.
void LoginButton::clearInputsUnlessRemembered()
{
    if (isRememberPassword != nullptr && isRememberPassword->isOn()) {
        return;
    }
    if (inputId != nullptr) {
        inputId->setText("");
    }
    if (inputPassword != nullptr) {
        inputPassword->setText("");
    }
}
