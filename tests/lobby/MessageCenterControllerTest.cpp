// The message centre: the fetch with its stored copy and number, the rows, the unread count on
// the inbox tab, read marks, touched links and tournaments, and forgetting at log-out.
#include "tests/lobby/LobbyFixture.h"

#include "core/CivilTime.h"
#include "lobby/FooterButtonController.h"
#include "lobby/MessageCenterBodyRowController.h"
#include "lobby/MessageCenterController.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "popups/CommonUiLoading.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::FakeHttpClient;
using engine::Json;

// 2026-01-01T00:00:00Z, where the fixture's clock starts.
constexpr int64_t kNowSeconds = 1767225600;

// Drives the message centre against a fake back-end and reads the result in four places: the
// controller's counters and rows, the key-value store, the shared state and the inbox badge in the
// footer. A test first sets the answer for the fetch, then calls fetch(), and opens the view if it
// needs rows. Read marks go out as PUT requests whose query lists the message numbers, so the
// recorded requests show what was marked. The token set in SetUp is a precondition for the
// fetches.
class MessageCenterControllerTest : public LobbyFixture {
protected:
    // The lobby has to exist before its views can be looked up. Switching to Intro keeps the
    // message centre closed, so a test decides itself when rows are built. Without the token a
    // fetch sends no request.
    void SetUp() override
    {
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
        messages = lobby->messageCenterView->getComponent<MessageCenterController>();
        inbox = lobby->footerView->find("Inbox", engine::Lookup::IncludeInactive)->getComponent<FooterButtonController>();
        state->internalToken = "internal-demo";
    }

    // Sets the reply to PUT requests only; the GET on the same path has its own answer through
    // answerFetch.
    void answerMarks(FakeHttpClient::Answer answer) { backEnd.answer("PUT", "/frontend/client-message", std::move(answer)); }

    // Counts back from the fixed start time, so texts don't depend on the machine's clock. For 1
    // minute the result is 23:59:00 UTC on 31 December 2025. The cast widens before the
    // multiplication by 60.
    static std::string isoMinutesAgo(int minutes)
    {
        return CivilTime::fromTicks(
            CivilTime::kUnixEpochTicks + (kNowSeconds - static_cast<int64_t>(minutes) * 60) * CivilTime::kTicksPerSecond)
            .toServerTime();
    }

    // Messages numbered from `first` to `last`, the higher the newer, unread.
    static Json messagesFrom(int first, int last)
    {
        // The list runs oldest first: number 1 is dated 999 minutes back and number 14 is dated
        // 986 minutes back. Tests rely on this order, both for indexing into the list and for the
        // stored copy's first entry.
        Json list = Json::array();
        for (int number = first; number <= last; ++number) {
            Json item = Json::object();
            item.set("messageNumber", number);
            item.set("message", "message " + std::to_string(number));
            item.set("dateTime", isoMinutesAgo(1000 - number));
            item.set("read", false);
            list.push(item);
        }
        return list;
    }

    // The list is turned into text here, so changes made to it afterwards don't reach the answer.
    // Tests edit the messages first and call this last.
    void answerFetch(const Json& list) { backEnd.answer("GET", "/frontend/client-message", FakeHttpClient::Answer::ok(list.dump())); }

    // The frames after the call give the fake answer time to arrive and be handled, so checks can
    // follow directly.
    void fetch()
    {
        messages->fetchClientMessage("test");
        runner.frames(3);
    }

    engine::KeyValueStore& store() const { return engine.services().keyValueStore(); }
    // Later matches overwrite earlier ones, so the newest GET wins. Null means that no fetch was
    // sent, which some tests check for; the others read the url only after a fetch.
    const engine::HttpRequest* lastFetch() const
    {
        const engine::HttpRequest* found = nullptr;
        for (const engine::HttpRequest& request : http.requests()) {
            if (request.method == "GET" && request.url.find("/frontend/client-message") != std::string::npos) {
                found = &request;
            }
        }
        return found;
    }
    // Keeps the query from the question mark on, in sending order, such as "?read_numbers=1". A
    // PUT without a query would make substr throw, so the marks must carry one.
    std::vector<std::string> readMarks() const
    {
        std::vector<std::string> marks;
        for (const engine::HttpRequest& request : http.requests()) {
            if (request.method == "PUT" && request.url.find("/frontend/client-message") != std::string::npos) {
                marks.push_back(request.url.substr(request.url.find('?')));
            }
        }
        return marks;
    }

