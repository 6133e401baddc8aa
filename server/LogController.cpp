// The client error-report queue and its pump.
#include "server/LogController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/inc_path.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "server/RestRequest.h"

#include <algorithm>
#include <cctype>
#include <utility>

// Turns an error report into a JSON record, blanks secrets in its description, queues it and posts
// the queue's front to the back-end. The first report starts the pump; after that each step either
// arms the one timer or has a send in flight, and the send's outcome arms the timer again. The
// front stays in the queue while it is sent, and its "retryCnt" carries the failures from one step
// to the next. Player, version and tokens come from the shared Global, which may be null.
LogController* LogController::logCtr = nullptr;

namespace {

// The key of the one waiting pump.
constexpr std::string_view kLogQueueTimer = "logQueueTimer";
constexpr std::string_view kHidden = "[hidden]";

std::string platformName()
{
    switch (engine::Services::current().device().platformKind()) {
    case engine::PlatformKind::Android:
        return "mobileapp:android";
    case engine::PlatformKind::IOS:
        return "mobileapp:ios";
    case engine::PlatformKind::Other:
        break;
    }
    return "mobileapp";
}

void replaceAll(std::string& text, std::string_view secret)
{
    // A short text would match ordinary words; tokens are long.
    if (secret.size() < 4) {
        return;
    }
    // The search resumes behind the inserted marker, so replaced text is not scanned again and the
    // loop ends whatever the secret contains.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kHidden.size())) {
        text.replace(at, secret.size(), kHidden);
    }
}

