// Writes the seed corpora of the fuzz targets from the local network's scenarios: their documents,
// their packets (as texts, as frames, as page messages, as script calls, HTML- and URL-encoded),
// their balances, and the texts and numbers they carry. Seeds are named "seed-" and a digest of
// their bytes; the earlier seeds of a target are replaced, every other file of its corpus (inputs
// that once failed) stays.
//
//     fuzz_seeds <scenario folder> <corpus folder>
#include "localnet/JackpotGames.h"
#include "localnet/TournamentGames.h"
#include "lobby/TournamentFilterDocument.h"
#include "platform/json/Json.h"
#include "platform/net/HtmlEntities.h"
#include "platform/net/Sha256.h"
#include "platform/net/UrlCoding.h"
#include "platform/webview/ScriptLiteral.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Json;
using engine::ScriptLiteral;

using Corpora = std::map<std::string, std::set<std::string>>;

// Every packet of a scenario: the values under "packet" in its rules' actions, and the joined
// message as the page hands it over.
void collectPackets(const Json& value, std::vector<Json>& packets)
{
    // A packet already taken is searched as well, so a packet nested inside another is collected
    // too, after its parent.
    for (const auto& [key, member] : value.members()) {
        // A "packet" member without an object as header is not taken, but the recursion below
        // still looks through it.
        if (key == "packet" && member.isObject() && member["header"].isObject()) {
            packets.push_back(member);
        }
        collectPackets(member, packets);
    }
    for (const Json& item : value.items()) {
        collectPackets(item, packets);
    }
}

// The texts and printed numbers of every leaf.
void collectLeaves(const Json& value, std::set<std::string>& texts)
{
    // Member names, booleans and nulls are left out. The set keeps a text once, however often the
    // scenario repeats it.
    if (value.isString() || value.isNumber()) {
        texts.insert(value.asString());
    }
    for (const auto& [key, member] : value.members()) {
        collectLeaves(member, texts);
    }
    for (const Json& item : value.items()) {
        collectLeaves(item, texts);
    }
}

// A packet as the page delivers it in pieces of at most `piece` bytes: the last piece has index 0.
std::string asPieces(const std::string& text, size_t piece)
{
    std::vector<std::string> parts;
    // The cut counts bytes, so it may fall inside a multi-byte character or a JSON escape. substr
    // shortens the last piece: 90 bytes in pieces of 40 give 40, 40 and 10.
    for (size_t at = 0; at < text.size(); at += piece) {
        parts.push_back(text.substr(at, piece));
    }
    std::string lines;
    for (size_t index = 0; index < parts.size(); ++index) {
        // The index counts the pieces still to come, so three pieces carry 2, 1 and 0 in that
        // order.
        const size_t remaining = parts.size() - 1 - index;
        // Encoding comes after the cut, piece by piece, so an entity or percent escape is never
        // split between two messages. HTML goes inside and percent outside; a reader has to undo
        // them in the reverse order.
        lines += "callback_socketMessage?packet=" + engine::url::percentEncode(engine::html::encode(parts[index]))
            + "&index=" + std::to_string(remaining) + "\n";
    }
    return lines;
}

