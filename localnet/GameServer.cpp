// The game server's answers: login, welcome, heartbeat and the scenario's rules.
#include "localnet/GameServer.h"

#include "localnet/PacketFrame.h"
#include "localnet/TournamentPageSets.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace localnet {

using engine::Json;

namespace {

// The scenario's rules were checked when it was read.
dealer::DealerRules dealerRulesOf(const Scenario& scenario)
{
    // If the rules cannot be read, the dealer runs on default-constructed ones.
    return dealer::readDealerRules(scenario.gameServer.dealer).value_or(dealer::DealerRules{});
}

// The cash lobby lists the dealer's tables and fast-fold pools after the scenario's own rows.
Json lobbyWithDealer(const Json& cashGames, const Json& dealerRows, const Json& dealerPools)
{
    if (dealerRows.size() == 0 && dealerPools.size() == 0) {
        return cashGames;
    }
    // The rows are appended to a clone, so the scenario's own lists keep just the rows they were
    // read with.
    Json lobby = cashGames.isObject() ? cashGames.clone() : Json::object();
    const auto append = [&lobby](const char* list, const Json& rows) {
        Json listed = lobby[list].isArray() ? lobby[list] : Json::array();
        for (const Json& row : rows.items()) {
            listed.push(row);
        }
        // Needed when the scenario had no such list: the array made above belongs to nothing until
        // it is set here.
        lobby.set(list, listed);
    };
    append("tables", dealerRows);
    append("pools", dealerPools);
    return lobby;
}

// The tournament registrations and the jackpot lobby each answer "RegisteredGames" with the
// player's games of their own; the client takes one answer as the whole list, so the answers go
// out as one packet holding both lists of elements, where the first of them stood.
std::vector<Json> joinedRegisteredGames(std::vector<Json> answers)
{
    std::vector<Json> joined;
    // An index and not a pointer, because joined may move its elements when it grows.
    std::optional<std::size_t> registered;
    for (Json& answer : answers) {
        if (answer.member("header").member("type").stringView() != "RegisteredGames") {
            joined.push_back(std::move(answer));
            continue;
        }
        if (!registered) {
            registered = joined.size();
            joined.push_back(std::move(answer));
            continue;
        }
        // The payload is changed through this copy and not put back into joined, so the merge
        // relies on a Json copy sharing its value with the original. The elements are cloned
        // before they are extended, which leaves the list the answer was built from as it was. For
        // example, answers with [a], then [b, c], leave one packet with [a, b, c].
        Json payload = joined[*registered]["payload"];
        Json elements = payload["elements"].isArray() ? payload["elements"].clone() : Json::array();
        for (const Json& element : answer.member("payload").member("elements").items()) {
            elements.push(element.clone());
        }
        payload.set("elements", elements);
    }
    return joined;
}

} // namespace

// The member order in the class matters: m_dealer is declared before m_cashGames, whose
// initialiser asks it for its rows. Those rows are taken once, here. The scenario is kept by
// reference and must outlive the server.
GameServer::GameServer(const Scenario& scenario, Clock clock)
    : m_scenario(scenario)
    , m_clock(std::move(clock))
    , m_dealer(dealerRulesOf(scenario))
    , m_cashGames(lobbyWithDealer(scenario.gameServer.cashGames, m_dealer.cashRows(), m_dealer.poolRows()))
    , m_tournaments(scenario.gameServer.tournaments)
    , m_registrations(scenario.gameServer.tournaments)
    , m_jackpots(scenario.gameServer.jackpots)
{
}

// Describes the client to the dealer anew for each call. nextChannel points into the client's
// state, so the result must not be used after that state is gone. When the token belongs to no
// account, which acceptAnyToken allows, id and name keep their defaults; when the profile lacks an
// external id or nickname, the account's id takes its place.
dealer::DealerClient GameServer::dealerClient(GameClientState& client) const
{
    dealer::DealerClient dealerClient;
    dealerClient.link = client.link;
    dealerClient.nextChannel = &client.nextTableChannel;
    if (const Account* account = m_scenario.findByInternalToken(client.token)) {
        dealerClient.id = account->profile["externalId"].asString(account->id);
        dealerClient.name = account->profile["nickname"].asString(account->id);
    }
    return dealerClient;
}

