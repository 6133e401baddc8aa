// The one-time-password box: the six-digit entry with its outlines, the verification and its
// three outcomes, the request for a new code, closing, and the skin colours and texts.
#include "popups/CommonUiOTPPopup.h"

#include "core/Global.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "tests/support/RestClientsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::FakeHttpClient;
using engine::Json;

// Takes the one-time-password box from opening through typing to each outcome of the check,
// against a fake HTTP client with prepared answers. open() stores the login data and shows the
// box; the sixth digit posts the code by itself. A valid answer with a session token goes on to
// authorize, status 465 closes the box with a message, and the other failures tested return the
// player to the entry. Answers must be registered before typing, because the request leaves at
// once, and runner.frames() then lets the answer arrive.
constexpr const char* kApiHost = "http://127.0.0.1:18080";
const std::string kVerifyUrl = std::string(kApiHost) + "/agent/mistvale-agent/account/verify-otp";
const std::string kLoginUrl = std::string(kApiHost) + "/agent/mistvale-agent/account/login";
const std::string kAuthorizeUrl = std::string(kApiHost) + "/agent/mistvale-agent/authorize";

class CommonUiOTPPopupTest : public testsupport::RestClientsFixture {
protected:
    CommonUiOTPPopupTest()
    {
        // Skin and texts are put into the state before a test first shows the box, which takes its
        // colours and wording from there.
        state->colorConfig = Json::parse(R"({"commonUiOTPPopup": {"bg": "#112233", "btnClose": "#445566"}})");
        state->langCommonMessage = Json::parse(R"({"WL-login465-OTP-error": "Too many codes",
            "WL-login429-OTP-error": "Too many requests"})");
        state->langDesktopWebsiteView2 = Json::parse(R"({"login": {"otp-box-title": "Verify device",
            "enter-otp-code": "Enter the code", "otp-resend-code": "New code", "otp-failed": "Wrong code",
            "otp-new-code-requested": "Code sent"}})");
        // The box is reached through a static pointer and not owned here; the first test checks
        // that it is set.
        box = CommonUiOTPPopup::popup;
    }

    void open()
    {
        // The order matters: the code's id and iv, then the credentials for the Basic header, then
        // the login name. The login name is what box->id holds; the code's id goes to idForOTP.
        box->bindDataForPost("otp-id", "otp-iv", "cred", "alice");
        box->showOTPPopup();
    }

    // The text goes to whichever input has the focus. The result is false when nothing was taken,
    // as with letters.
    bool type(std::string_view text) { return engine.services().events().typeText(text); }

    std::string digits() const
    {
        std::string shown;
        for (int index = 0; index < CommonUiOTPPopup::kDigitCount; ++index) {
            // An empty box becomes an underscore, so a string such as 12____ shows the position of
            // each digit as well as its value.
            const std::string digit = box->inputFields(index)->text();
            shown += digit.empty() ? "_" : digit;
        }
        return shown;
    }

    // The digit boxes that wear the focus outline.
    std::vector<int> focused() const
    {
        std::vector<int> boxes;
        for (int index = 0; index < CommonUiOTPPopup::kDigitCount; ++index) {
            const auto* outline = box->inputFields(index)->node()->getComponent<engine::Outline>();
            // An outline distance of 4 marks the focused box. All matches are collected, so a
            // second box left highlighted would fail the comparison.
            if (outline->effectDistance().x == 4) {
                EXPECT_EQ(outline->effectColor(), engine::Color::fromBytes(0x0e, 0x90, 0xff));
                boxes.push_back(index);
            }
        }
        return boxes;
    }

    std::size_t requestsTo(const std::string& url) const
    {
        std::size_t count = 0;
        for (const engine::HttpRequest& request : http.requests()) {
            // Compares the start of the address, so a query string would not matter. None of the
            // three URLs begins another, so their counts cannot mix.
            count += request.url.starts_with(url) ? 1 : 0;
        }
        return count;
    }

    bool isShown(engine::Node* part) const { return part != nullptr && part->activeSelf(); }

    CommonUiOTPPopup* box = nullptr;
};

