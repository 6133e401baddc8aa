// The lobby's message centre.
#include "lobby/MessageCenterController.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/FooterButtonController.h"
#include "lobby/LobbyController.h"
#include "lobby/MessageCenterBodyRowController.h"
#include "lobby/MessageCenterData.h"
#include "platform/device/BrowserOpener.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/files/AppFolder.h"
#include "platform/log/Log.h"
#include "platform/net/UrlPolicy.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/WallClock.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "server/RestMessageCenter.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Keeps the player's messages in step between the back-end, the key-value store, the list shared
// through Global and the rows on screen. fetchClientMessage() sends the newest stored number,
// onFetched() merges the answer into the stored list, and updateData() drops expired entries,
// recounts, rebuilds the rows and saves. A touched row comes back through SendReadMessage(), and
// the list changes only after the back-end has answered. The newest message stands first, so entry
// 0 supplies the number for the next fetch.
constexpr std::string_view kLog = "message centre: ";
constexpr std::string_view kOpenLinkKey = "openMessageLink";
constexpr std::string_view kOpenPageKey = "openMessageTournament";
// The row's height in the container.
constexpr float kRowStep = 150;

// The sites' own schemes; a link of one of them opens nothing.
constexpr std::array<std::string_view, 7> kSiteSchemes = {"corvamere://", "ambrevale://", "dunmarrow://",
    "halvenor://", "crestholm://", "lumendrift://", "veskv2://"};

// True only for an array with at least one entry, so entry 0 may be read after it. A null or any
// other kind of value counts as no data.
bool hasData(const engine::Json& list)
{
    return list.isArray() && list.size() > 0;
}

Global* state()
{
    return Global::global;
}

} // namespace

// ---- Lifecycle ----

void MessageCenterController::onEnable()
{
    if (Global* global = state()) {
        global->selectedPlayView = LobbyMenu::MessageCenter;
    }
}

void MessageCenterController::onDisable()
{
    // Hiding the view drops its rows, and onEnable() builds none: they come back with the next
    // updateData() or fetch answer while the view is active.
    destroyRows();
}

// ---- Stored copy ----

engine::Json MessageCenterController::storedCopy(bool* isBroken)
{
    engine::KeyValueStore& store = engine().services().keyValueStore();
    // The list under the earlier key is removed without being read; only kStoredKey supplies
    // messages.
    if (store.has(kEarlierKey)) {
        store.deleteKey(kEarlierKey);
    }
    const engine::Json stored = MessageCenterData::parseStored(store.get(kStoredKey), isBroken);
    if (isBroken != nullptr && *isBroken) {
        engine::log::warn(std::string(kLog) + "the stored copy does not read; all messages are fetched again");
    }
    return stored;
}

void MessageCenterController::deleteEarlierCopy()
{
    // The earlier file is looked for on Android only; elsewhere this does nothing.
    if (!engine().services().device().isAndroid()) {
        return;
    }
    const engine::AppFolder& folder = engine().services().appFolder();
    if (folder.exists(kEarlierFile)) {
        folder.removeFile(kEarlierFile);
    }
}

void MessageCenterController::saveData()
{
    deleteEarlierCopy();
    engine::KeyValueStore& store = engine().services().keyValueStore();
    if (store.has(kEarlierKey)) {
        store.deleteKey(kEarlierKey);
    }
    // A failed write is only logged. The list in memory stays in use, and the next save writes it
    // whole again.
    if (!store.set(kStoredKey, messageCenterOriginData.dump())) {
        engine::log::warn(std::string(kLog) + "the messages were not stored");
    }
}

// ---- Fetch ----