// Sorts the content of one scenario into the seed sets, keyed by target name. The sets are shared
// by the scenarios of a run, so a seed that two of them produce is kept once. `text` must be the
// source that `scenario` was parsed from, as it becomes a seed of its own.
void addScenario(const Json& scenario, const std::string& text, Corpora& corpora)
{
    corpora["json"].insert(text);
    // The reprinted document joins the raw text, so the corpus has the file's own spacing next to
    // the printer's; where the two are equal the set keeps one.
    corpora["json"].insert(scenario.dump());
    for (const Json& route : scenario["routes"].items()) {
        if (route["path"].asString() == "/frontend/client-message" && route["method"].asString() == "GET") {
            // A stored copy and a fetched answer, one per line.
            corpora["message_center"].insert(route["body"].dump());
            corpora["message_center"].insert(route["body"].dump() + "\n" + route["body"].dump());
            // Here the stored copy is an empty list, while the seed before it has the same
            // messages on both sides.
            corpora["message_center"].insert("[]\n" + route["body"].dump());
        }
        if (route["path"].asString() == "/updapp/mobile-skin.json") {
            corpora["update_manifest"].insert(route["body"].dump());
            corpora["update_manifest"].insert("2.3\n2.3.0\n" + route["body"].dump());
        }
    }

    std::vector<Json> packets;
    collectPackets(scenario, packets);
    const Json joined = scenario["gameServer"]["joined"];

    // These three gather whole sessions while the loop also files single packets. `hand` has one
    // packet per line, `messages` opens the socket before the first packet, and `scripts` starts
    // the game before the first send. They are filed after their last line has been added.
    std::string hand;
    std::string messages = "callback_socketOpened\ncallback_welcome?diffServerTime=-1500\n";
    std::string scripts = "window.startGame('mc', 'internal-fuzz', 'local', 'mobile:android', 'False');\n";
    for (Json packet : packets) {
        // A packet that names a channel keeps it. One without gets channel 5, the number the
        // script calls below also use, except for the two types named here, which stay without a
        // channel.
        if (!packet["header"].has("channel") && packet["header"]["type"].asString() != "PlayerRestrictions"
            && packet["header"]["type"].asString() != "RegisteredGames") {
            packet["header"].set("channel", 5);
        }
        // Printed after the channel is set, so the seeds made from this text carry it.
        const std::string printed = packet.dump();
        const std::string type = packet["header"]["type"].asString();
        const std::string payload = packet["payload"].dump();
        corpora["json"].insert(printed);
        corpora["dispatcher"].insert(printed);
        corpora["frame_header"].insert(printed);
        // Position 1 is just behind the opening brace, so the text becomes { "header" : {"custom"
        // : true}, and then the packet's own members. The result holds "header" twice, the decoy
        // first and with spaces around its colon. The trailing comma is valid because a collected
        // packet has at least its own header.
        corpora["frame_header"].insert(packet.dump().insert(1, " \"header\" : {\"custom\" : true}, "));
        if (type == "DataSetResult") {
            corpora["table_data_sets"].insert(payload);
        }
        if (type == "LiveConnectivity") {
            corpora["live_counts"].insert(printed);
        }
        hand += printed + "\n";

        // An unsplit packet travels with index -1, whereas pieces count down to 0.
        const std::string whole = "callback_socketMessage?packet="
            + engine::url::percentEncode(engine::html::encode(printed)) + "&index=-1";
        corpora["bridge_messages"].insert(whole);
        // With pieces of 40 bytes, a packet of 100 bytes becomes three messages in one seed, with
        // indexes 2, 1 and 0.
        corpora["bridge_messages"].insert(asPieces(printed, 40));
        // The first line makes the bridge target change to the table scene, so the same packet
        // also reaches that scene's bridge. The custom message after it carries the packet without
        // an index.
        corpora["bridge_messages"].insert("scene:GameScene\n" + whole + "\ncallback_customMessage?packet="
            + engine::url::percentEncode(engine::html::encode(printed)));
        messages += whole + "\n";

        corpora["text_coding"].insert(engine::html::encode(printed));
        corpora["text_coding"].insert(engine::url::percentEncode(printed));
        corpora["text_coding"].insert(engine::url::formEncode(printed));
        // The other three seeds hold one coding at a time; this one nests both inside a query, as
        // a page message does.
        corpora["text_coding"].insert("packet=" + engine::url::percentEncode(engine::html::encode(printed)) + "&index=0");

        // The payload is JSON text passed as a string argument, so it is quoted as a script
        // literal; its own quotation marks would otherwise end the argument.
        const std::string send = "window.kSendCorePacket(" + ScriptLiteral::quote(type) + ", " + ScriptLiteral::quote(payload) + ");";
        const std::string sendOnChannel = "window.kSendCorePacketWithChannel(5, " + ScriptLiteral::quote(type) + ", "
            + ScriptLiteral::quote(payload) + ");";
        corpora["script_call"].insert(send);
        corpora["script_call"].insert(sendOnChannel);
        scripts += sendOnChannel + "\n";
        // The first line tells what kind of answer follows: "report" here, "balance" for the
        // accounts below.
        corpora["session_answers"].insert("report\n" + printed);
    }
    // Without packets the hand is empty, and no empty seed is filed for the dispatcher.
    if (!hand.empty()) {
        corpora["dispatcher"].insert(hand);
    }
    if (!joined.isEmpty()) {
        // The joined message is percent-encoded without the HTML step that the socket messages go
        // through.
        const std::string joinedLine = "callback_joined?packet=" + engine::url::percentEncode(joined.dump());
        corpora["bridge_messages"].insert(joinedLine);
        messages += joinedLine + "\n";
    }
    // Filed even when the scenario has no packets; the seed is then a session that opens, is
    // welcomed and closes.
    corpora["bridge_messages"].insert(messages + "callback_socketClosed\n");

    for (const Json& account : scenario["accounts"].items()) {
        if (account.has("balance")) {
            corpora["session_answers"].insert("balance\n" + account["balance"].dump());
        }
        const std::string id = account["id"].asString();
        const std::string password = account["password"].asString();
        scripts += "window.getHashingAuth(" + ScriptLiteral::quote(id) + ", " + ScriptLiteral::quote(password) + ");\n";
        corpora["bridge_messages"].insert("callback_getHashingAuth?auth=" + engine::url::percentEncode(id));
        // The front-end login answer that carries the account's stored preference document.
        Json answer = Json::object();
        answer.set("internalToken", "internal-fuzz");
        answer.set("profile", account["profile"]);
        // An account without a stored preference still gets the member, as an explicit null, so
        // both forms of the answer are seeded.
        answer.set("preference", account.has("preference") ? account["preference"] : Json(nullptr));
        corpora["preference"].insert(answer.dump());
        if (account["playRestriction"].isObject()) {
            corpora["play_restrictions"].insert(account["playRestriction"].dump());
        }
    }
    // The account calls were appended after the packet sends, so the seed runs from the game's
    // start through the sends and the hashing calls to the close. The last call has no semicolon,
    // which gives the target a statement ended by the end of the text.
    corpora["script_call"].insert(scripts + "window.pushPacket();\nwindow.isSocketConnected();\nwindow.closeCoreServer()");

    // The cash lobby's rows under the default filter documents, one kind of row at a time, and a
    // whole answer.
    const Json cashGames = scenario["gameServer"]["cashGames"];
    // Two documents of one line each, the filter and then the stakes; the row or answer appended
    // later makes the third line. A line feed inside either document would shift that layout.
    const std::string documents = std::string(R"({"title":"","format":{"7DaysNoRathole":true,"AllinorFold":true,)")
        + R"("BombPot":true,"Cap":true,"Short":true,"Standard":false},"stakes":{"Min":true,"MinValue":100,"Max":false,)"
        + R"("MaxValue":200},"hideTables":{"FullTable":false,"EmptyTable":true},"playersPerTable":{"HeadsUp":true,)"
        + R"("4Max":true,"6Max":false,"8Max":true,"9Max":true},"ante":{"show":false,"hide":false,"only":true}})" + "\n"
        + R"({"stakesTypeV2":{"holdem":{"high":false,"medium":true,"low":false,"micro":false}}})" + "\n";
    // Declared outside the loop over the two lists, so a pool row of a kind already seen among the
    // tables adds no second seed.
    std::set<std::string> kinds;
    for (const char* list : {"tables", "pools"}) {
        Json elements = Json::object();
        for (const Json& row : cashGames[list].items()) {
            std::string kind = row["betLimitType"].asString() + row["gameType"].asString();
            for (const char* format : {"capAmount", "bombPotMultiplier", "ante", "ratholingExpiryTime", "displayGroup"}) {
                // The name of a format field joins the key when the row has it, whatever its
                // value. A Pot Limit Omaha row with an ante gives "Pot LimitOmahaante", and
                // another that differs just in the ante's amount counts as the same kind.
                kind += row.has(format) ? format : "";
            }
            // insert reports true in `second` when the key is new, so the first row of a kind is
            // the one that becomes a seed.
            if (kinds.insert(kind).second) {
                corpora["cash_list"].insert(documents + row.dump());
            }
            // The size before the insertion serves as the key, so the rows are numbered "0", "1",
            // "2" in list order.
            elements.set(std::to_string(elements.size()), row);
        }
        if (elements.size() > 0) {
            Json answer = Json::object();
            answer.set("classes", Json::parse(R"(["tables","cash"])"));
            answer.set("totalSize", static_cast<int64_t>(elements.size()));
            // "0" is also the key of the first row, so the answer declares void an element that it
            // carries.
            answer.set("voidElements", Json::parse(R"(["0"])"));
            answer.set("elements", elements);
            corpora["cash_list"].insert(documents + answer.dump());
        }
    }

    // The dealer's tables with a client entering each and answering: the open request ("@"
    // stands for its time stamp) with every kind of action, time-outs, sitting out and back,
    // buying in and leaving.
    const Json dealer = scenario["gameServer"]["dealer"];
    if (dealer.isObject()) {
        std::vector<int64_t> games;
        for (const char* list : {"tables", "sitAndGos", "fastFoldPools"}) {
            for (const Json& table : dealer[list].items()) {
                // Tables, sit-and-gos and fast-fold pools go into one list of numbers, and each
                // number then yields the same four seeds.
                games.push_back(table["gameNumber"].asInt());
            }
        }
        for (int64_t game : games) {
            const std::string enter = R"({"header":{"type":"Enter"},"payload":{"gameNumber":)" + std::to_string(game)
                + R"(,"externalId":"ext-fuzz"}})";
            // The payload is pasted in as it stands, so callers must pass finished JSON; "{}" is
            // the empty one.
            const auto onTable = [](const std::string& type, const std::string& payload) {
                return R"({"header":{"type":")" + type + R"(","channel":0},"payload":)" + payload + "}";
            };
            const std::string call = onTable("Selection", R"({"action":{"flag":"Call"},"timestamp":"@"})");
            const std::string check = onTable("Selection", R"({"action":{"flag":"Check"},"timestamp":"@"})");
            const std::string raise = onTable("Selection", R"({"action":{"flag":"RaiseTo","chip":400},"timestamp":"@"})");
            const std::string allIn = onTable("Selection", R"({"action":{"flag":"RaiseTo","chip":10000},"timestamp":"@"})");
            const std::string bet = onTable("Selection", R"({"action":{"flag":"Bet","chip":200},"timestamp":"@"})");
            const std::string fold = onTable("Selection", R"({"action":{"flag":"Fold"},"timestamp":"@"})");
            const std::string timeout = onTable("SelectionTimeout", R"({"useTimeBank":true,"timestamp":"@"})");
            // The first line is the dealer's own document, which sets up the tables, and the
            // second enters this game. Each line after that is one client packet, in a fixed order
            // that does not depend on what the dealer asks.
            const std::string head = dealer.dump() + "\n" + enter + "\n";
            corpora["dealer"].insert(head + call + "\n" + check + "\n" + bet + "\n" + call + "\n" + check + "\n" + call);
            corpora["dealer"].insert(head + raise + "\n" + allIn + "\n" + call + "\n" + timeout + "\n" + fold);
            // Begins with a time-out and a request to sit out, then asks for the next hand and
            // rejoins before calling.
            corpora["dealer"].insert(head + timeout + "\n" + onTable("TrySitOut", R"({"seatNumber":0})") + "\n" + fold + "\n"
                + onTable("ReadyForNextHand", R"({"sitOutNextHand":false,"timestamp":"@"})") + "\n" + onTable("Rejoin", "{}") + "\n" + call);
            // Repeats the largest raise, buys in again, leaves, and then enters the same game a
            // second time, so the table meets a returning player.
            corpora["dealer"].insert(head + allIn + "\n" + allIn + "\n" + onTable("BuyChip", R"({"currency":{"type":"Cash","value":5000},"timestamp":"@"})")
                + "\n" + onTable("Leave", "{}") + "\n" + enter + "\n" + call);
        }
    }

    // The tournament lobby the scenario makes: one element of each state and kind under the
    // default documents, and a whole answer of a few of each class.
    const Json tournaments = scenario["gameServer"]["tournaments"];
    if (tournaments.isObject()) {
        // A constant instead of the clock keeps the element texts, and with them the seed names,
        // from changing merely because the tool runs at another time.
        const int64_t start = 1767225600000;
        // The line feed is an ordinary literal between the raw ones, since \n inside a raw literal
        // would stay a backslash and a letter. The compiler joins the neighbouring literals into
        // one.
        const std::string tournamentDocuments = R"({"stakesTypeV2":{"scheduled":{"high":true,"medium":true,"low":true,)"
            R"("micro":true,"freeroll":true,"playNow":false}},"stateType":{"scheduled":{"Late Reg":true,"Registering":true,)"
            R"("Announced":true,"Running":true,"Finished":true}}})" "\n"
            + TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::Scheduled).dump() + "\n";
        std::set<std::string> tournamentKinds;
        for (const Json& elements : {localnet::TournamentGames::scheduledElements(72, start),
                 localnet::TournamentGames::sitAndGoElements(48, start), localnet::TournamentGames::zoneElements(1, start)}) {
            for (const auto& [key, element] : elements.members()) {
                // The key joins what tells elements apart: play type, the three states, the
                // display group, and the form of "attributes". That form is "text" for a string,
                // "object" for any other value that is present, and empty when the member is
                // missing.
                std::string kind = element["playType"].asString() + element["state"].asString()
                    + element["registrationState"].asString() + element["runningState"].asString() + element["displayGroup"].dump()
                    + (element["attributes"].isString() ? "text" : element.has("attributes") ? "object" : "");
                if (tournamentKinds.insert(kind).second) {
                    corpora["tournament_list"].insert(tournamentDocuments + element.dump());
                }
            }
        }
        Json results = Json::array();
        // Appends one class's answer to `results`, so the three calls below must come before
        // `results` is put into the payload.
        const auto result = [&results](const char* classes, const Json& elements) {
            Json entry = Json::object();
            entry.set("classes", Json::parse(classes));
            entry.set("totalSize", static_cast<int64_t>(elements.size()));
            entry.set("voidElements", Json::parse(R"(["5001"])"));
            entry.set("elements", elements);
            results.push(entry);
        };
        result(R"(["games","tournament","scheduled"])", localnet::TournamentGames::scheduledElements(12, start));
        result(R"(["games","tournament","sit-and-go"])", localnet::TournamentGames::sitAndGoElements(8, start));
        result(R"(["games","zone-sit-and-go"])", localnet::TournamentGames::zoneElements(2, start));
        // This answer holds several sets under "results", one for each class, while the jackpot
        // answer further down has its single set directly as the payload.
        Json answer = Json::parse(R"({"header": {"type": "DataSetsResult"}})");
        Json payload = Json::object();
        payload.set("results", results);
        answer.set("payload", payload);
        corpora["tournament_list"].insert(tournamentDocuments + answer.dump());
    }

    // The jackpot lobby the scenario makes: its list answer, the player's waiting and running
    // entries and the ticket answers, under a stored auto-registration document and none.
    const Json jackpotSettings = scenario["gameServer"]["jackpots"];
    if (jackpotSettings.isObject()) {
        const Json games = localnet::JackpotGames::elements(static_cast<int>(jackpotSettings["games"].asInt(0)));
        Json answer = Json::parse(R"({"header": {"type": "DataSetResult"}})");
        Json payload = Json::object();
        payload.set("classes", Json::parse(R"(["games","tournament","sit-and-go"])"));
        payload.set("totalSize", static_cast<int64_t>(games.size()));
        payload.set("voidElements", Json::array());
        payload.set("elements", games);
        answer.set("payload", payload);
        localnet::JackpotGames server(jackpotSettings);
        // The joins are sent for the state they leave in `server`, which registeredElements reads
        // below, so they have to come first. One asks for two entries, the other gives no count.
        for (const char* join : {R"({"header":{"type":"TryJoin"},"payload":{"gameNumber":6001,"request":{"entriesToBeJoin":2}}})",
                 R"({"header":{"type":"TryJoin"},"payload":{"gameNumber":6003,"request":{}}})"}) {
            server.answer(Json::parse(join));
        }
        Json registered = Json::parse(R"({"header": {"type": "RegisteredGames"}})");
        Json entries = Json::object();
        entries.set("elements", server.registeredElements());
        registered.set("payload", entries);
        // Ticket 11 is active and bound to game 6001; ticket 12 is used and has few members, so a
        // reader also meets a sparse ticket. The next answer lists games 6001 and 6002 for ticket
        // 11.
        const std::string tickets = R"({"header":{"type":"OwnedTicketsResult"},"payload":{"tickets":[{"serial":11,"state":"Active",)"
            R"("constraint":"Bounded","boundedGame":6001,"name":{"text":"Pass"}},{"serial":12,"state":"Used"}]}})";
        const std::string usable = R"({"header":{"type":"TicketUsableGamesResult"},"payload":{"ticketGames":{"11":[6001,6002]}}})";
        const std::string document = R"({"enabled":true,"gameTypes":["Omaha"],"betLimitTypes":["Pot Limit"],)"
            R"("maxStakes":{"type":"Tournament Dollars","value":2500},"preferredStakes":{"type":"Tournament Dollars","value":1000},)"
            R"("reservedSpacesForPreferredStakes":1,"maxConcurrentPlayCount":3})";
        // Joined as text because the two ticket answers are already written out; the brackets and
        // commas make it one JSON array.
        const std::string packets = "[" + answer.dump() + "," + registered.dump() + "," + tickets + "," + usable + "]";
        corpora["jackpot_list"].insert(document + "\n" + packets);
        // The empty first line stands for no stored document, and the answer follows as a single
        // object instead of an array.
        corpora["jackpot_list"].insert("\n" + answer.dump());
        // The document breaks off inside "true", so this seed pairs unparsable settings with a
        // well-formed answer.
        corpora["jackpot_list"].insert(R"({"enabled": tru)" "\n" + registered.dump());
    }

    // The cash lobby's many rows seed their own target above, not every text and number reader.
    Json withoutCashGames = scenario.clone();
    // The removal is done on a clone, which leaves the caller's scenario with its rows.
    withoutCashGames["gameServer"].remove("cashGames");
    std::set<std::string> leaves;
    collectLeaves(withoutCashGames, leaves);
    for (const std::string& leaf : leaves) {
        corpora["core_numbers"].insert(leaf);
        corpora["buyin_amounts"].insert(leaf);
        corpora["text_coding"].insert(leaf);
        corpora["server_text"].insert(leaf);
        // A deliberately wide test: "PT30M" passes, but so does any text with a capital T, such as
        // "Tournament".
        const bool looksTimed = leaf.starts_with("P") || leaf.find('T') != std::string::npos;
        // Digits and minus signs alone also pass, so "-1500" is filed and "12.5" is not. The check
        // for empty is needed because find_first_not_of finds nothing in an empty text either.
        if (looksTimed || (!leaf.empty() && leaf.find_first_not_of("-0123456789") == std::string::npos)) {
            corpora["core_dates"].insert(leaf);
        }
    }
    // Periods with their beginnings, as the restriction details pair them.
    for (const Json& route : scenario["routes"].items()) {
        // Looks at the games of every route's body, whatever its path; entries without a duration
        // are passed over.
        for (const auto& [group, entry] : route["body"]["games"].members()) {
            if (entry.has("duration")) {
                corpora["core_dates"].insert(entry["duration"].asString() + "\n" + entry["dateTime"].asString());
            }
        }
    }
}

