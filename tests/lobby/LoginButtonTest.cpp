// The login form: its layout on tall screens, the remembered login, the login sequence up to the
// account login, the show-password switch, the placeholder and the translated texts.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/LoginViewController.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiOTPPopup.h"
#include "popups/CommonUiPopup.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

namespace layout = lobby_layout;
using engine::Json;

// The login needs the connector page halfway through: the button asks the page for a hash, and the
// request to the back end follows once the page answers. The helpers play the page's part in that
// exchange.
class LoginButtonTest : public LobbyFixture {
protected:
    void enterWithPage()
    {
        enterLobby();
        connectorPage()->finishLoading();
        // Drops the scripts run while the lobby started, so that a later count of calls starts
        // from zero.
        connectorPage()->clearScripts();
    }

    // Types the pair, presses the login button and lets the page answer with the credential.
    void logIn(const std::string& id, const std::string& password, const std::string& answer)
    {
        form()->inputId->setText(id);
        form()->inputPassword->setText(password);
        ASSERT_TRUE(engine.services().events().press(form()->loginButton->node()));
        // Exactly one hashing call per press. A failed ASSERT leaves this helper but not the
        // calling test, which then goes on without an answer from the page.
        ASSERT_EQ(connectorPage()->callsOf("getHashingAuth").size(), 1u);
        // Cleared before the answer goes in, so a second logIn in the same test again finds one
        // call and not two.
        connectorPage()->clearScripts();
        connectorPage()->injectMessage("callback_getHashingAuth", {{"auth", answer}});
    }
};

TEST_F(LoginButtonTest, TheInputsShrinkOnlyOnScreensBetweenOneAndAHalfAndOnePointEightHigh)
{
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The ratios of height to width are 1.5, 1.8, 1.78 and 2.22. The lower bound is exclusive and
    // the upper one inclusive: 1.5 keeps full size while 1.8 shrinks to 0.85.
    const Case cases[] = {{1080, 1620, 1.0F}, {1080, 1944, 0.85F}, {1080, 1920, 0.85F}, {1080, 2400, 1.0F}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.height);
        device().setScreenSize({entry.width, entry.height});
        enterLobby();
        EXPECT_FLOAT_EQ(form()->middleLoginInput->transform().scale.x, entry.scale);
        EXPECT_FLOAT_EQ(form()->middleLoginInput->transform().scale.y, entry.scale);
    }
}

TEST_F(LoginButtonTest, AFirstStartWritesTheChoiceAndARememberedLoginFillsTheForm)
{
    enterLobby();
    // The choice is stored as the text "False", not left absent, after the first start.
    EXPECT_EQ(stores.settings().get("isRememberPassword"), "False");
    EXPECT_EQ(form()->inputId->text(), "");
    EXPECT_FALSE(form()->isRememberPassword->isOn());

    // The stores outlive the lobby, so entering it again reads these values. The password sits in
    // the secrets, the user name and the choice in the plain settings.
    stores.settings().set("isRememberPassword", "True");
    stores.settings().set("keyScriptId", "alice");
    stores.secrets().set("keyScriptPw", "s3cret");
    enterLobby();
    EXPECT_TRUE(form()->isRememberPassword->isOn());
    EXPECT_EQ(form()->inputId->text(), "alice");
    EXPECT_EQ(form()->inputPassword->text(), "s3cret");
    // The password shows masked.
    EXPECT_EQ(form()->inputPassword->displayText(), "******");
}

TEST_F(LoginButtonTest, AHashedLoginStoresTheRememberedPairAndForgetsItWhenRememberIsOff)
{
    enterWithPage();
    form()->isRememberPassword->setIsOn(true);
    logIn("alice", "s3cret", "YWxpY2U6ZGlnZXN0");
    EXPECT_EQ(stores.settings().get("isRememberPassword"), "True");
    EXPECT_EQ(stores.settings().get("keyScriptId"), "alice");
    EXPECT_EQ(stores.secrets().get("keyScriptPw").value_or(""), "s3cret");

    // Changing the toggle writes the choice at once and leaves the pair.
    form()->isRememberPassword->setIsOn(false);
    EXPECT_EQ(stores.settings().get("isRememberPassword"), "False");
    EXPECT_EQ(stores.settings().get("keyScriptId"), "alice");

    // The stored pair goes away at the next hashed login with the toggle off, not when the toggle
    // changes.
    logIn("alice", "s3cret", "YWxpY2U6ZGlnZXN0");
    EXPECT_FALSE(stores.settings().has("keyScriptId"));
    EXPECT_FALSE(stores.secrets().get("keyScriptPw").has_value());
}