TEST_F(CommonUiOTPPopupTest, OpeningShowsTheBoxOnItsDimWithTheInputFocused)
{
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isShown());
    open();
    EXPECT_TRUE(box->isShown());
    EXPECT_TRUE(CommonUiLoading::loading->isDim());
    // Black with alpha 0xC8, which is 200 of 255.
    EXPECT_EQ(CommonUiLoading::loading->dimColor(), engine::Color::fromBytes(0, 0, 0, 0xC8));
    EXPECT_TRUE(box->inputValueContainer()->isFocused());
    // The title is shown in capitals although the text is not; the other texts are taken as they
    // are.
    EXPECT_EQ(box->title()->text(), "VERIFY DEVICE");
    EXPECT_EQ(box->inputContainerLabel()->text(), "Enter the code");
    EXPECT_EQ(box->resendCodeText()->text(), "New code");
    EXPECT_EQ(box->bg()->color(), engine::Color::fromBytes(0x11, 0x22, 0x33));
    EXPECT_EQ(box->closeBtn()->node()->getComponent<engine::Image>()->color(), engine::Color::fromBytes(0x44, 0x55, 0x66));
    // A spinner switched off meanwhile keeps the box's dim.
    CommonUiLoading::loading->spinOn();
    CommonUiLoading::loading->spinOff();
    EXPECT_TRUE(CommonUiLoading::loading->isDim());
}

TEST_F(CommonUiOTPPopupTest, WithoutItsSkinSectionTheBoxTakesWhiteAndBlack)
{
    state->colorConfig = Json::parse(R"({"commonUiPopup": {}})");
    // Cleared so that the opening takes its colours again from the configuration just replaced.
    box->isUpdated = false;
    open();
    EXPECT_EQ(box->bg()->color(), engine::Color::kWhite);
    EXPECT_EQ(box->closeBtn()->node()->getComponent<engine::Image>()->color(), engine::Color::kBlack);
}

TEST_F(CommonUiOTPPopupTest, TypingMirrorsTheDigitsAndFiveDigitsSubmitNothing)
{
    open();
    ASSERT_TRUE(type("12345"));
    EXPECT_EQ(digits(), "12345_");
    // The outline sits on the next box to fill: five digits put it on index 5, the sixth box.
    EXPECT_EQ(focused(), std::vector<int>{5});
    // Deletes in the one real input; the six digit boxes merely mirror it.
    ASSERT_TRUE(box->inputValueContainer()->backspace());
    EXPECT_EQ(digits(), "1234__");
    EXPECT_EQ(focused(), std::vector<int>{4});
    EXPECT_EQ(box->prevOTPInput, "1234");
    // Only digits, at most six.
    EXPECT_FALSE(type("ab"));
    // Gives a request that was wrongly started time to go out before the count of zero is trusted.
    runner.frames(3);
    EXPECT_EQ(requestsTo(kVerifyUrl), 0U);
}

TEST_F(CommonUiOTPPopupTest, SixDigitsSubmitAtOnceAndShowTheVerifyingAnimation)
{
    // The request stays unanswered, so the verifying state lasts long enough to be looked at.
    http.answer("POST", kVerifyUrl, FakeHttpClient::Answer::never());
    open();
    ASSERT_TRUE(type("123456"));
    // The digit boxes are emptied on submitting, before any answer, while the request below still
    // carries the full code.
    EXPECT_EQ(digits(), "______");
    EXPECT_FALSE(isShown(box->mainBody()));
    EXPECT_TRUE(isShown(box->verifyingContainer()));
    EXPECT_TRUE(box->isVerifyingAnimationRunning());
    // No frame has run since typing, so the request was sent within the input handling itself.
    ASSERT_EQ(http.requests().size(), 1U);
    EXPECT_EQ(http.requests()[0].body, R"({"otp":"123456","id":"otp-id","iv":"otp-iv","platform":"mobile,android"})");
    EXPECT_EQ(engine::findHeader(http.requests()[0].headers, "Authorization"), "Basic cred");

    runner.advance(0.3);
    EXPECT_EQ(box->verifyingFrameImage()->sprite(), "otp_verifying_02");
    // Twelve steps of 0.08 seconds, 0.96 in all, bring the animation round to the same picture.
    runner.advance(0.08 * 12);
    EXPECT_EQ(box->verifyingFrameImage()->sprite(), "otp_verifying_02");
}