// Only the key is lower-cased, so the word must be given in lower case: "sessionToken" matches
// "token", while "tokenId" does not.
bool endsWithWord(std::string_view key, std::string_view word)
{
    if (key.size() < word.size()) {
        return false;
    }
    const std::string_view tail = key.substr(key.size() - word.size());
    // The cast matters because std::tolower is undefined for negative char values, which UTF-8
    // bytes can be.
    return std::equal(tail.begin(), tail.end(), word.begin(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::size_t skipBlanks(const std::string& text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    return at;
}

// The position of the quote that closes the string opened at `open`, or the text's end.
std::size_t stringEnd(const std::string& text, std::size_t open)
{
    std::size_t at = open + 1;
    while (at < text.size() && text[at] != '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. That step can pass the end of the text, hence the min below.
        at += text[at] == '\\' ? 2 : 1;
    }
    return std::min(at, text.size());
}

// Replaces the string value of every JSON member whose key ends in "password" or "token".
void hideSecretMembers(std::string& text)
{
    std::size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const std::size_t keyEnd = stringEnd(text, at);
        // An unclosed string reaches the end of the text, so no member can follow it.
        if (keyEnd >= text.size()) {
            return;
        }
        const std::string_view key(text.data() + at + 1, keyEnd - at - 1);
        const std::size_t colon = skipBlanks(text, keyEnd + 1);
        // A string without a colon behind it is no key, and the text's size then marks "no value".
        // In {"a":"token"} the value "token" is visited like a key and passed over this way.
        const std::size_t value = colon < text.size() && text[colon] == ':' ? skipBlanks(text, colon + 1) : text.size();
        const bool isSecret = endsWithWord(key, "password") || endsWithWord(key, "token");
        if (!isSecret || value >= text.size() || text[value] != '"') {
            at = keyEnd + 1;
            continue;
        }
        // The key view points into the text and is not valid after the replacement, so the key is
        // judged before it. An unclosed value is hidden up to the end of the text.
        const std::size_t valueEnd = stringEnd(text, value);
        text.replace(value + 1, valueEnd - value - 1, kHidden);
        // Moves past the opening quote, the marker and the closing quote, so the next search
        // starts outside the string.
        at = value + 1 + kHidden.size() + 1;
    }
}

} // namespace

void LogController::awake()
{
    if (logCtr != nullptr && logCtr != this) {
        // With the flag set, requestErrorLogToServer ignores reports on this instance, so it
        // starts no second pump.
        m_isDuplicate = true;
        node()->destroyComponent(this);
        return;
    }
    keepInstanceIn(logCtr);
    // The survival flag goes on the topmost ancestor, since this component may sit deeper in the
    // scene tree.
    engine::Node* root = node();
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    root->setSurvivesSceneLoad(true);
}

bool LogController::isPumpWaiting() const
{
    return isInvoking(kLogQueueTimer);
}

engine::Json LogController::buildRecord(const std::string& date, const std::string& playType, int32_t gameNumber,
    int32_t tableNumber, int64_t handNumber, int32_t errorCode, const std::string& description)
{
    const Global* state = Global::global;
    engine::Json record = engine::Json::object();
    record.set("date", date);
    // The id is cloned so that the queued record does not share a node with the profile; without a
    // Global it is null.
    record.set("playerId", state != nullptr ? state->profile["id"].clone() : engine::Json());
    record.set("clientVersion", state != nullptr ? Format::ToString(state->skinInfo["version"]) : std::string());
    record.set("platform", platformName());
    record.set("playType", playType);
    record.set("gameNumber", gameNumber);
    // Zero or a negative number means the report has no table or hand; uniqueId then leaves that
    // part out.
    if (tableNumber > 0) {
        record.set("tableNumber", tableNumber);
    }
    if (handNumber > 0) {
        record.set("handNumber", handNumber);
    }
    record.set("errorCode", errorCode);
    record.set("description", withoutSecrets(description));
    record.set("retryCnt", 0);
    return record;
}

// Game 512 at table 3, hand 77 gives "512:T3:H77"; without table and hand it is "512".
std::string LogController::uniqueId(const engine::Json& record)
{
    std::string id = std::to_string(record["gameNumber"].asInt());
    if (record.has("tableNumber")) {
        id += ":T" + std::to_string(record["tableNumber"].asInt());
    }
    if (record.has("handNumber")) {
        id += ":H" + std::to_string(record["handNumber"].asInt());
    }
    return id;
}

// "retryCnt" is left out, as it serves the pump alone.
engine::Json LogController::buildBody(const engine::Json& record)
{
    engine::Json body = engine::Json::object();
    body.set("dateTime", record["date"].asString());
    body.set("playerId", record["playerId"]);
    body.set("clientVersion", record["clientVersion"].asString());
    if (record.has("platform")) {
        body.set("platform", record["platform"].asString());
    }
    body.set("errorCode", record["errorCode"].asInt());
    body.set("playType", record["playType"].asString());
    body.set("uniqueId", uniqueId(record));
    const std::string description = record["description"].asString();
    if (!description.empty()) {
        body.set("description", description);
    }
    return body;
}

engine::HttpRequest LogController::buildRequest(const engine::Json& record)
{
    engine::HttpRequest request
        = RestRequest::build("POST", inc_path::common::postClientReport, RestRequest::Authorization::Internal);
    // The convention gives "Content-Type" and "Authorization"; the cache headers and "Accept" go
    // in front of them.
    const engine::HttpHeaders front = {
        {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}, {"Expires", "0"}, {"Accept", "application/json"}};
    request.headers.insert(request.headers.begin(), front.begin(), front.end());
    RestRequest::setJsonBody(request, buildBody(record));
    return request;
}

std::string LogController::withoutSecrets(std::string text)
{
    if (const Global* state = Global::global) {
        // The tokens are replaced wherever they occur, also outside JSON; the member pass then
        // covers secrets known only by their key.
        replaceAll(text, state->internalToken);
        replaceAll(text, state->sessionToken);
    }
    hideSecretMembers(text);
    return text;
}

void LogController::requestErrorLogToServer(const std::string& date, const std::string& playType, int32_t gameNumber,
    int32_t tableNumber, int64_t handNumber, int32_t errorCode, const std::string& description)
{
    if (m_isDuplicate) {
        return;
    }
    logQueue.push_back(buildRecord(date, playType, gameNumber, tableNumber, handNumber, errorCode, description));
    // A size of one means the queue was empty, so an idle wait is cut short. With more records, a
    // waiting pump or the send in flight gets to this one in its turn.
    if (logQueue.size() == 1) {
        cancelInvoke(kLogQueueTimer);
        pump();
    }
}

void LogController::waitAndPump(double seconds)
{
    invoke(std::string(kLogQueueTimer), seconds, [this] { pump(); });
}

void LogController::pump()
{
    // The timer is not needed here, because onSent arms it when the answer arrives.
    if (m_isSending) {
        return;
    }
    // A record whose sends fail each time is posted three times, 15 seconds after each failure;
    // the step after the third wait drops it and goes straight on to the next record.
    if (!logQueue.empty() && logQueue.front()["retryCnt"].asInt() >= kMaxFailedSends) {
        engine::log::info("report: a client report was dropped after " + std::to_string(kMaxFailedSends)
            + " failed sends (code " + std::to_string(logQueue.front()["errorCode"].asInt()) + ")");
        logQueue.pop_front();
    }
    if (logQueue.empty()) {
        waitAndPump(kIdleSeconds);
        return;
    }
    const Global* state = Global::global;
    // Waiting for a login leaves the record in place and does not count as a failed send.
    if (state == nullptr || state->profile.size() == 0 || state->internalToken.empty()) {
        waitAndPump(kLoggedOutSeconds);
        return;
    }
    send(logQueue.front());
}

void LogController::send(const engine::Json& record)
{
    m_isSending = true;
    cancelInvoke(kLogQueueTimer);
    const engine::Promise<engine::Json> answer = RestRequest::standardCall("client report",
        [&record](RestRequest::Completion completion) {
            RestRequest::send(buildRequest(record), "client report", std::move(completion));
        });
    // No routine here: the pump must hear the outcome even while its node is inactive.
    auto self = weakRef(this);
    answer.then([self, record](const engine::Json&) {
        if (LogController* controller = self.get()) {
            controller->onSent(record, true);
        }
    }).catchError([self, record](const engine::Error&) {
        if (LogController* controller = self.get()) {
            controller->onSent(record, false);
        }
    });
}

void LogController::onSent(engine::Json record, bool isAccepted)
{
    m_isSending = false;
    if (isAccepted) {
        // The queue is public and may have changed during the send, so the front is removed only
        // if it is the very record that was sent, not one with equal content.
        if (!logQueue.empty() && logQueue.front().sameNode(record)) {
            logQueue.pop_front();
        }
        waitAndPump(kNextAfterAcceptedSeconds);
        return;
    }
    // The handle shares its node with the queued record, so the new count is what pump reads at
    // the front.
    record.set("retryCnt", record["retryCnt"].asInt() + 1);
    waitAndPump(kRetryAfterFailureSeconds);
}