// An empty payload is written as {}, so the frame has a payload member in either case.
std::string GameServer::packetText(std::string_view type, const Json& payload)
{
    Json header = Json::object();
    header.set("type", type);
    Json frame = Json::object();
    frame.set("header", header);
    frame.set("payload", payload.isEmpty() ? Json::object() : payload);
    return frame.dump();
}

// The offset is added to the given time: 1000 with an offset of 500 gives a serverTime of 1500,
// and a negative offset sets the server's time back. GameSession calls this when a Welcome step
// falls due.
std::string GameServer::welcomeFrame(int64_t nowMillis) const
{
    Json payload = Json::object();
    payload.set("serverTime", static_cast<long long>(nowMillis + m_scenario.gameServer.serverTimeOffsetMillis));
    return packetText("Welcome", payload);
}

namespace {

// The kind stays at its default, Send, and the frame is a text frame.
GameStep sendStep(std::string text, double delaySeconds = 0)
{
    GameStep step;
    step.text = std::move(text);
    step.delaySeconds = delaySeconds;
    return step;
}

} // namespace

GameStep GameServer::closeStep(uint16_t code, std::string reason)
{
    GameStep step;
    step.kind = GameStep::Kind::Close;
    step.closeCode = code;
    step.closeReason = std::move(reason);
    return step;
}

// The login state is not asked, so a binary frame ends the connection before login as well as
// after. 1003 is WebSocket's code for data of a kind that is not accepted.
std::vector<GameStep> GameServer::onBinary(GameClientState&)
{
    return {closeStep(1003, "binary frames are not accepted")};
}

std::vector<GameStep> GameServer::onText(GameClientState& client, std::string_view text)
{
    std::optional<Json> packet = Json::parseStrict(text);
    // The tests run in this order because each needs the one before: text that parses, an object,
    // then a string type in the header. 1007 is WebSocket's code for inconsistent message data.
    if (!packet || !packet->isObject() || !(*packet)["header"]["type"].isString()) {
        return {closeStep(1007, "broken frame")};
    }
    std::string type = (*packet)["header"]["type"].asString();
    // Comes before the loggedIn test, since a login is the one packet taken from a client that is
    // not logged in. onLogin itself turns away a second one.
    if (type == "Login") {
        return onLogin(client, (*packet)["payload"]);
    }
    if (!client.loggedIn) {
        return {closeStep(4003, "not logged in")};
    }
    std::vector<GameStep> steps;
    // Returns before the rules, so a scenario rule for the "HeartBeat" type does not fire, whether
    // or not heartbeats are answered.
    if (type == "HeartBeat") {
        if (m_scenario.gameServer.answerHeartbeat) {
            steps.push_back(sendStep(packetText("HeartBeat", Json::object())));
        }
        return steps;
    }
    // The dealer is asked first, and a packet it handles does not reach the cash lobby, which
    // lists the dealer's tables too and could answer for them a second time. The parts below see
    // the packet in either case.
    if (!m_dealer.handle(now(), *packet, dealerClient(client))) {
        for (const Json& answer : m_cashGames.answer(*packet, client)) {
            steps.push_back(sendStep(answer.dump()));
        }
    }
    // Gathered apart from the steps, because the "RegisteredGames" answers can be joined only once
    // each part has given its own.
    std::vector<Json> answers;
    const bool listsDealerGames = m_dealer.hasSitAndGos();
    // Read once per packet, so the tournament parts count their times from the same moment.
    const int64_t wallMillis = m_wallClock ? m_wallClock()
                                           : std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                                 .count();
    if (!m_tournaments.isEmpty() || listsDealerGames) {
        // The dealer's sit-and-gos are listed with the made ones, as they stand now.
        const Json dealerGames = listsDealerGames && type == "DataSets" ? m_dealer.sitAndGoElements() : Json();
        for (Json& answer : m_tournaments.answer(*packet, wallMillis, dealerGames)) {
            answers.push_back(std::move(answer));
        }
    }
    // Pushed ahead of the registrations' and jackpots' answers, so the dealer's games come before
    // theirs in the joined list.
    if ((listsDealerGames || m_dealer.hasPools()) && type == "RegisteredGames") {
        Json registered = Json::object();
        registered.set("elements", m_dealer.registeredGames(dealerClient(client).id));
        answers.push_back(packetFrame("RegisteredGames", registered));
    }
    if (!m_tournaments.isEmpty()) {
        for (Json& answer : TournamentPageSets::answer(*packet, m_tournaments, wallMillis)) {
            answers.push_back(std::move(answer));
        }
        for (Json& answer : m_registrations.answer(*packet, client.token, m_tournaments, wallMillis)) {
            answers.push_back(std::move(answer));
        }
    }
    for (Json& answer : m_jackpots.answer(*packet)) {
        answers.push_back(std::move(answer));
    }
    for (const Json& answer : joinedRegisteredGames(std::move(answers))) {
        steps.push_back(sendStep(answer.dump()));
    }
    // The rules come last and add to the built-in answers; they do not replace them. Their delays
    // count from now, hence the base of 0.
    appendRules(client, "packet", *packet, 0, steps);
    return steps;
}