    // Opens the message centre and gives the first row of the message with that number.
    MessageCenterBodyRowController* rowOf(int number)
    {
        // Rows exist only while the view is open, so a caller opens the message centre first. Null
        // comes back when no row has the number.
        for (MessageCenterBodyRowController* row : messages->messageList) {
            if (row->messageItem["messageNumber"].asInt() == number) {
                return row;
            }
        }
        return nullptr;
    }

    MessageCenterController* messages = nullptr;
    FooterButtonController* inbox = nullptr;
};

TEST_F(MessageCenterControllerTest, AFirstFetchAsksForAllAndKeepsTheTenNewest)
{
    // Fourteen messages go in and ten stay, so numbers 14 down to 5 are kept and 4 to 1 drop out.
    // The unread count covers the kept ten, not the fourteen received.
    answerFetch(messagesFrom(1, 14));
    fetch();
    ASSERT_NE(lastFetch(), nullptr);
    // With nothing stored there is no number to send, and the missing query asks for the whole
    // list.
    EXPECT_EQ(lastFetch()->url.find('?'), std::string::npos);
    EXPECT_EQ(engine::findHeader(lastFetch()->headers, "Authorization").value_or(""), "Bearer internal-demo");
    const Json storedCopy = Json::parse(store().get("messageCenterData_2nd"));
    ASSERT_EQ(storedCopy.size(), 10U);
    EXPECT_EQ(storedCopy[0]["messageNumber"].asInt(), 14);
    EXPECT_EQ(storedCopy[9]["messageNumber"].asInt(), 5);
    EXPECT_FALSE(storedCopy[0]["timeStr"].asString().empty());
    EXPECT_EQ(store().get("lastMessageNumber"), "14");
    EXPECT_EQ(messages->newMsgCnt, 10);
    EXPECT_TRUE(inbox->newMessage->activeSelf());
    EXPECT_EQ(inbox->newMessageCntText->text(), "10");
    EXPECT_EQ(state->globalMessageCenterData.size(), 10U);
}

TEST_F(MessageCenterControllerTest, TheNextFetchSendsTheNewestStoredNumberAndMergesTheAnswer)
{
    // The two stored values disagree on purpose: the list starts with 1 while lastMessageNumber
    // says 3. The request carries 1, which shows that the number is taken from the list. Stored 1
    // to 10 plus fetched 11 and 12 makes twelve, and the cut to ten leaves 12 down to 3.
    store().set("messageCenterData_2nd", messagesFrom(1, 10).dump());
    store().set("lastMessageNumber", "3");
    // The stored list is in the back-end's order, oldest first here: its first entry counts.
    answerFetch(messagesFrom(11, 12));
    fetch();
    EXPECT_NE(lastFetch()->url.find("?last_message_number=1"), std::string::npos);
    const Json storedCopy = Json::parse(store().get("messageCenterData_2nd"));
    ASSERT_EQ(storedCopy.size(), 10U);
    EXPECT_EQ(storedCopy[0]["messageNumber"].asInt(), 12);
    EXPECT_EQ(storedCopy[9]["messageNumber"].asInt(), 3);
    EXPECT_EQ(store().get("lastMessageNumber"), "12");
}

TEST_F(MessageCenterControllerTest, ABrokenStoredCopyIsDroppedAndEverythingFetchedAgain)
{
    // The array is never closed, so it can't be parsed. Its number 9 must not be sent either, or
    // the back-end would be asked for newer messages only and the lost ones would stay missing.
    store().set("messageCenterData_2nd", "[{\"messageNumber\": 9");
    store().set("lastMessageNumber", "9");
    store().set("messageCenterData", "old");
    answerFetch(messagesFrom(1, 2));
    fetch();
    EXPECT_EQ(lastFetch()->url.find('?'), std::string::npos);
    // The entry under the older key goes as well; the copy lives under "messageCenterData_2nd".
    EXPECT_FALSE(store().has("messageCenterData"));
    EXPECT_EQ(Json::parse(store().get("messageCenterData_2nd")).size(), 2U);
}

