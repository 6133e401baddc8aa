// Tests of scenario reading: defaults, answers and refused documents.
#include "localnet/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace localnet {
namespace {

using engine::Json;

TEST(ScenarioTest, ReadsRoutesAccountsAndGameRules)
{
    std::string error;
    // The account gives only an id and a password, and the game server no path, so the checks
    // below also cover the defaults.
    std::optional<Scenario> scenario = Scenario::fromJson(Json::parse(R"({
        "accounts": [{"id": "alice", "password": "pw"}],
        "routes": [
            {"method": "get", "path": "/frontend/balance", "handler": "balance", "delay": 0.5},
            {"path": "/x", "status": 503, "body": {"error": "down"}, "headers": {"Retry-After": "3"}},
            {"path": "/seq", "answers": [{"status": 500}, {"body": "ok"}]},
            {"path": "/apk", "generatedBytes": 1000, "chunkBytes": 100, "chunkDelay": 0.1, "truncateAfter": 500}
        ],
        "gameServer": {"serverTimeOffsetMillis": -1500, "joined": {"restrictions": {}},
            "rules": [{"on": "packet", "type": "DataSet", "channel": 4, "times": 1,
                       "actions": [{"packet": {"header": {"type": "DataSetResult"}}, "echoChannel": true, "delay": 0.2},
                                   {"raw": "broken"}, {"binary": "b"}, {"close": 4000, "reason": "bye"}, {"drop": true}]}]}
    })"),
        &error);
    ASSERT_TRUE(scenario.has_value()) << error;
    ASSERT_EQ(scenario->accounts.size(), 1u);
    // Tokens that are not given are made from the id: "alice" gets "internal-alice" and
    // "session-alice".
    EXPECT_EQ(scenario->accounts[0].internalToken, "internal-alice");
    // The lookup returns the address of the account inside the scenario, not of a copy, so the
    // pointer is good only while the accounts vector stays unchanged.
    EXPECT_EQ(scenario->findBySessionToken("session-alice"), &scenario->accounts[0]);
    // An empty token matches no account; callers must be ready for null.
    EXPECT_EQ(scenario->findByInternalToken(""), nullptr);

    ASSERT_EQ(scenario->routes.size(), 4u);
    EXPECT_EQ(scenario->routes[0].method, "GET");
    // A route without an "answers" list still ends up with one: the answer fields written on the
    // route itself become its single entry.
    EXPECT_DOUBLE_EQ(scenario->routes[0].answers[0].delaySeconds, 0.5);
    const RouteAnswer& down = scenario->routes[1].answers[0];
    EXPECT_EQ(down.status, 503);
    // A body given as a JSON value is sent as its compact dump, so the space after the colon is
    // gone, and its content type is JSON; a body given as a string is plain text.
    EXPECT_EQ(down.body, R"({"error":"down"})");
    EXPECT_EQ(engine::findHeader(down.headers, "Content-Type"), "application/json");
    // The route's own headers are added beside the default Content-Type and do not replace it.
    EXPECT_EQ(engine::findHeader(down.headers, "Retry-After"), "3");
    EXPECT_EQ(scenario->routes[2].answers.size(), 2u);
    EXPECT_EQ(engine::findHeader(scenario->routes[2].answers[1].headers, "Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(scenario->routes[3].answers[0].truncateAfterBytes, 500);
    // -1 means the body is sent whole; 0 could not serve, as it would read as a cut before the
    // first byte.
    EXPECT_EQ(scenario->routes[1].answers[0].truncateAfterBytes, -1);

    const GameServerScenario& server = scenario->gameServer;
    EXPECT_EQ(server.path, "/gs");
    EXPECT_EQ(server.serverTimeOffsetMillis, -1500);
    ASSERT_EQ(server.rules.size(), 1u);
    EXPECT_EQ(server.rules[0].channel, 4);
    ASSERT_EQ(server.rules[0].actions.size(), 5u);
    // Actions keep the order of the document: packet, raw, binary, close, drop, which puts the
    // close at index 3 and the drop at 4.
    EXPECT_EQ(server.rules[0].actions[3].kind, GameAction::Kind::Close);
    EXPECT_EQ(server.rules[0].actions[3].closeCode, 4000);
    EXPECT_EQ(server.rules[0].actions[4].kind, GameAction::Kind::Drop);
}

TEST(ScenarioTest, RefusesDocumentsThatAreNotScenarios)
{
    // Each text is well-formed JSON, so the refusal has to come from the scenario rules and not
    // from the parser.
    const char* broken[] = {
        R"([])",
        R"({"accounts": [{"password": "x"}]})",
        R"({"routes": [{"path": "no-slash"}]})",
        R"({"routes": [{"path": "/x", "handler": "rm -rf"}]})",
        R"({"routes": [{"path": "/x", "status": 42}]})",
        R"({"routes": [{"path": "/x", "auth": "root"}]})",
        R"({"routes": [{"path": "/x", "answers": []}]})",
        R"({"routes": [{"path": "/x", "bodyFile": "../../etc/passwd"}]})",
        R"({"gameServer": {"rules": [{"on": "sometimes"}]}})",
        R"({"gameServer": {"rules": [{"on": "packet"}]}})",
        R"({"gameServer": {"rules": [{"on": "login", "actions": [{"nothing": 1}]}]}})",
    };
    for (const char* text : broken) {
        // A fresh string for each document, so that a message left by an earlier one cannot
        // satisfy the check that an error was given.
        std::string error;
        EXPECT_FALSE(Scenario::fromJson(Json::parse(text), &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ScenarioTest, FileBodiesComeFromBesideTheScenario)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("localnet-scenario-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before fromFile reads them.
    std::ofstream(folder / "installer.bin", std::ios::binary) << "APKBYTES";
    std::ofstream(folder / "s.json") << R"({"routes": [{"path": "/apk", "bodyFile": "installer.bin"}]})";
    // The text is cut off inside the routes array: the file can be read but not parsed.
    std::ofstream(folder / "broken.json") << R"({"routes": [)";
    std::string error;
    std::optional<Scenario> scenario = Scenario::fromFile(folder / "s.json", &error);
    ASSERT_TRUE(scenario.has_value()) << error;
    // The relative bodyFile is looked up in the scenario file's folder, not in the working
    // directory.
    EXPECT_EQ(scenario->routes[0].answers[0].body, "APKBYTES");
    EXPECT_FALSE(Scenario::fromFile(folder / "broken.json", &error).has_value());
    EXPECT_FALSE(Scenario::fromFile(folder / "missing.json", &error).has_value());
    // The error string is shared by the calls above, so this looks at the message of the last one,
    // for the missing file.
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(ScenarioTest, ShippedScenariosAreValid)
{
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    // Without the environment variable the scenarios are looked for under the working directory;
    // directory_iterator throws if the folder is not there.
    std::filesystem::path folder = std::filesystem::path(source != nullptr ? source : ".") / "localnet" / "scenarios";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::string error;
        const std::optional<Scenario> scenario = Scenario::fromFile(entry.path(), &error);
        EXPECT_TRUE(scenario.has_value()) << entry.path() << ": " << error;
        // The inbox answers only what is newer than the client's last message, so it does not
        // grow with every fetch.
        for (const Route& route : scenario ? scenario->routes : std::vector<Route>{}) {
            if (route.method == "GET" && route.path == "/frontend/client-message") {
                EXPECT_EQ(route.handler, "clientMessages") << entry.path();
            }
        }
        ++checked;
    }
    // Without this count a folder holding no scenarios would pass, since the loop would check
    // nothing.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace localnet