void MessageCenterController::fetchClientMessage(const std::string& whereIs)
{
    const Global* global = state();
    // Without a token nobody is logged in: the count drops to zero and no request goes out, while
    // the stored copy is left alone.
    if (global == nullptr || global->internalToken.empty()) {
        newMsgCnt = 0;
        return;
    }
    engine::KeyValueStore& store = engine().services().keyValueStore();
    bool isBroken = false;
    const engine::Json stored = storedCopy(&isBroken);
    std::string number;
    // The stored list decides, not the stored number. If the list starts with message 812 while
    // the key holds 809, the key is rewritten to 812 and 812 is sent. With no list the key is
    // deleted and an empty number is sent.
    if (!hasData(stored)) {
        store.deleteKey(kLastNumberKey);
    } else {
        number = MessageCenterData::numberOf(stored[0]);
        if (store.get(kLastNumberKey) != number) {
            store.set(kLastNumberKey, number);
        }
    }
    lastMessageNumber = number;
    if (RestMessageCenter::restMessageCenter == nullptr) {
        engine::log::warn(std::string(kLog) + "no message client for the fetch (" + whereIs + ")");
        return;
    }
    // The view is mostly hidden while it fetches, so the answer is taken by a continuation rather
    // than a routine of the view.
    RestMessageCenter::restMessageCenter->fetchMessage(number)
        .then([self = weakRef(this), stored](const engine::Json& answer) {
            // The answer is dropped if the view is gone by now. The captured list is the one whose
            // newest number was sent, so the answer continues exactly that list.
            if (MessageCenterController* controller = self.get()) {
                controller->onFetched(stored, answer);
            }
        })
        .catchError([](const engine::Error& failure) {
            engine::log::info(std::string(kLog) + "the fetch failed (" + failure.describe() + ")");
        });
}

void MessageCenterController::onFetched(const engine::Json& stored, const engine::Json& answer)
{
    const engine::Json list = MessageCenterData::merge(stored, answer, engine().wallClock().timeZoneOffsetMinutes());
    messageCenterOriginData = list;
    // An empty result must not reach updateData(), which would fill the gap with the list shared
    // through Global.
    if (hasData(list)) {
        updateData();
    }
    // After updateData() the rows normally exist already. For an empty array this makes no rows
    // and only sets the scroll height back to that of the container.
    if (node()->activeInHierarchy() && messageList.empty()) {
        buildRows();
    }
}

// ---- Refresh ----

void MessageCenterController::updateData()
{
    if (!hasData(messageCenterOriginData)) {
        const Global* global = state();
        if (global == nullptr || !hasData(global->globalMessageCenterData)) {
            return;
        }
        messageCenterOriginData = global->globalMessageCenterData;
    }
    const engine::WallClock& clock = engine().wallClock();
    const int32_t offset = clock.timeZoneOffsetMinutes();
    // Expired messages go before the list is shared, counted and drawn, so that all three agree.
    messageCenterOriginData = MessageCenterData::withoutExpired(messageCenterOriginData, clock.nowUtcMillis(), offset);
    if (Global* global = state()) {
        global->globalMessageCenterData = messageCenterOriginData;
    }
    recount();
    // Has to run before the rows are built, since a row shows "timeStr" as it finds it.
    for (engine::Json message : messageCenterOriginData.items()) {
        if (message.has("dateTime")) {
            message.set("timeStr", MessageCenterData::timeText(message["dateTime"], offset));
        }
    }
    // buildRows() appends to messageList without clearing it, so leaving this out would show each
    // message twice.
    destroyRows();
    buildRows();
    // When every message has expired nothing is written, and the store keeps its previous list and
    // number.
    if (hasData(messageCenterOriginData)) {
        saveData();
        engine().services().keyValueStore().set(kLastNumberKey, MessageCenterData::numberOf(messageCenterOriginData[0]));
    }
}

void MessageCenterController::recount()
{
    // Counted afresh from the list instead of being raised and lowered, so it cannot drift from
    // the messages held.
    newMsgCnt = MessageCenterData::unreadCount(messageCenterOriginData);
    if (inboxTransform != nullptr) {
        inboxTransform->setNewMsgIcon(newMsgCnt);
    }
}

void MessageCenterController::UpdateMessageCnt()
{
    if (!hasData(messageCenterOriginData) && state() != nullptr) {
        messageCenterOriginData = state()->globalMessageCenterData;
    }
    // With no messages here or in Global, the count and the inbox tab stay as they are.
    if (hasData(messageCenterOriginData)) {
        recount();
    }
}

// ---- Rows ----

void MessageCenterController::destroyRows()
{
    for (MessageCenterBodyRowController* row : messageList) {
        row->node()->destroy();
    }
    // The list holds plain pointers, which must not be used after their nodes are destroyed.
    messageList.clear();
}