TEST_F(MessageCenterControllerTest, WithoutTokenOrAnswerNothingChanges)
{
    state->internalToken.clear();
    messages->fetchClientMessage("test");
    runner.frames(3);
    EXPECT_EQ(lastFetch(), nullptr);
    EXPECT_EQ(messages->newMsgCnt, 0);

    state->internalToken = "internal-demo";
    // A failed answer must not be stored as an empty list, so the key stays absent.
    backEnd.answer("GET", "/frontend/client-message", FakeHttpClient::Answer::withStatus(503));
    fetch();
    EXPECT_FALSE(store().has("messageCenterData_2nd"));
    EXPECT_FALSE(inbox->newMessage->activeSelf());
}

TEST_F(MessageCenterControllerTest, TheViewShowsOneRowPerMessageWithItsReadLook)
{
    Json list = messagesFrom(1, 3);
    // Message 1 is read, 2 and 3 are unread and 4 expired a minute ago. That gives an unread count
    // of 2 and three rows.
    list[0].set("read", true);
    Json expired = messagesFrom(4, 4)[0];
    expired.set("expireDateTime", isoMinutesAgo(1));
    list.push(expired);
    answerFetch(list);
    fetch();
    EXPECT_EQ(messages->newMsgCnt, 2);
    // A fetch fills the data but builds no rows while the view is hidden.
    EXPECT_TRUE(messages->messageList.empty());

    lobby->OnClickMessageCenter();
    runner.frames(1);
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::MessageCenter);
    ASSERT_EQ(messages->messageList.size(), 3U);
    MessageCenterBodyRowController* read = rowOf(1);
    EXPECT_EQ(read->messageText->text(), "message 1");
    EXPECT_EQ(read->readIcon->sprite(), "message_read");
    EXPECT_EQ(read->btnFrame->color().toHtml(), "#999999FF");
    EXPECT_EQ(rowOf(3)->readIcon->sprite(), "message_unread");
    EXPECT_FALSE(rowOf(3)->timeText->text().empty());
    // The expired message left the stored copy too.
    EXPECT_EQ(Json::parse(store().get("messageCenterData_2nd")).size(), 3U);

    lobby->setActiveView(LobbyMenu::Intro);
    // Hiding the view removes the rows and keeps the data, so the view can be filled again without
    // a fetch.
    EXPECT_TRUE(messages->messageList.empty());
    EXPECT_EQ(messages->messageCenterOriginData.size(), 3U);
}

TEST_F(MessageCenterControllerTest, AWebLinkOpensAfterTheMarkAndOtherSchemesNeverOpen)
{
    answerMarks(FakeHttpClient::Answer::ok("{}"));
    Json list = messagesFrom(1, 4);
    list[0].set("url", "https://example.org/news");
    list[1].set("url", "corvamere://tables");
    list[2].set("url", "javascript:alert(1)");
    list[3].set("url", "https://example.org/read");
    list[3].set("read", true);
    answerFetch(list);
    fetch();
    lobby->OnClickMessageCenter();
    runner.frames(1);

    // The mark is sent at once, while the link waits: it is still closed after 0.1 seconds and
    // open after 0.25 in total.
    rowOf(1)->OnClickRow();
    EXPECT_EQ(readMarks(), (std::vector<std::string>{"?read_numbers=1"}));
    runner.advance(0.1);
    EXPECT_TRUE(browser->openedUrls().empty());
    runner.advance(0.15);
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://example.org/news"}));
    EXPECT_EQ(rowOf(1)->readIcon->sprite(), "message_read");
    // Three of the four messages started unread, so one mark leaves 2.
    EXPECT_EQ(messages->newMsgCnt, 2);

    // The site's own scheme and a script link are marked read and open nothing.
    rowOf(2)->OnClickRow();
    rowOf(3)->OnClickRow();
    runner.advance(0.5);
    EXPECT_EQ(readMarks().size(), 3U);
    EXPECT_EQ(browser->openedUrls().size(), 1U);
    EXPECT_EQ(messages->newMsgCnt, 0);
    EXPECT_FALSE(inbox->newMessage->activeSelf());

    // A read message opens its link at once, with no mark.
    rowOf(4)->OnClickRow();
    EXPECT_EQ(browser->openedUrls().back(), "https://example.org/read");
    EXPECT_EQ(readMarks().size(), 3U);
}

