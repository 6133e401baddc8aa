// The lobby's message centre: the player's messages fetched from the back-end, the ten newest
// kept across runs, their rows, read marks and unread count.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollRect;
class Text;
} // namespace engine

class FooterButtonController;
class MessageCenterBodyRowController;

// Sits on the message-centre view. The stored copy is "messageCenterData_2nd" (the list as JSON)
// with "lastMessageNumber" (its newest message's number) in the key-value store.
class MessageCenterController : public engine::Component {
public:
    using CallbackSendReadMessage = std::function<void()>;
    // Makes one row under the container; the lobby canvas's builder gives the look.
    using RowTemplate = std::function<MessageCenterBodyRowController*(engine::Node* contents)>;

    static constexpr std::string_view kStoredKey = "messageCenterData_2nd";
    static constexpr std::string_view kLastNumberKey = "lastMessageNumber";
    static constexpr std::string_view kEarlierKey = "messageCenterData";
    static constexpr std::string_view kEarlierFile = "messageCenterData.json";

    engine::Node* contents = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    RowTemplate bodyRow;
    // The footer's inbox tab, which shows the unread count.
    FooterButtonController* inboxTransform = nullptr;
    engine::Text* markReadAllText = nullptr;
    std::vector<MessageCenterBodyRowController*> messageList;
    int32_t newMsgCnt = 0;
    // The number sent with the last fetch.
    std::string lastMessageNumber;
    // The messages shown; empty until the first load.
    engine::Json messageCenterOriginData;

    // Fetches the messages after the newest stored one; the argument names the caller.
    void fetchClientMessage(const std::string& whereIs);
    // Drops expired messages, recounts, rewrites the time texts, rebuilds the rows and stores
    // the list.
    void updateData();
    // Takes the shared copy when the view has no messages yet, and recounts.
    void UpdateMessageCnt();
    // Forgets the messages of the player who logged out, here and in the store.
    void clearMessageCenterData();
    // Marks one message read on the back-end; the callback runs after the mark, or at once when
    // there is nothing to mark.
    void SendReadMessage(const std::string& messageNumber, bool needToUpadateImmediately,
        CallbackSendReadMessage callback = nullptr);
    void SendReadMessage(const std::vector<std::string>& messageNumbers, bool needToUpadateImmediately);
    // "markAllAsRead": marks every message read when any is unread.
    void onClickForMessageCenter(const std::string& type);
    void setScrollUp();
    void SetLocalizableString();

    // How long a touched unread message waits for its mark before its link or page opens.
    static constexpr double kLinkDelaySeconds = 0.2;
    static constexpr double kPageDelaySeconds = 0.3;
    // Opens a message's link: only an absolute web address opens, in the system browser.
    void openLink(const std::string& url);
    // Opens the tournament page named by the lobby selections, with the way back to here.
    void openTournamentPage();
    void openLinkLater(const std::string& url);
    void openTournamentPageLater();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Json storedCopy(bool* isBroken);
    void saveData();
    void deleteEarlierCopy();
    void recount();
    void destroyRows();
    void buildRows();
    void redrawRows(const std::vector<std::string>& messageNumbers);
    void onFetched(const engine::Json& stored, const engine::Json& answer);
    void markRead(std::vector<std::string> numbers, bool needToUpadateImmediately, CallbackSendReadMessage callback);
    void onMarkedRead(
        const std::vector<std::string>& numbers, bool needToUpadateImmediately, const CallbackSendReadMessage& callback);
};