TEST_F(LoginButtonTest, AFailedHashingStoresNothingAndSendsNothing)
{
    enterWithPage();
    form()->isRememberPassword->setIsOn(true);
    // The page reports a failed hashing through the same callback, with the text "failure" in
    // place of a credential. The pair must not be stored then, even with the toggle on.
    logIn("alice", "s3cret", "failure");
    EXPECT_FALSE(stores.settings().has("keyScriptId"));
    EXPECT_FALSE(stores.secrets().get("keyScriptPw").has_value());
    EXPECT_EQ(requestsTo("POST", "/agent/"), 0);
}

constexpr const char* kLogin = "http://127.0.0.1:18080/agent/mistvale-agent/account/login";
constexpr const char* kStatus = "http://127.0.0.1:18080/status-config/status-config.json";

TEST_F(LoginButtonTest, ASessionTokenGoesOnToTheFrontEndLoginAndAChallengeToTheOneTimePasswordBox)
{
    enterWithPage();
    // The answer has to be in place before logIn, because the page's callback sends the request at
    // once.
    http.answer("POST", kLogin, engine::FakeHttpClient::Answer::ok(R"({"sessionToken": "session-7"})"));
    logIn("alice", "s3cret", "YWxpY2U6ZGlnZXN0");
    EXPECT_TRUE(CommonUiLoading::loading->isSpinning());
    // Read before any frame runs: the login is still the latest request here, and the front-end
    // login takes that place once the answer is handled.
    const engine::HttpRequest* login = http.lastRequest();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(engine::findHeader(login->headers, "Authorization").value_or(""), "Basic YWxpY2U6ZGlnZXN0");
    runner.frames(2);
    EXPECT_EQ(state->sessionToken, "session-7");
    // The front-end login authorises the session next.
    EXPECT_EQ(engine::findHeader(http.lastRequest()->headers, "Authorization").value_or(""), "Bearer session-7");

    http.clearAnswers();
    // Status 202 with an id and an iv is the challenge. No session exists yet, so the box receives
    // both values together with the credential and user name of this attempt.
    http.answer("POST", kLogin, engine::FakeHttpClient::Answer::withStatus(202, R"({"id": "otp-id", "iv": "otp-iv"})"));
    logIn("bob", "pa55", "Ym9iOmRpZ2VzdA==");
    runner.frames(2);
    CommonUiOTPPopup* box = CommonUiOTPPopup::popup;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->idForOTP, "otp-id");
    EXPECT_EQ(box->ivForOTP, "otp-iv");
    EXPECT_EQ(box->auth, "Ym9iOmRpZ2VzdA==");
    EXPECT_EQ(box->id, "bob");
    // The spinner has to stop although the login is unfinished, since the user now has to type
    // into the box.
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
}

TEST_F(LoginButtonTest, AFailedLoginShowsItsCodeWhileTheBackEndIsUpAndTheDownTimeOtherwise)
{
    struct Case {
        engine::FakeHttpClient::Answer login;
        const char* status;
        const char* shown;
    };
    // The first two rows fail with the same 401; the isDownTime text alone decides between the
    // login's own message and the maintenance one.
    const Case cases[] = {
        {engine::FakeHttpClient::Answer::withStatus(401, "{}"), R"({"isDownTime": "false"})",
            "The user name or password is incorrect."},
        {engine::FakeHttpClient::Answer::withStatus(401, "{}"), R"({"isDownTime": "true"})",
            "The site is under maintenance. Please come back later."},
        // A login that got no answer at all reads as an interrupted connection, not as code 0.
        {engine::FakeHttpClient::Answer::unreachable(), R"({"isDownTime": "false"})", "The connection was interrupted."},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.shown);
        // Each row starts with no answers and sets its own before the lobby is entered, so nothing
        // carries over from the previous row.
        http.clearAnswers();
        http.answer("GET", std::string(kApiHost) + "/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        http.answer("POST", kLogin, entry.login);
        http.answer("GET", kStatus, engine::FakeHttpClient::Answer::ok(entry.status));
        enterWithPage();
        form()->inputId->setText("alice");
        logIn("alice", "wrong", "YWxpY2U6d3Jvbmc=");
        // Room for two answers, the failed login's and the status file's; the tests with a single
        // login answer run two frames.
        runner.frames(4);
        EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
        EXPECT_EQ(CommonUiPopup::popup->bodyText()->text(), entry.shown);
        EXPECT_TRUE(state->sessionToken.empty());
        // The inputs keep what was typed.
        EXPECT_EQ(form()->inputId->text(), "alice");
    }
}

