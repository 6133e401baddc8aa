// The system-wide banner of a table view.
#include "popups/CommonUiSystemWidePopup.h"

#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/Format.h"
#include "core/Global.h"
#include "packets/GamesApiSys.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkClickHandler.h"
#include "platform/ui/Text.h"
#include "popups/PopupNodes.h"
#include "popups/ServerTextLinks.h"
#include "popups/SpanMarkup.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <cmath>

// Shows one line of rich text over a table, optionally with a countdown. SetAlertMsg() converts
// the message's markup and stores the text, seconds, tag and callback; update() then writes the
// remaining time into the stored pattern and, once the time has run out, hides the panel and runs
// the callback. The jackpot start banner is the exception and stays up at 1. The waiting notice is
// shown directly or left to the table's game model, and the bomb-pot promotion is packed as JSON
// for the notice handling instead of being drawn here.
CommonUiSystemWidePopup* CommonUiSystemWidePopup::systemWidePopup = nullptr;

namespace {

constexpr std::string_view kPanel = "SystemWideMsgPanel";
constexpr std::string_view kText = "SystemWideMsgPanel/Text";
constexpr int32_t kPromotionNoticeSeconds = 7;

// Lowers only the letters A to Z, so the other bytes of a translated label, such as those of
// accented UTF-8 letters, pass through unchanged.
std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Null when there is no table scene or no view for the channel, so callers test the result before
// using it.
gameModel* modelOf(int32_t channel)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
    return view != nullptr ? view->model() : nullptr;
}

} // namespace

void CommonUiSystemWidePopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    engine::Node* panel = makeImage(root, kPanel, {780, 56}, {0, 190}, Format::ParseColor("#000000B4"))->node();
    // The label's path lies under the panel's, so the panel is created first and hiding it hides
    // the text too.
    engine::Text* label = makeLabel(root, kText, {760, 56}, {}, 24);
    label->node()->addComponent<engine::LinkClickHandler>();
    panel->setActive(false);
}

void CommonUiSystemWidePopup::awake()
{
    keepInstanceIn(systemWidePopup);
    // Listens on the same label path that buildPanel() gives its LinkClickHandler; the two have to
    // change together.
    popup_nodes::onLink(node(), kText, this,
        [](CommonUiSystemWidePopup& banner, const std::string& linkId) { banner.openLink(linkId); });
    setWantsUpdate(true);
}

void CommonUiSystemWidePopup::SetAlertMsg(
    bool isOn, const std::string& msg, int32_t time, const std::string& mlKey, CallbackTimerFinished callback)
{
    // Cleared on each call, hiding included, so setKeepMsgUntilTimeWait() holds only until the
    // next banner change.
    isKeepMsg = false;
    if (!isOn || msg.empty()) {
        hide();
        return;
    }
    timerFinishedCallback = std::move(callback);
    setShown(systemWideMsgPanel(), true);
    alertMlKey = mlKey;
    alertTime = time;
    const std::string converted = MigrateMsg(msg);
    SetText(converted);
    // The pattern is stored apart from alertMsg because update() overwrites alertMsg with the
    // filled-in text; without this copy the "%1" would be gone after the first frame.
    if (time > 0) {
        alertMessageForTime = converted;
    }
}

// Drops the callback without running it. The caller must take it out beforehand if it is still
// needed, as update() does.
void CommonUiSystemWidePopup::hide()
{
    setShown(systemWideMsgPanel(), false);
    SetText("");
    alertTime = 0;
    timerFinishedCallback = nullptr;
    alertMlKey.clear();
}

void CommonUiSystemWidePopup::SetText(const std::string& msg)
{
    alertMsg = msg;
    setLabel(popupText(), msg);
}

void CommonUiSystemWidePopup::closePopUpIgnoreCallback()
{
    // Going through SetAlertMsg() rather than straight to hide() also resets isKeepMsg.
    SetAlertMsg(false, "", 0, "", nullptr);
}

bool CommonUiSystemWidePopup::isOpened() const
{
    return isShown(systemWideMsgPanel());
}