TEST_F(CommonUiOTPPopupTest, AValidCodeClosesTheBoxAndContinuesTheLogin)
{
    http.answer("POST", kVerifyUrl, FakeHttpClient::Answer::ok(R"({"isValid": true, "sessionToken": "s-9"})"));
    // Holds the login at its next step, so that the authorize request remains the last one and can
    // be inspected.
    http.answer("GET", kAuthorizeUrl, FakeHttpClient::Answer::never());
    open();
    type("123456");
    runner.frames(3);
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(box->isVerifyingAnimationRunning());
    EXPECT_FALSE(CommonUiLoading::loading->isDim());
    // The credentials and ids are forgotten once the code has served.
    EXPECT_TRUE(box->auth.empty() && box->id.empty() && box->idForOTP.empty() && box->ivForOTP.empty());
    EXPECT_EQ(state->sessionToken, "s-9");
    ASSERT_EQ(requestsTo(kAuthorizeUrl), 1U);
    // The new session token has taken the place of the Basic credentials.
    EXPECT_EQ(engine::findHeader(http.lastRequest()->headers, "Authorization"), "Bearer s-9");
}

TEST_F(CommonUiOTPPopupTest, AFailedCheckShowsTheErrorLineAndLetsThePlayerTypeAgain)
{
    struct Case {
        const char* what;
        FakeHttpClient::Answer answer;
    } cases[] = {
        {"a wrong code", FakeHttpClient::Answer::ok(R"({"isValid": false})")},
        // Only an answer that says the code is valid continues.
        {"an answer without isValid", FakeHttpClient::Answer::ok(R"({"sessionToken": "s-9"})")},
        {"a valid answer without a session token", FakeHttpClient::Answer::ok(R"({"isValid": true})")},
        {"a failed request", FakeHttpClient::Answer::withStatus(500)},
        {"no answer", FakeHttpClient::Answer::unreachable()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Answers and requests are cleared for each row, so that the count of authorize requests
        // below belongs to this row.
        http.clearAnswers();
        http.clearRequests();
        http.answer("POST", kVerifyUrl, row.answer);
        open();
        type("654321");
        runner.frames(3);
        EXPECT_TRUE(box->isShown());
        EXPECT_TRUE(isShown(box->wrongCode()));
        EXPECT_EQ(box->wrongCode()->getComponent<engine::Text>()->text(), "Wrong code");
        EXPECT_TRUE(isShown(box->mainBody()));
        EXPECT_FALSE(isShown(box->verifyingContainer()));
        EXPECT_FALSE(box->isVerifyingAnimationRunning());
        // The input is emptied as well as focused; six old digits left in it would leave no room
        // for a new one.
        EXPECT_EQ(box->inputValueContainer()->text(), "");
        EXPECT_TRUE(box->inputValueContainer()->isFocused());
        EXPECT_EQ(CommonUiLoading::loading->dimColor(), engine::Color::fromBytes(0, 0, 0, 0xC8));
        EXPECT_EQ(requestsTo(kAuthorizeUrl), 0U);
        // Unlike a success, a failure keeps the stored login, which another try or a new code
        // needs.
        EXPECT_EQ(box->id, "alice");
        EXPECT_TRUE(type("1"));
        // The next row binds and opens again, so the box must be closed in between.
        box->closeOTPPopup();
    }
}

TEST_F(CommonUiOTPPopupTest, Status465EndsTheAttemptWithAMessage)
{
    // This status is treated apart from other failures: the box closes, the login is forgotten and
    // the shared popup tells why.
    http.answer("POST", kVerifyUrl, FakeHttpClient::Answer::withStatus(465));
    open();
    type("123456");
    runner.frames(3);
    EXPECT_FALSE(box->isShown());
    EXPECT_TRUE(box->auth.empty());
    EXPECT_FALSE(CommonUiPopup::popup->getHidden());
    EXPECT_EQ(CommonUiPopup::popup->shownMessage(), "Too many codes");
    EXPECT_EQ(CommonUiPopup::popup->shownType(), 99);
}

TEST_F(CommonUiOTPPopupTest, ANewCodeIsAskedWithTheStoredLoginAndConfirmedForFiveSeconds)
{
    // Answers with another id and iv, so that the check further down can tell whether they
    // replaced the stored ones.
    http.answer("POST", kLoginUrl, FakeHttpClient::Answer::withStatus(202, R"({"id": "other", "iv": "other"})"));
    http.answer("POST", kVerifyUrl, FakeHttpClient::Answer::ok(R"({"isValid": false})"));
    open();
    // Fails once first, so that the error line is visible and its removal by the new request can
    // be seen.
    type("000000");
    runner.frames(3);
    ASSERT_TRUE(isShown(box->wrongCode()));

    // The text itself is what the player taps; the second request below calls the handler
    // directly.
    engine.services().events().press(box->resendCodeText()->node());
    runner.frames(2);
    ASSERT_EQ(requestsTo(kLoginUrl), 1U);
    EXPECT_EQ(engine::findHeader(http.lastRequest()->headers, "Authorization"), "Basic cred");
    EXPECT_TRUE(isShown(box->resendRequested()));
    EXPECT_EQ(box->resendRequested()->getComponent<engine::Text>()->text(), "Code sent");
    EXPECT_FALSE(isShown(box->wrongCode()));
    // The answer's id and iv are not taken.
    EXPECT_EQ(box->idForOTP, "otp-id");

    // A second request three seconds later keeps the line five seconds from its answer.
    runner.advance(3.0);
    box->onResendCodeClicked();
    runner.frames(2);
    // That is 7.8 seconds after the first answer but 4.8 after the second, so the first timer must
    // not hide the line. The next 0.3 seconds pass the second one's five.
    runner.advance(4.8);
    EXPECT_TRUE(isShown(box->resendRequested()));
    runner.advance(0.3);
    EXPECT_FALSE(isShown(box->resendRequested()));
}

TEST_F(CommonUiOTPPopupTest, TooManyNewCodesEndTheAttemptAndOtherFailuresChangeNothing)
{
    http.answer("POST", kLoginUrl, FakeHttpClient::Answer::withStatus(500));
    open();
    // A plain server error on a new code is silent: the box stays open, with no confirmation and
    // no popup.
    box->onResendCodeClicked();
    runner.frames(2);
    EXPECT_TRUE(box->isShown());
    EXPECT_FALSE(isShown(box->resendRequested()));
    EXPECT_TRUE(CommonUiPopup::popup->getHidden());

    // The earlier answer for the same address is dropped before another is registered.
    http.clearAnswers();
    http.answer("POST", kLoginUrl, FakeHttpClient::Answer::withStatus(464));
    box->onResendCodeClicked();
    runner.frames(2);
    EXPECT_FALSE(box->isShown());
    // Status 464 takes the text stored under the 429 key.
    EXPECT_EQ(CommonUiPopup::popup->shownMessage(), "Too many requests");
    EXPECT_EQ(CommonUiPopup::popup->shownType(), 2);
}

TEST_F(CommonUiOTPPopupTest, TheCloseButtonForgetsEverythingSoAReopenedBoxStartsClean)
{
    open();
    // Three digits leave the entry half filled, so there is something that closing has to wipe.
    type("123");
    engine.services().events().press(box->closeBtn()->node());
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(CommonUiLoading::loading->isDim());
    EXPECT_TRUE(box->auth.empty() && box->id.empty() && box->idForOTP.empty() && box->ivForOTP.empty());
    EXPECT_EQ(digits(), "______");

    box->bindDataForPost("second-id", "second-iv", "cred-2", "bob");
    box->showOTPPopup();
    // The 9 lands in the first box alone; digits surviving from the closed box would stand before
    // it.
    type("9");
    EXPECT_EQ(digits(), "9_____");
}

} // namespace