std::vector<GameStep> GameServer::onLogin(GameClientState& client, const Json& payload)
{
    const GameServerScenario& server = m_scenario.gameServer;
    std::vector<GameStep> steps;
    // Tested before the fields are filled, so a second login cannot change the token or the other
    // details of the first.
    if (client.loggedIn) {
        return {closeStep(4003, "second login")};
    }
    client.token = payload["token"].asString();
    client.environment = payload["environment"].asString();
    client.platform = payload["platform"].asString();
    client.clientKind = payload["client"].asString();
    // The login is left unanswered and loggedIn stays false: the login rules do not fire, and a
    // later packet other than a login closes the connection with 4003.
    if (!server.answerLogin) {
        return steps;
    }
    // Even with acceptAnyToken an empty token is refused. Without it, the token must be the
    // internal token of one of the scenario's accounts.
    bool known = server.acceptAnyToken ? !client.token.empty() : m_scenario.findByInternalToken(client.token) != nullptr;
    double delay = server.loginDelaySeconds;
    if (!known) {
        Json refused = Json::object();
        refused.set("success", false);
        refused.set("failure", "401");
        GameStep answer = sendStep(packetText("LoginResult", refused), delay);
        GameStep close = closeStep(4001, "login refused");
        // The close waits as long as the refusal and stands after it in the list, so that the
        // client can read why it was refused.
        close.delaySeconds = delay;
        return {answer, close};
    }
    // Takes effect at once, not after the delay: with a login delay of 2 seconds, a packet that
    // arrives after half a second is already handled as a logged-in client's.
    client.loggedIn = true;
    Json accepted = Json::object();
    accepted.set("success", true);
    steps.push_back(sendStep(packetText("LoginResult", accepted), delay));
    // The text stays empty because GameSession::run builds the frame when the step is due; a time
    // written here would be behind by the login delay.
    GameStep welcome = sendStep({}, delay);
    welcome.kind = GameStep::Kind::Welcome;
    steps.push_back(welcome);
    if (server.joined.isObject()) {
        steps.push_back(sendStep(packetText("Joined", server.joined), delay));
    }
    // The login rules get an empty packet, so their payload conditions are not tested, and a rule
    // that names a channel cannot fire. Their delays are added to the login delay.
    appendRules(client, "login", Json(), delay, steps);
    return steps;
}

// Further payload members do not matter: wanted {"a": 1} matches {"a": 1, "b": 2}. A nested value
// must be equal as a whole. An empty wanted matches every payload.
bool GameServer::payloadMatches(const Json& wanted, const Json& payload)
{
    for (const auto& [key, value] : wanted.members()) {
        if (!payload.has(key) || !(payload[key] == value)) {
            return false;
        }
    }
    return true;
}