TEST_F(LoginButtonTest, InTheEndOfLifeStateTheLoginStopsBeforeTheBackEnd)
{
    enterWithPage();
    lobby->setEndOfLifeNoticeForPWA();
    // Calls login directly with a ready credential, past the button and the hashing, so the stop
    // is shown to lie in login itself.
    form()->login("YWxpY2U6ZGlnZXN0", "alice");
    runner.frames(2);
    EXPECT_EQ(requestsTo("POST", "/agent/"), 0);
}

TEST_F(LoginButtonTest, TheShowPasswordSwitchUnmasksAndMasksAgain)
{
    enterLobby();
    form()->inputPassword->setText("s3cret");
    engine::InputField* shown = form()->inputPassword;
    // The press goes to the parent of the icon, which holds both the click and the changing
    // images.
    ASSERT_TRUE(engine.services().events().press(form()->showPasswordImage->parent()));
    EXPECT_TRUE(form()->showPassword);
    EXPECT_EQ(form()->inputPassword->contentType(), engine::ContentType::Standard);
    EXPECT_EQ(shown->displayText(), "s3cret");
    EXPECT_TRUE(form()->hidePasswordImage->activeSelf());
    EXPECT_FALSE(form()->showPasswordImage->activeSelf());

    // The same handler switches both ways, depending on the current state.
    form()->OnClickShowPassword();
    EXPECT_EQ(form()->inputPassword->contentType(), engine::ContentType::Password);
    EXPECT_EQ(shown->displayText(), "******");
    EXPECT_TRUE(form()->showPasswordImage->activeSelf());
}

TEST_F(LoginButtonTest, ThePlaceholderFollowsTheSitesLoginKindAndTheOneTranslatedSkin)
{
    // The configuration is loaded first and edited last, so the edit is not overwritten by the
    // loading. The edit is captured by value because beforeStart keeps the inner function after
    // this call has returned.
    const auto enterWith = [this](std::function<void(Global&)> edit) {
        beforeStart = [edit] {
            Global& global = *Global::global;
            global.setEnabled(false);
            global.getWebsiteConfig();
            global.getSkinInfo();
            global.getLangInfo("eng");
            edit(global);
        };
        enterLobby();
    };
    enterLobby();
    EXPECT_EQ(form()->loginIdPlaceHolder->text(), "Your email");

    // The setting is a text, so "false" is written as a string.
    enterWith([](Global& global) { global.websiteConfig.set("isEmailLogin", "false"); });
    EXPECT_EQ(form()->loginIdPlaceHolder->text(), "Your username");

    // The translated texts need both the skin's name and the language record; the placeholder then
    // comes from "enter-your-email".
    enterWith([](Global& global) {
        global.skinInfo.set("name", "Oskavel");
        global.langDesktopWebsiteView2 = Json::parse(R"({
            "login": {"password": "Mima", "login-btn": "Denglu", "forgot-btn": "Wangji", "remember-me-subject": "Jizhu"},
            "login-popup": {"welcome": "Huanying", "get-in-the-action": "Jiaru", "enter-your-email": "Youxiang",
                "do-not-have-account": "Meiyou", "sign-up": "Zhuce"}})");
    });
    auto* texts = lobby->loginView->getComponent<LoginViewController>();
    EXPECT_TRUE(texts->isMLApplied);
    EXPECT_EQ(form()->loginIdPlaceHolder->text(), "Youxiang");
    EXPECT_EQ(texts->labelWelcome->text(), "Huanying");
    EXPECT_EQ(texts->labelLogin->text(), "Denglu");
    EXPECT_EQ(texts->labelRememberMe->text(), "Jizhu");
    // Applied once only.
    Global::global->langDesktopWebsiteView2 = Json::object();
    // The record is now empty, so a second pass would have no "Huanying" to write; the label stays
    // because isMLApplied is already set.
    texts->SetLocalizableString();
    EXPECT_EQ(texts->labelWelcome->text(), "Huanying");
}

TEST_F(LoginButtonTest, TheNoticeButtonOpensTheNewApplicationsAddress)
{
    enterLobby();
    lobby->setEndOfLifeNoticeForPWA();
    auto* texts = lobby->loginView->getComponent<LoginViewController>();
    ASSERT_TRUE(engine.services().events().press(texts->endOfLifeNoticeBoxPWAContainer->find("ContinueButton")));
    // Comparing the whole list also proves that one press opens one address.
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"http://127.0.0.1:18080/site/"}));
}

} // namespace
} // namespace testlobby