void CommonUiSystemWidePopup::stopTimersAndAnimations()
{
    // At exactly 0, update() neither counts down nor hides the banner, so the stored callback does
    // not run.
    alertTime = 0;
}

bool CommonUiSystemWidePopup::isJackpotStartMode(int32_t channel) const
{
    // Both the tag and the table's jackpot state must match; the same tag on another table counts
    // down as an ordinary banner.
    return alertMlKey == kJackpotStartKey && CtrUiCondition::ctrUiCondition != nullptr
        && CtrUiCondition::ctrUiCondition->isJackpotUi(channel);
}

void CommonUiSystemWidePopup::update(double deltaTime)
{
    // Only a table's banner counts down.
    const int32_t channel = tableChannel();
    if (channel < 0) {
        return;
    }
    const bool isJackpotStart = isJackpotStartMode(channel);
    const std::string& pattern = alertMessageForTime;
    if (isJackpotStart && alertTime == 0 && !pattern.empty()) {
        SetText(TextReplace::replaceAll(pattern, "%1", "1"));
        return;
    }
    // The text is written before the frame's time is taken off. In jackpot mode the seconds round
    // up: 2.3 left shows 3, and 0.4 shows 1.
    if (alertTime > 0) {
        if (!pattern.empty()) {
            const std::string remaining = isJackpotStart
                ? std::to_string(std::max<int64_t>(1, static_cast<int64_t>(std::ceil(alertTime))))
                : Format::TimeToString(Format::ConvertSSToMMSS(static_cast<float>(alertTime)));
            SetText(TextReplace::replaceAll(pattern, "%1", remaining));
        }
        alertTime -= deltaTime;
    }
    if (alertTime < 0) {
        // The jackpot banner is pinned at 0 instead of closing: it keeps showing 1, and its
        // callback is not run here. It stays until another call hides or replaces it.
        if (isJackpotStart) {
            alertTime = 0;
            SetText(TextReplace::replaceAll(pattern, "%1", "1"));
            return;
        }
        // The banner hides before the callback runs, so a banner the callback shows stays up.
        CallbackTimerFinished callback = std::exchange(timerFinishedCallback, nullptr);
        // hide() empties timerFinishedCallback, which is why the callback was moved into a local
        // first.
        hide();
        if (callback) {
            callback();
        }
    }
}

void CommonUiSystemWidePopup::waitingMessageForFleetor(int32_t channel, bool isOn, bool isLessThanFullMessage)
{
    gameModel* model = modelOf(channel);
    // The model's waiting timer is cleared on every path, so an earlier delayed notice cannot be
    // left pending when the notice is switched off or shown at once.
    if (model != nullptr) {
        model->clearWaitingMessageTimer();
    }
    if (isLessThanFullMessage) {
        closePopUpIgnoreCallback();
        if (isOn) {
            // Time 0 means no countdown. If the message has no text, the empty string makes
            // SetAlertMsg() hide the banner.
            SetAlertMsg(true, LanguageText::findCommonMessage("GC-waiting-for-fleetor").value_or(""), 0, "", nullptr);
        }
    } else if (isOn) {
        if (model != nullptr) {
            model->waitingMessageTimer(channel);
        }
    } else {
        closePopUpIgnoreCallback();
    }
}

// Expects an hour from 0 to 23. Hours 0 and 12 are handled first because the general cases would
// give "0 AM" and "0 PM".
std::string CommonUiSystemWidePopup::hourText(int32_t promotionHour)
{
    if (promotionHour == 0) {
        return "12 AM";
    }
    if (promotionHour == 12) {
        return "12 PM";
    }
    if (promotionHour < 12) {
        return std::to_string(promotionHour) + " AM";
    }
    return std::to_string(promotionHour - 12) + " PM";
}