// The counterpart of payloadMatches: one equal member is enough, and an empty unwanted finds
// nothing, so a rule without exclusions is not held back.
bool GameServer::holdsAny(const Json& unwanted, const Json& payload)
{
    for (const auto& [key, value] : unwanted.members()) {
        if (payload.has(key) && payload[key] == value) {
            return true;
        }
    }
    return false;
}

// Each member of paths names an answer member and the list of keys that leads to its value. With
// {"game": ["request", "id"]} and a payload of {"request": {"id": 7}}, the answer's payload gets
// "game": 7.
void GameServer::copyFromPayload(const Json& paths, const Json& payload, Json& answer)
{
    for (const auto& [member, path] : paths.members()) {
        Json value = payload;
        for (const Json& step : path.items()) {
            // A missing key makes the value empty, and it stays empty for the remaining steps. The
            // member is then skipped, and whatever the rule's packet holds there stands.
            value = value.isObject() && value.has(step.asString()) ? value[step.asString()] : Json();
        }
        if (value.isEmpty()) {
            continue;
        }
        if (!answer["payload"].isObject()) {
            answer.set("payload", Json::object());
        }
        answer["payload"].set(member, value.clone());
    }
}

void GameServer::appendRules(GameClientState& client, std::string_view event, const Json& packet, double baseDelay,
    std::vector<GameStep>& steps)
{
    const std::vector<GameRule>& rules = m_scenario.gameServer.rules;
    // Counts are kept per client under the rule's index. The resize makes room on the first call
    // and keeps the counts on later ones.
    client.fired.resize(rules.size(), 0);
    std::string type = packet["header"]["type"].asString();
    Json channel = packet["header"]["channel"];
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const GameRule& rule = rules[index];
        if (rule.event != event || (event == "packet" && rule.type != type)) {
            continue;
        }
        if (rule.channel && (!channel.isInt() || channel.asInt() != *rule.channel)) {
            continue;
        }
        if (event == "packet" && !payloadMatches(rule.payload, packet["payload"])) {
            continue;
        }
        if (event == "packet" && holdsAny(rule.payloadNot, packet["payload"])) {
            continue;
        }
        // A negative times means no limit, 0 means the rule does not fire, and 2 means twice for
        // this client. This test and the count come after the other conditions, so a packet that
        // fails them does not use up a firing.
        if (rule.times >= 0 && client.fired[index] >= rule.times) {
            continue;
        }
        ++client.fired[index];
        // The loop goes on after a match, so several rules can answer one packet, in the order the
        // scenario lists them.
        for (const GameAction& action : rule.actions) {
            GameStep step;
            // Each delay counts from the event, not from the action before it: a base of 2 with
            // actions at 0.5 and 1 gives 2.5 and 3. A negative delay counts as 0.
            step.delaySeconds = baseDelay + std::max(0.0, action.delaySeconds);
            switch (action.kind) {
            case GameAction::Kind::Packet: {
                // The rule's packet serves every client and every firing. Without the clone, the
                // echoed channel and the copied members would stay in the scenario.
                Json copy = action.packet.clone();
                if (action.echoChannel && channel.isInt()) {
                    copy["header"].set("channel", channel.clone());
                }
                copyFromPayload(action.fromPayload, packet["payload"], copy);
                step.text = copy.dump();
                break;
            }
            case GameAction::Kind::RawText:
                step.text = action.text;
                break;
            case GameAction::Kind::Binary:
                step.text = action.text;
                step.binary = true;
                break;
            case GameAction::Kind::Close:
                step.kind = GameStep::Kind::Close;
                step.closeCode = action.closeCode;
                step.closeReason = action.closeReason;
                break;
            case GameAction::Kind::Drop:
                step.kind = GameStep::Kind::Drop;
                break;
            }
            steps.push_back(std::move(step));
        }
    }
}

} // namespace localnet
