// The bridge to the game-server connector page of one scene: the hidden web view, the page
// calls, the page's messages and the connection lifecycle of the scene.
#pragma once

#include "core/SceneNames.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"
#include "server/PendingRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebView;
struct WebViewMessage;
} // namespace engine

class CommonUiPopup;
class ConnectionRecovery;
class LobbyController;
class LobbyPacketRouting;
class PageMessages;

// One per scene that talks to the game server; the scene's name ("GameScene" or not) selects the
// table or the lobby behaviour everywhere. Everything runs on the main thread: the page delivers
// one message at a time and the next only after this bridge has acknowledged the last. The bridge
// is the front: the routing of the page's messages with the joining of pieces (PageMessages) and
// the table scene's recovery of a lost connection (ConnectionRecovery) are classes of their own.
class SocketController : public engine::Component {
public:
    // The bridge of the loaded scene; null when none.
    static SocketController* socketManager;

    static constexpr std::string_view kPagePath = "local_www/webview.html";
    static constexpr std::string_view kMessageScheme = "mistvale";
    static constexpr std::string_view kTableScene = SceneNames::kTableScene;
    static constexpr std::string_view kLobbyScene = SceneNames::kLobbyScene;
    // Seconds the table scene waits for a first connection after the page has loaded.
    static constexpr double kFirstConnectionWaitSeconds = 30.0;
    // Table-scene reloads in a row without an opened connection before the player is sent back.
    static constexpr int32_t kMaxSceneReloads = 4;
    // Tries without any network before the table scene gives up.
    static constexpr int32_t kMaxOfflineTries = 100;

    SocketController();
    ~SocketController() override;

    using CallbackGetHashingAuth = std::function<void(const std::string& auth)>;
    using CallbackIsSocketConnected = std::function<void(bool connected)>;

    // The lobby root's canvas (the node that carries the lobby root); the bridge's own node when
    // not set. Not used in the table scene.
    engine::Node* lobbyCanvas = nullptr;
    // The hidden web view; absent until first created.
    std::unique_ptr<engine::WebView> webView;
    // The name of the scene that was active when the bridge started.
    std::string scene;
    // The pieces of a message delivered in pieces, joined so far.
    std::string combinedString;
    // The client's view of whether the page's game-server connection is up.
    bool isConnected = false;
    // True once the connector page has finished loading.
    bool webViewLoaded = false;
    engine::RoutineHandle waitAndReloadCoroutine;
    engine::RoutineHandle onNotConnectedCoroutine;
    engine::RoutineHandle onSocketClosedCoroutine;
    // One pending receiver each; a second request replaces the first.
    CallbackGetHashingAuth callbackGetHashingAuth;
    CallbackIsSocketConnected callbackIsSocketConnected;

    // Creates the web view and loads the connector page, or, when the page is already there,
    // starts the connection again (the front-end login's "OpenWebViewForSocketIO").
    void OpenWebViewForSocketIO();
    // Calls the page's startGame with the internal token; nothing before login.
    void connectSocketIO();
    // Sends a packet without a channel. Without a payload "{}" goes out; an empty JSON value
    // (no type) goes out as null.
    void sendCorePacket(const std::string& type, const std::optional<engine::Json>& payload = std::nullopt);
    // Sends a table packet on the server's channel of that table.
    void sendCorePacketWithChannel(int32_t channel, const std::string& type, const engine::Json& payload);
    // Sends one data-set query text as a "DataSet" packet.
    void getDataSetWithString(const std::string& query);