TEST_F(MessageCenterControllerTest, ATournamentMessageOpensItsPageAfterTheMark)
{
    answerMarks(FakeHttpClient::Answer::ok("{}"));
    Json list = messagesFrom(1, 1);
    list[0].set("tournament", Json::parse(R"({"gameNumber": 5101, "playType": "Scheduled"})"));
    answerFetch(list);
    fetch();
    lobby->OnClickMessageCenter();
    runner.frames(1);
    // The click picks the tournament at once but leaves the message centre in front; the page
    // changes within the next 0.35 seconds.
    rowOf(1)->OnClickRow();
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 5101);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::MessageCenter);
    runner.advance(0.35);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);
    // selectedPlayView still names the message centre although another page is in front.
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::MessageCenter);
    EXPECT_EQ(readMarks(), (std::vector<std::string>{"?read_numbers=1"}));
    // The mark's answer, which came after the view was hidden, still counts.
    EXPECT_TRUE(messages->messageCenterOriginData[0]["read"].asBool());
}

TEST_F(MessageCenterControllerTest, MarkAllReadSendsEveryNumberOnlyWhileSomeAreUnread)
{
    answerMarks(FakeHttpClient::Answer::ok("{}"));
    Json list = messagesFrom(1, 3);
    list[1].set("read", true);
    answerFetch(list);
    fetch();
    lobby->OnClickMessageCenter();
    runner.frames(1);
    messages->onClickForMessageCenter("markAllAsRead");
    runner.frames(3);
    // The numbers follow the stored order, newest first, and include 2, which was read already.
    EXPECT_EQ(readMarks(), (std::vector<std::string>{"?read_numbers=3,2,1"}));
    EXPECT_EQ(messages->newMsgCnt, 0);
    EXPECT_EQ(rowOf(3)->readIcon->sprite(), "message_read");

    // Nothing is unread any more, so this sends no request, and an unknown action name is ignored.
    // The count of marks stays at 1.
    messages->onClickForMessageCenter("markAllAsRead");
    messages->onClickForMessageCenter("somethingElse");
    runner.frames(3);
    EXPECT_EQ(readMarks().size(), 1U);
    EXPECT_EQ(Json::parse(store().get("messageCenterData_2nd"))[0]["read"].asBool(), true);
}

TEST_F(MessageCenterControllerTest, AFailedMarkChangesNothing)
{
    answerFetch(messagesFrom(1, 1));
    fetch();
    answerMarks(FakeHttpClient::Answer::withStatus(500));
    bool called = false;
    // The callback stands for what should follow a successful mark. After a 500 it doesn't run,
    // and the message still counts as unread.
    messages->SendReadMessage("1", true, [&called] { called = true; });
    runner.frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(messages->newMsgCnt, 1);
    // Nothing to mark: the callback runs at once.
    messages->SendReadMessage("99", true, [&called] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(MessageCenterControllerTest, LoggingOutForgetsTheMessagesAndTheNextLoginFetchesAll)
{
    answerFetch(messagesFrom(1, 2));
    fetch();
    ASSERT_TRUE(inbox->newMessage->activeSelf());
    // Switching to the login view is what clears the stored copy, the number, the badge and the
    // shared list.
    lobby->setActiveView(LobbyMenu::Login);
    EXPECT_FALSE(store().has("messageCenterData_2nd"));
    EXPECT_FALSE(store().has("lastMessageNumber"));
    EXPECT_FALSE(inbox->newMessage->activeSelf());
    EXPECT_EQ(state->globalMessageCenterData.size(), 0U);

    // A fetch needs the token, so it is set again. The request then has no query, as on a first
    // fetch.
    state->internalToken = "internal-demo";
    fetch();
    EXPECT_EQ(lastFetch()->url.find('?'), std::string::npos);
}

TEST_F(MessageCenterControllerTest, ANewLobbySceneShowsTheSharedCopyWithoutAFetch)
{
    answerFetch(messagesFrom(1, 2));
    fetch();
    // Clearing the recorded requests makes lastFetch() report only what happens after the lobby is
    // entered again.
    http.clearRequests();
    enterLobby();
    // The footer belongs to the lobby just entered, so the pointer from SetUp is replaced before
    // it is used.
    inbox = lobby->footerView->find("Inbox", engine::Lookup::IncludeInactive)->getComponent<FooterButtonController>();
    EXPECT_EQ(lastFetch(), nullptr);
    EXPECT_TRUE(inbox->newMessage->activeSelf());
    EXPECT_EQ(inbox->newMessageCntText->text(), "2");
}

} // namespace
} // namespace testlobby
