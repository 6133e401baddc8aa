// Reading scenario documents.
#include "localnet/Scenario.h"

#include "localnet/dealer/DealerRules.h"

#include "platform/files/Paths.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace localnet {

namespace {

using engine::Json;

// Turns a scenario document into a Scenario and finds accounts in it. Scenario::fromFile reads and
// parses the text, then passes it to fromJson with the file's folder, where body files are looked
// up. fromJson reads accounts, routes and game-server settings in that order and stops at the
// first error, so the caller gets a complete scenario or none. readAnswer and readAction put their
// reason in a string, to which fromJson adds the route or rule concerned. The lookups return
// pointers into the accounts vector, which hold only while that vector is unchanged.
const std::set<std::string> kHandlers
    = {"accountLogin", "verifyOtp", "authorize", "frontendLogin", "profile", "preference", "balance", "clientReport",
        "clientMessages", "playRestriction", "closeAccount"};

std::string upperCase(std::string text)
{
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::optional<std::string> readFile(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as they are, without line-end translation, so body files go out
    // exactly as stored.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file gives an empty string, not nullopt: only a failure to open counts as
    // unreadable.
    return bytes.str();
}

// Fills answer from one JSON object. After false the answer may be half filled, so the caller must
// drop it.
bool readAnswer(const Json& json, const std::filesystem::path& folder, RouteAnswer& answer, std::string& error)
{
    answer.status = static_cast<int>(json["status"].asInt(200));
    if (answer.status < 100 || answer.status > 599) {
        error = "status " + std::to_string(answer.status) + " is not an HTTP status";
        return false;
    }
    bool jsonBody = false;
    if (json.has("body")) {
        Json body = json["body"];
        // A string body is sent as its own text, without quotes. Any other JSON value is
        // serialized and also makes the default content type application/json.
        jsonBody = !body.isString();
        answer.body = body.isString() ? body.asString() : body.dump();
    }
    if (json.has("bodyFile")) {
        // Without a folder, as when a document doesn't come from a file, the path is taken below
        // the working directory. A path that safeJoin gives no result for and a file that can't be
        // opened end in the same error.
        std::optional<std::filesystem::path> path = engine::safeJoin(folder.empty() ? std::filesystem::path(".") : folder, json["bodyFile"].asString());
        std::optional<std::string> bytes = path ? readFile(*path) : std::nullopt;
        if (!bytes) {
            error = "cannot read body file " + json["bodyFile"].asString();
            return false;
        }
        // This runs after "body" was read, so the file's bytes win when a document gives both.
        answer.body = std::move(*bytes);
    }
    answer.generatedBytes = std::max<int64_t>(0, json["generatedBytes"].asInt());
    // Not raised to 0 like the chunk delay below, because a negative delay has its own meaning:
    // the answer stays silent.
    answer.delaySeconds = json["delay"].asDouble(0);
    answer.chunkBytes = std::max<int64_t>(0, json["chunkBytes"].asInt());
    answer.chunkDelaySeconds = std::max(0.0, json["chunkDelay"].asDouble(0));
    // Only a missing key means never. A 0 cuts the connection before the first body byte, and a
    // negative number counts as 0.
    answer.truncateAfterBytes = json.has("truncateAfter") ? std::max<int64_t>(0, json["truncateAfter"].asInt()) : -1;
    for (const auto& [name, value] : json["headers"].members()) {
        answer.headers.push_back({name, value.asString()});
    }
    // A Content-Type from the document's headers wins, so those must be read before this test.
    // Otherwise a body of {"a": 1} gives application/json, a generated or file body
    // application/octet-stream, and a plain string or no body text/plain.
    if (!engine::findHeader(answer.headers, "Content-Type")) {
        std::string type = jsonBody ? "application/json"
            : (answer.generatedBytes > 0 || json.has("bodyFile")) ? "application/octet-stream"
                                                                  : "text/plain; charset=utf-8";
        answer.headers.push_back({"Content-Type", type});
    }
    return true;
}

bool readAction(const Json& json, GameAction& action, std::string& error)
{
    action.delaySeconds = json["delay"].asDouble(0);
    // The first key found in the order packet, raw, binary, close, drop decides the kind. An
    // action with both "packet" and "close" therefore only sends the packet; closing afterwards
    // takes a second action.
    if (json.has("packet")) {
        action.kind = GameAction::Kind::Packet;
        action.packet = json["packet"];
        action.echoChannel = json["echoChannel"].asBool();
        if (!action.packet.isObject()) {
            error = "a packet action needs a JSON object";
            return false;
        }
        action.fromPayload = json["fromPayload"];
        // The has() test lets a missing fromPayload through while refusing one of the wrong type.
        // Each path must be a non-empty list, so {"amount": ["currency", "value"]} passes and
        // {"amount": "value"} doesn't.
        if (json.has("fromPayload") && !action.fromPayload.isObject()) {
            error = "fromPayload is an object of members and their paths in the packet's payload";
            return false;
        }
        for (const auto& [member, path] : action.fromPayload.members()) {
            if (!path.isArray() || path.size() == 0) {
                error = "fromPayload's \"" + member + "\" needs a path, a list of member names";
                return false;
            }
        }
    } else if (json.has("raw")) {
        action.kind = GameAction::Kind::RawText;
        action.text = json["raw"].asString();
    } else if (json.has("binary")) {
        action.kind = GameAction::Kind::Binary;
        action.text = json["binary"].asString();
    } else if (json.has("close")) {
        action.kind = GameAction::Kind::Close;
        action.closeCode = static_cast<uint16_t>(json["close"].asInt(1000));
        // Tested by value, not by presence, so "drop": false falls through to the error below.
        action.closeReason = json["reason"].asString();
    } else if (json["drop"].asBool()) {
        action.kind = GameAction::Kind::Drop;
    } else {
        error = "an action needs packet, raw, binary, close or drop";
        return false;
    }
    return true;
}

} // namespace

std::optional<Scenario> Scenario::fromJson(const Json& document, std::string* error, const std::filesystem::path& folder)
{
    std::string why;
    // Every refusal in this function leaves through here, which allows callers to pass no error
    // string.
    auto fail = [&](std::string reason) -> std::optional<Scenario> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    if (!document.isObject()) {
        return fail("a scenario is a JSON object");
    }
    Scenario scenario;
    scenario.folder = folder;

    for (const Json& entry : document["accounts"].items()) {
        Account account;
        account.id = entry["id"].asString();
        account.password = entry["password"].asString();
        // The id must be read before this, as the default tokens are built from it: id "p1" gives
        // "session-p1" and "internal-p1".
        account.sessionToken = entry["sessionToken"].asString("session-" + account.id);
        account.internalToken = entry["internalToken"].asString("internal-" + account.id);
        account.newDeviceId = entry["newDeviceId"].asString();
        account.otp = entry["otp"].asString();
        account.profile = entry.has("profile") ? entry["profile"] : Json::object();
        // A missing preference becomes JSON null, while a missing profile or balance becomes an
        // empty object, so code reading the account can tell that no preference was given.
        account.preference = entry.has("preference") ? entry["preference"] : Json(nullptr);
        account.balance = entry.has("balance") ? entry["balance"] : Json::object();
        account.playRestriction = entry["playRestriction"].isObject() ? entry["playRestriction"] : Json::object();
        // The id is the one member an account must have.
        if (account.id.empty()) {
            return fail("an account needs an id");
        }
        scenario.accounts.push_back(std::move(account));
    }

    for (const Json& entry : document["routes"].items()) {
        Route route;
        // Method names are stored in upper case, so "post" in a document means POST.
        route.method = upperCase(entry["method"].asString("GET"));
        route.path = entry["path"].asString();
        route.handler = entry["handler"].asString();
        route.auth = entry["auth"].asString();
        if (route.path.empty() || route.path.front() != '/') {
            return fail("a route needs a path starting with /");
        }
        // An empty handler is allowed and leaves the route to its listed answers. A misspelled
        // name fails when the scenario is loaded, so a new built-in handler must also be added to
        // kHandlers.
        if (!route.handler.empty() && !kHandlers.contains(route.handler)) {
            return fail("unknown handler " + route.handler);
        }
        if (!route.auth.empty() && route.auth != "internal" && route.auth != "session") {
            return fail("unknown auth " + route.auth);
        }
        // A route has two forms: an "answers" list, or status, body and the rest written directly
        // in the route, which makes one answer. The second form also holds for a route with only a
        // handler, which gets a default 200 answer.
        if (entry.has("answers")) {
            for (const Json& answerJson : entry["answers"].items()) {
                RouteAnswer answer;
                if (!readAnswer(answerJson, folder, answer, why)) {
                    return fail(route.path + ": " + why);
                }
                route.answers.push_back(std::move(answer));
            }
        } else {
            RouteAnswer answer;
            if (!readAnswer(entry, folder, answer, why)) {
                return fail(route.path + ": " + why);
            }
            route.answers.push_back(std::move(answer));
        }
        // Only an empty "answers" list gets here. The last answer repeats, so a route must have at
        // least one.
        if (route.answers.empty()) {
            return fail(route.path + ": no answers");
        }
        scenario.routes.push_back(std::move(route));
    }

    scenario.demo = document["demo"];
    Json game = document["gameServer"];
    GameServerScenario& server = scenario.gameServer;
    // The current value serves as the fallback, so the defaults stay where GameServerScenario
    // declares them: without "path" it remains "/gs".
    server.path = game["path"].asString(server.path);
    server.acceptAnyToken = game["acceptAnyToken"].asBool(server.acceptAnyToken);
    server.answerLogin = game["answerLogin"].asBool(server.answerLogin);
    server.loginDelaySeconds = game["loginDelay"].asDouble(0);
    server.serverTimeOffsetMillis = game["serverTimeOffsetMillis"].asInt(0);
    server.joined = game["joined"];
    server.answerHeartbeat = game["answerHeartbeat"].asBool(server.answerHeartbeat);
    server.cashGames = game["cashGames"];
    // A missing section is accepted and one of the wrong type refused. The tournament and jackpot
    // sections below follow the same pattern.
    if (game.has("cashGames") && !server.cashGames.isObject()) {
        return fail("cashGames is an object with \"tables\" and \"pools\"");
    }
    server.dealer = game["dealer"];
    // Called without a has() test, so readDealerRules itself also decides about a missing dealer
    // section.
    if (!dealer::readDealerRules(server.dealer, &why)) {
        return fail(why);
    }
    server.tournaments = game["tournaments"];
    if (game.has("tournaments") && !server.tournaments.isObject()) {
        return fail("tournaments is an object with \"scheduled\", \"sitAndGo\" and \"zone\" counts");
    }
    server.jackpots = game["jackpots"];
    if (game.has("jackpots") && !server.jackpots.isObject()) {
        return fail("jackpots is an object with a \"games\" count");
    }
    for (const Json& entry : game["rules"].items()) {
        GameRule rule;
        rule.event = entry["on"].asString();
        rule.type = entry["type"].asString();
        // Left unset when the key is missing, so a rule for channel 0 stays distinct from a rule
        // without a channel.
        if (entry.has("channel")) {
            rule.channel = entry["channel"].asInt();
        }
        rule.payload = entry["payload"];
        if (entry.has("payload") && !rule.payload.isObject()) {
            return fail("a rule's payload is an object of members to match");
        }
        rule.payloadNot = entry["payloadNot"];
        if (entry.has("payloadNot") && !rule.payloadNot.isObject()) {
            return fail("a rule's payloadNot is an object of members that must not match");
        }
        rule.times = static_cast<int>(entry["times"].asInt(-1));
        // Any other event name is refused here, so a misspelled "on" is reported at load. A login
        // rule needs no type, but a packet rule does.
        if (rule.event != "login" && rule.event != "packet") {
            return fail("a rule is on \"login\" or \"packet\"");
        }
        if (rule.event == "packet" && rule.type.empty()) {
            return fail("a packet rule needs a type");
        }
        for (const Json& actionJson : entry["actions"].items()) {
            GameAction action;
            if (!readAction(actionJson, action, why)) {
                return fail("rule on " + rule.event + " " + rule.type + ": " + why);
            }
            rule.actions.push_back(std::move(action));
        }
        server.rules.push_back(std::move(rule));
    }
    return scenario;
}

std::optional<Scenario> Scenario::fromFile(const std::filesystem::path& file, std::string* error)
{
    std::optional<std::string> text = readFile(file);
    if (!text) {
        if (error != nullptr) {
            *error = "cannot read " + file.string();
        }
        return std::nullopt;
    }
    std::string parseError;
    // Reading and parsing errors carry the file's name. Those from fromJson name the route, rule
    // or section instead.
    std::optional<Json> document = Json::parseStrict(*text, &parseError);
    if (!document) {
        if (error != nullptr) {
            *error = file.string() + ": " + parseError;
        }
        return std::nullopt;
    }
    // The scenario's own folder is passed on, so "bodyFile" paths are relative to the document and
    // not to the working directory.
    return fromJson(*document, error, file.parent_path());
}

const Account* Scenario::findAccount(std::string_view id) const
{
    // Duplicate ids aren't refused on loading, and the first account in document order is the one
    // found. The same goes for the tokens below.
    auto found = std::find_if(accounts.begin(), accounts.end(), [id](const Account& account) { return account.id == id; });
    return found == accounts.end() ? nullptr : &*found;
}

const Account* Scenario::findBySessionToken(std::string_view token) const
{
    // Refused before the search, so that a request without a token can't match an account whose
    // token is empty.
    if (token.empty()) {
        return nullptr;
    }
    auto found = std::find_if(accounts.begin(), accounts.end(), [token](const Account& account) { return account.sessionToken == token; });
    return found == accounts.end() ? nullptr : &*found;
}

const Account* Scenario::findByInternalToken(std::string_view token) const
{
    // The same guard as for session tokens. The two kinds are searched separately, so a session
    // token isn't accepted as an internal one unless the document gives both the same text.
    if (token.empty()) {
        return nullptr;
    }
    auto found = std::find_if(accounts.begin(), accounts.end(), [token](const Account& account) { return account.internalToken == token; });
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace localnet