    // Data-set queries, each sent as one "DataSet" packet (or, for several at once, one
    // "DataSets" packet whose "requests" keep their order); the answers arrive later as
    // "DataSetResult" or "DataSetsResult" and are matched on their "classes" and "where".
    // `isUseCache` is true for the refresh of a list already shown.
    void getDataSetForCashGames(bool isUseCache);
    void getDataSetsForCashGames(bool isUseCache);
    void getDataSetForFleetorGames();
    void getCashGameDataSetWithGameNumber(int32_t gameNumber, int32_t tableNumber);
    void getRushGameDataSetWithGameNumber(int32_t gameNumber);
    void getDataSetJackpots(bool isUseCache);
    void getDataSetsForTournamentGames(bool isUseCache);
    // The tournament builders ask "scheduled" for the play type "Scheduled", "sit-and-go" else.
    void getDataSetTournamentWithGameNumber(const std::string& playType, int32_t gameNumber);
    void getGameDetailsDataSetTournamentWithGameNumber(const std::string& playType, int32_t gameNumber);
    void getPrizeStructuresDataSetTournamentWithGameNumber(const std::string& playType, int32_t gameNumber);
    void getPrizesDataSetsForTournamentGamesWithGameNumber(
        const std::string& playType, int32_t gameNumber, bool isUseCache);
    void getTablesDataSetsForTournamentGamesWithGameNumber(
        const std::string& playType, int32_t gameNumber, bool isUseCache);
    void getLevelsDataSetForTournamentGamesWithGameNumber(const std::string& playType, int32_t gameNumber);
    void getBreaksDataSetForTournamentGamesWithGameNumber(const std::string& playType, int32_t gameNumber);
    void getRanksDataSetForTournamentGamesWithGameNumber(
        const std::string& playType, int32_t gameNumber, bool isUseCache);
    // The staking lists filtered by a caller's key and value; the integer form writes the value
    // as a bare number.
    void getStakingDataSet(bool isUseCache, const std::string& key, const std::string& value);
    void getStakingDataSet(bool isUseCache, const std::string& key, int32_t value);
    void getStakingSubscriptionDataSet(bool isUseCache, const std::string& key, const std::string& value);
    // Asks the registered games ("RegisteredGames" with an empty payload).
    void fetchRegisteredGames();
    // Asks the page to hash the login credentials; the answer arrives as "callback_getHashingAuth"
    // ("failure" at once when the page call fails).
    void getHashingAuth(const std::string& id, const std::string& password, CallbackGetHashingAuth callback);
    // Asks the page whether its connection is up; false at once when the page call fails.
    void isSocketConnected(CallbackIsSocketConnected callback);
    // Tells the page to close its game-server connection.
    void closeCoreServer();
    // Empties the piece buffer here and in the page.
    void cleanSplitStringsForWebView();
    // Tells the page which game-server address to use.
    void setGsUrl(const std::string& url);
    // A payload member's JSON text without double quotes, parsed; FormatError when it does not
    // parse.
    static int32_t getPayloadParseInt(const engine::Json& member);
    static std::string getPayloadParseString(const engine::Json& member);
    static bool getPayloadParseBool(const engine::Json& member);
    // A hook for page log lines; it does nothing.
    void sendToLog(const std::string& message);

    // Lifecycle steps, one per page message.
    void callback_socketOpened();
    void callback_socketReopened();
    void callback_socketClosed();
    void callback_socketForceClosed();
    void callback_joined(const std::string& packetText);
    void callback_unjoined();
    void callback_welcome(const std::string& diffServerTime);
    // One whole packet text from the page: dropped, or handed to the table dispatcher or the
    // lobby routing.
    void callback_socketMessage(const std::string& packetText);

    // The network error popup ("503"); its button leads back to the login view.
    void raiseNetworkConnectionPopup();
    // Clears the web view's cache.
    void purgeCache();
    // The play-restriction check of a notice; resolves with the restrictions document.
    engine::Promise<engine::Json> checkRestrictions(const engine::Json& payload);
    // The application went to (true) or came back from (false) the background.
    void OnApplicationPause(bool pauseStatus);

    // "InvitationAcknowledgement" for an accepted invitation: its "timestamp" as text, or null
    // when it has none.
    void sendInvitationAcknowledgement(const engine::Json& invitationPayload);