std::string CommonUiSystemWidePopup::bombPotPromotionText(
    int32_t channel, int32_t promotionHour, int32_t countPerHour, int32_t multiplier)
{
    const gameModel* model = modelOf(channel);
    // A fixed-limit table gets the small-bets label alone; otherwise, or without a model, the
    // multiplier is put in front, so 5 gives "5 big blinds" with an English label.
    const bool isFixedLimit = model != nullptr && model->limitType == "fixed";
    const std::string size = isFixedLimit
        ? LanguageText::findGameView("buy", "small-bets").value_or("")
        : std::to_string(multiplier) + " " + lowerAscii(LanguageText::findGameView("buy", "big-blinds").value_or(""));
    const std::string address = Global::global != nullptr
        ? Global::global->websiteConfig["siteUrl"]["desktopWebsite"]["bombPotHoursInfo"].asString()
        : std::string();
    std::string text = LanguageText::findCommonMessage("GC-bomb-pot-start-alert").value_or("");
    // In this text "%1" and "%2" open and close the link to the promotion hours; they have nothing
    // to do with the remaining time of a timed banner.
    text = TextReplace::replaceAll(text, "%1", "<color=#00B3ED><link=\"" + address + "\"><u>");
    text = TextReplace::replaceAll(text, "%2", "</u></link></color>");
    text = TextReplace::replaceAll(text, "%3", hourText(promotionHour));
    text = TextReplace::replaceAll(text, "%4", std::to_string(countPerHour));
    return TextReplace::replaceAll(text, "%5", size);
}

void CommonUiSystemWidePopup::showBombPotPromotionAlert(
    int32_t channel, int32_t promotionHour, int32_t countPerHour, int32_t multiplier)
{
    engine::Json content = engine::Json::object();
    content.set("text", bombPotPromotionText(channel, promotionHour, countPerHour, multiplier));
    engine::Json displayTypes = engine::Json::array();
    displayTypes.push("GameClient");
    engine::Json payload = engine::Json::object();
    payload.set("content", content);
    payload.set("displayTypes", displayTypes);
    payload.set("duration", kPromotionNoticeSeconds);
    payload.set("title", "");
    // Without the notice handling the promotion is logged and dropped; it does not fall back to
    // the banner.
    if (GamesApiSys::gamesApiSys == nullptr) {
        engine::log::warn("banner: no table notice handling for the bomb-pot promotion");
        return;
    }
    GamesApiSys::gamesApiSys->ReceiveMessage_SystemWideMessage(channel, payload);
}

std::string CommonUiSystemWidePopup::MigrateMsg(const std::string& text)
{
    std::string converted = text;
    // Quotes go first, so the tags collected next match the text they are later replaced in, and
    // the quotes added around link addresses survive.
    std::erase(converted, '"');
    const std::vector<std::string> tags = SpanMarkup::openingTags(converted);
    std::vector<std::string> links;
    for (const std::string& tag : tags) {
        for (const std::string& address : SpanMarkup::addresses(tag)) {
            links.push_back("<link=\"" + address + "\">");
        }
    }
    for (std::size_t index = 0; index < tags.size(); ++index) {
        // A tag beyond the last address keeps the colour and underline without a link.
        const std::string opening = index < links.size() ? links[index] : std::string();
        converted = TextReplace::replaceAll(converted, tags[index], opening + std::string(SpanMarkup::kLinkStyle));
        // The first pass already converts all closing spans. A message without an opening tag
        // never enters the loop and keeps its closing spans.
        converted = TextReplace::replaceAll(converted, SpanMarkup::kClosingSpan, SpanMarkup::kClosingLink);
    }
    // Matches the two characters backslash and n, not a real line break. The link check comes
    // after the loop so that it also covers the link tags built there.
    converted = TextReplace::replaceAll(converted, "\\n", "<br>");
    return ServerTextLinks::showUnsafeLinksAsText(converted);
}

void CommonUiSystemWidePopup::openLink(const std::string& linkId)
{
    // Taps are ignored while the banner component is inactive or disabled.
    if (isActiveAndEnabled()) {
        ServerTextLinks::openInBrowser(linkId, "banner");
    }
}

engine::Node* CommonUiSystemWidePopup::systemWideMsgPanel() const
{
    return partNode(kPanel);
}

engine::Text* CommonUiSystemWidePopup::popupText() const
{
    return part<engine::Text>(kText);
}