void MessageCenterController::buildRows()
{
    // Rows exist only while the view is shown.
    if (!node()->activeInHierarchy() || contents == nullptr || !bodyRow || !messageCenterOriginData.isArray()) {
        return;
    }
    // Positions are measured from the container's middle, and the first row's centre lies half a
    // row below the top edge. A height of 600 gives 300 - 75 = 225, and the next rows follow at
    // 75, -75 and -225.
    const float top = contents->transform().size.y / 2 - kRowStep / 2;
    float y = top;
    for (const engine::Json& message : messageCenterOriginData.items()) {
        MessageCenterBodyRowController* row = bodyRow(contents);
        if (row == nullptr) {
            engine::log::warn(std::string(kLog) + "a row could not be made; the list stops there");
            break;
        }
        row->node()->transform().scale = contents->transform().scale;
        row->node()->transform().localPosition.y = y;
        messageList.push_back(row);
        row->setMessageData(message);
        y -= kRowStep;
    }
    // The height counts the rows really made and never falls below the container's. In a container
    // 600 high, three rows need 450 and get 600, while six rows get 900.
    if (scrollRect != nullptr) {
        scrollRect->setContentSize({contents->transform().size.x,
            std::max(contents->transform().size.y, kRowStep * static_cast<float>(messageList.size()))});
    }
}

void MessageCenterController::redrawRows(const std::vector<std::string>& messageNumbers)
{
    for (MessageCenterBodyRowController* row : messageList) {
        const std::string number = MessageCenterData::numberOf(row->messageItem);
        // Rows are matched by message number, not by position; a number that has no row is passed
        // over.
        if (std::find(messageNumbers.begin(), messageNumbers.end(), number) != messageNumbers.end()) {
            row->setMessageData(row->messageItem);
        }
    }
}

// ---- Read marks ----