    // ---- Promise-style requests ----
    // Each sends its packet and hands back a promise of the whole answer packet. Every kind has
    // one pending slot; a second request of a kind replaces (and rejects) the pending one. A
    // request with no answer rejects with an empty message after 10 s. The lobby's packet routing
    // settles them; in the table scene they only time out.
    PendingRequest<engine::Json> deferredForVerifiedAccount{*this, "reject_deferredForVerifiedAccount"};
    PendingRequest<engine::Json> defferedForGameDetail{*this, "reject_defferedForGameDetail"};
    PendingRequest<engine::Json> defferedForStakingDataSetByGameNumber{
        *this, "reject_defferedForStakingDataSetByGameNumber"};
    PendingRequest<engine::Json> defferedForStakingDataSetByStakee{
        *this, "reject_defferedForGetStakingDataSetByStakeeWithPromise"};
    PendingRequest<engine::Json> defferedForStakingDataSetByStakeNumber{
        *this, "reject_defferedForGetStakingDataSetByStakeNumberWithPromise"};
    PendingRequest<engine::Json> defferedForStakingSubDataSetByGameNumber{
        *this, "reject_defferedForGetStakingSubscriptionDataSetByGameNumberWithPromise"};
    PendingRequest<engine::Json> defferedForOwnedTicket{*this, "reject_defferedForGetOwnedTicketsWithPromises"};
    PendingRequest<engine::Json> defferedForReentranceState{*this, "reject_defferedForGetReentranceStatWithPromise"};
    PendingRequest<engine::Json> defferedForAddBuddies{*this, "reject_defferedForAddPlayerBuddiesWithPromise"};
    PendingRequest<engine::Json> defferedForRemoveBuddies{*this, "reject_defferedForRemovePlayerBuddiesWithPromise"};
    PendingRequest<engine::Json> defferedForBuddies{*this, "reject_defferedForFetchPlayerBuddiesWithPromise"};
    PendingRequest<engine::Json> defferedForAddNotes{*this, "reject_defferedForAddPlayerNoteWithPromise"};
    PendingRequest<engine::Json> defferedForRemoveNotes{*this, "reject_defferedForRemovePlayerNoteWithPromise"};
    PendingRequest<engine::Json> defferedForNotes{*this, "reject_defferedForFetchPlayerNotesWithPromise"};

    // "FetchStakingVerifiedAccount" {}.
    engine::Promise<engine::Json> fetchStakingVerifiedAccountPromise();
    // One tournament's "game-details" row; the class word ("scheduled" or "sit-and-go") as given.
    engine::Promise<engine::Json> getGameDetailsWithPromise(const std::string& classWord, int32_t gameNumber);
    // The staking lists of a game, of a stakee, and one stake.
    engine::Promise<engine::Json> getStakingDataSetByGameNumberWithPromise(int32_t gameNumber);
    engine::Promise<engine::Json> getStakingDataSetByStakeeWithPromise(const std::string& stakee);
    engine::Promise<engine::Json> getStakingDataSetByStakeNumberWithPromise(int64_t stakeNumber);
    // The staking subscriptions filtered by the key and value, both texts.
    engine::Promise<engine::Json> getStakingSubscriptionDataSetByGameNumberWithPromise(
        const std::string& key, const std::string& value);
    // "OwnedTickets" {}.
    engine::Promise<engine::Json> getOwnedTicketsWithPromise();
    // "ReentranceState" {"gameNumber"}.
    engine::Promise<engine::Json> getReentranceStatWithPromise(int32_t gameNumber);
    // The staking buddy list: add, remove, fetch filtered by a key ("gameNumber" values are sent
    // as numbers; a value that is no 32-bit number rejects at once and sends nothing).
    engine::Promise<engine::Json> addPlayerBuddiesWithPromise(const std::string& externalId);
    engine::Promise<engine::Json> removePlayerBuddiesWithPromise(const std::string& externalId);
    engine::Promise<engine::Json> fetchPlayerBuddiesWithPromise(const std::string& key, const std::string& value);
    // The staking notes: add, remove, fetch as for the buddies.
    engine::Promise<engine::Json> addPlayerNoteWithPromise(const std::string& externalId, const std::string& note);
    engine::Promise<engine::Json> removePlayerNoteWithPromise(const std::string& externalId);
    engine::Promise<engine::Json> fetchPlayerNotesWithPromise(const std::string& key, const std::string& value);