// Replaces the generated seeds of one target: it makes the folder, removes the old seeds and
// writes the new set. It returns false at the first seed that cannot be written, with the old ones
// already gone and those before it in place.
bool writeCorpus(const std::filesystem::path& folder, const std::set<std::string>& seeds)
{
    std::error_code error;
    // The error is not read here: if the folder cannot be made, opening the first seed fails below
    // and the function returns false.
    std::filesystem::create_directories(folder, error);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The prefix is what separates generated files from kept inputs, so a file saved by hand
        // must not start with "seed-".
        if (entry.path().filename().string().starts_with("seed-")) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    for (const std::string& seed : seeds) {
        // The name is the first 16 hex digits of the digest, so unchanged bytes get the same file
        // name on each run, and a changed seed gets a new one.
        std::ofstream file(folder / ("seed-" + engine::sha256Hex(seed).substr(0, 16)), std::ios::binary);
        file << seed;
        if (!file) {
            return false;
        }
    }
    return true;
}

} // namespace

// Reads and gathers all scenarios before it writes anything, so one that does not parse ends the
// run with the corpora on disk untouched. The exit code is 2 for wrong arguments and 1 for a
// scenario or corpus that failed.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <scenario folder> <corpus folder>\n");
        return 2;
    }
    std::vector<std::filesystem::path> scenarios;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() == ".json") {
            scenarios.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order; sorting makes the first scenario reported as
    // broken the same on each run.
    std::sort(scenarios.begin(), scenarios.end());
    Corpora corpora;
    for (const std::filesystem::path& path : scenarios) {
        std::ifstream file(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string error;
        const std::optional<Json> scenario = Json::parseStrict(text, &error);
        if (!scenario) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        addScenario(*scenario, text, corpora);
    }
    // The key doubles as the folder name. A target for which no scenario gave a seed is not in the
    // map, so its folder and earlier seeds are left alone.
    for (const auto& [target, seeds] : corpora) {
        if (!writeCorpus(std::filesystem::path(argv[2]) / target, seeds)) {
            std::fprintf(stderr, "cannot write the %s corpus\n", target.c_str());
            return 1;
        }
        std::printf("%s: %zu seeds\n", target.c_str(), seeds.size());
    }
    return 0;
}