void MessageCenterController::SendReadMessage(
    const std::string& messageNumber, bool needToUpadateImmediately, CallbackSendReadMessage callback)
{
    // Stays false for a number that is not in the list and for a message without a "read" field,
    // so neither is sent.
    bool isUnread = false;
    for (const engine::Json& message : messageCenterOriginData.items()) {
        if (MessageCenterData::numberOf(message) == messageNumber) {
            isUnread = message.has("read") && !message["read"].asBool(true);
            break;
        }
    }
    // The callback still runs when there is nothing to mark, so a caller that continues in it is
    // not left waiting.
    if (messageNumber.empty() || !isUnread || RestMessageCenter::restMessageCenter == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    markRead({messageNumber}, needToUpadateImmediately, std::move(callback));
}

void MessageCenterController::SendReadMessage(const std::vector<std::string>& messageNumbers, bool needToUpadateImmediately)
{
    // Unlike the single-message variant, this one sends the numbers without checking that they are
    // in the list or unread.
    if (messageNumbers.empty() || RestMessageCenter::restMessageCenter == nullptr) {
        return;
    }
    markRead(messageNumbers, needToUpadateImmediately, nullptr);
}

void MessageCenterController::onClickForMessageCenter(const std::string& type)
{
    // newMsgCnt is the gate, so it must be current: with no unread message, nothing is sent.
    if (type != "markAllAsRead" || newMsgCnt <= 0 || RestMessageCenter::restMessageCenter == nullptr) {
        return;
    }
    std::vector<std::string> numbers;
    // Every number is sent, those of messages already read included.
    for (const engine::Json& message : messageCenterOriginData.items()) {
        numbers.push_back(MessageCenterData::numberOf(message));
    }
    markRead(std::move(numbers), true, nullptr);
}

void MessageCenterController::markRead(
    std::vector<std::string> numbers, bool needToUpadateImmediately, CallbackSendReadMessage callback)
{
    // The numbers are joined with commas, "12" and "15" giving "12,15". This must be finished
    // before the vector is moved into the continuation below.
    std::string joined;
    for (const std::string& number : numbers) {
        joined += (joined.empty() ? "" : ",") + number;
    }
    // The answer may come after the view was hidden (a touched link or page opens meanwhile).
    RestMessageCenter::restMessageCenter->readMessage(joined)
        .then([self = weakRef(this), numbers = std::move(numbers), needToUpadateImmediately,
                  callback = std::move(callback)](const engine::Json&) {
            if (MessageCenterController* controller = self.get()) {
                controller->onMarkedRead(numbers, needToUpadateImmediately, callback);
            }
        })
        .catchError([](const engine::Error& failure) {
            // After a failure the callback does not run, and the list, the store and the count
            // keep the message as unread.
            engine::log::info(std::string(kLog) + "the read mark failed (" + failure.describe() + ")");
        });
}

void MessageCenterController::onMarkedRead(
    const std::vector<std::string>& numbers, bool needToUpadateImmediately, const CallbackSendReadMessage& callback)
{
    // Runs before the marks are applied, so a callback that reads newMsgCnt still sees the old
    // count.
    if (callback) {
        callback();
    }
    // The list may have been replaced meanwhile: each message is looked up in the current one.
    for (engine::Json message : messageCenterOriginData.items()) {
        if (std::find(numbers.begin(), numbers.end(), MessageCenterData::numberOf(message)) != numbers.end()) {
            message.set("read", true);
        }
    }
    // Without the immediate redraw, the rows keep their look until they are next built.
    if (needToUpadateImmediately) {
        redrawRows(numbers);
    }
    saveData();
    recount();
}

// ---- Links and pages ----

void MessageCenterController::openLink(const std::string& url)
{
    // The scheme is searched for anywhere in the link, so a web address that merely carries one of
    // them as a parameter opens nothing either.
    for (std::string_view scheme : kSiteSchemes) {
        if (url.find(scheme) != std::string::npos) {
            return;
        }
    }
    const std::optional<engine::UrlOrigin> origin = engine::UrlPolicy::originOf(url);
    // The missing origin is tested first, since the scheme and the host are read through it. A
    // "mailto:" link, for example, is turned away here.
    if (!origin || (origin->scheme != "http" && origin->scheme != "https") || origin->host.empty()) {
        engine::log::warn(std::string(kLog) + "a message's link is not a web address; not opened");
        return;
    }
    engine().services().browser().open(url);
}

void MessageCenterController::openLinkLater(const std::string& url)
{
    // The link is captured by value, because the row's string is gone when the delay of 0.2 s
    // ends. openLink() makes its checks at that time.
    invoke(std::string(kOpenLinkKey), kLinkDelaySeconds, [this, url] { openLink(url); });
}

void MessageCenterController::openTournamentPage()
{
    if (Global* global = state()) {
        global->selectedPlayView = LobbyMenu::MessageCenter;
    }
    if (LobbyController* root = LobbyController::find(node()->parent())) {
        root->OnClickBigLobby();
    } else {
        engine::log::warn(std::string(kLog) + "no lobby root to open the tournament page");
    }
    // The loading display is stopped even when no lobby root was found.
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
}

void MessageCenterController::openTournamentPageLater()
{
    invoke(std::string(kOpenPageKey), kPageDelaySeconds, [this] { openTournamentPage(); });
}

// ---- Clearing, scrolling, texts ----

void MessageCenterController::clearMessageCenterData()
{
    deleteEarlierCopy();
    engine::KeyValueStore& store = engine().services().keyValueStore();
    // The list and its number go together; a number left behind would belong to a list that no
    // longer exists.
    for (std::string_view key : {kEarlierKey, kStoredKey, kLastNumberKey}) {
        store.deleteKey(key);
    }
    destroyRows();
    messageCenterOriginData = engine::Json::array();
    // The shared list has to be emptied too, or updateData() and UpdateMessageCnt() would take the
    // former player's messages back from it.
    if (Global* global = state()) {
        global->globalMessageCenterData = engine::Json::array();
    }
    newMsgCnt = 0;
    if (inboxTransform != nullptr) {
        inboxTransform->setNewMsgIcon(0);
    }
}

void MessageCenterController::setScrollUp()
{
    if (scrollRect != nullptr) {
        scrollRect->setVerticalNormalizedPosition(1);
    }
}

void MessageCenterController::SetLocalizableString()
{
    if (markReadAllText != nullptr && state() != nullptr) {
        // When the table has no such entry, the label keeps its present text.
        if (std::optional<std::string> text
            = LanguageText::find(state()->langDesktopWebsiteView1, "message-center", "mark-all-as-read")) {
            markReadAllText->setText(*text);
        }
    }
    // Runs even when the label was not changed. It is a full refresh: besides rewriting the time
    // texts it drops expired messages, rebuilds the rows and saves.
    updateData();
}