    // The time-outs (nothing when the slot is empty) and the answers (the whole packet).
    void reject_deferredForVerifiedAccount();
    void resolve_deferredForVerifiedAccount(const engine::Json& packet);
    void reject_defferedForGameDetail();
    void resolve_defferedForGameDetail(const engine::Json& packet);
    void reject_defferedForStakingDataSetByGameNumber();
    void resolve_defferedForStakingDataSetByGameNumber(const engine::Json& packet);
    void reject_defferedForGetStakingDataSetByStakeeWithPromise();
    void resolve_defferedForGetStakingDataSetByStakeeWithPromise(const engine::Json& packet);
    void reject_defferedForGetStakingDataSetByStakeNumberWithPromise();
    void resolve_defferedForGetStakingDataSetByStakeNumberWithPromise(const engine::Json& packet);
    void reject_defferedForGetStakingSubscriptionDataSetByGameNumberWithPromise();
    void resolve_defferedForGetStakingSubscriptionDataSetByGameNumberWithPromise(const engine::Json& packet);
    void reject_defferedForGetOwnedTicketsWithPromises();
    void resolve_defferedForGetOwnedTicketsWithPromise(const engine::Json& packet);
    void reject_defferedForGetReentranceStatWithPromise();
    void resolve_defferedForGetReentranceStatWithPromise(const engine::Json& packet);
    void reject_defferedForAddPlayerBuddiesWithPromise();
    void resolve_defferedForAddPlayerBuddiesWithPromise(const engine::Json& packet);
    void reject_defferedForRemovePlayerBuddiesWithPromise();
    void resolve_defferedForRemovePlayerBuddiesWithPromise(const engine::Json& packet);
    void reject_defferedForFetchPlayerBuddiesWithPromise();
    void resolve_defferedForFetchPlayerBuddiesWithPromise(const engine::Json& packet);
    void reject_defferedForAddPlayerNoteWithPromise();
    void resolve_defferedForAddPlayerNoteWithPromise(const engine::Json& packet);
    void reject_defferedForRemovePlayerNoteWithPromise();
    void resolve_defferedForRemovePlayerNoteWithPromise(const engine::Json& packet);
    void reject_defferedForFetchPlayerNotesWithPromise();
    void resolve_defferedForFetchPlayerNotesWithPromise(const engine::Json& packet);

    // Resolves the first pending request, in the lobby's matching order, that the packet
    // answers; false when it answers none. A packet settles at most one request.
    bool resolvePromiseAnswer(const engine::Json& packet);

    // The two ways a packet goes to the page: without a channel (`sendCorePacket`, and the
    // data-set texts) or on a table's server channel (`sendCorePacketWithChannel`).
    enum class SendForm { WithoutChannel, WithChannel };
    // Every packet the bridge is asked to send (channel -1 for packets without one), also one
    // dropped for want of a web view; for observers such as table packet logs and tests.
    engine::Signal<SendForm, int32_t, const std::string&, const engine::Json&> onPacketSent;
    // Every packet from the page that passed the drops, just before it is handed to the table
    // dispatcher or the lobby routing.
    engine::Signal<const engine::Json&> onPacketReceived;

    // The address last handed to the page.
    const std::string& gsUrl() const { return m_gsUrl; }
    bool isTableScene() const { return scene == kTableScene; }
    // The try counter of the current lost connection.
    int32_t reloadTries() const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    friend class ConnectionRecovery;
    friend class LobbyPacketRouting;
    friend class PageMessages;

    void createWebView();
    void onPageFinished(const std::string& path, bool loaded);
    void onWebViewMessage(const engine::WebViewMessage& message);
    void evaluate(const std::string& script, std::function<void(const std::string&)> completion = {});
    void acknowledge();

    // The lobby's status question after the server closed the connection, then its box.
    engine::Routine askStatusAfterForceClose();
    engine::Routine applyRestrictionCheck(engine::Promise<engine::Json> check);
    void onRestrictionsResolved(const engine::Json& result);
    void showTermsAndConditions(const engine::Json& terms);
    // The terms box's decline: the back-end logout, then the login view.
    engine::Routine declineTerms();
    // After the return from the background: the balance, then a new connection when needed.
    engine::Routine checkAfterResume(bool connected);
    void showLoginView();
    void backToLobbyLogin();

    // The table scene's popups are those of the focused table; the lobby's are the shared ones.
    CommonUiPopup* popupBox() const;
    LobbyController* lobbyRoot() const;
    void spinOn() const;
    void spinOff() const;

    std::unique_ptr<PageMessages> m_messages;
    std::unique_ptr<LobbyPacketRouting> m_lobbyRouting;
    std::unique_ptr<ConnectionRecovery> m_recovery;
    std::string m_gsUrl;
    // The page that finished loading is our packaged connector page.
    bool m_isOurPage = false;
};
