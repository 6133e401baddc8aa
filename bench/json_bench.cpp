// Parsing and printing of realistic packets with Json against plain Boost.JSON, with their ratios.
#include "bench/MedianReporter.h"
#include "platform/json/Json.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

namespace bj = boost::json;

// Builds two JSON texts with plain Boost.JSON, a lobby answer and a table snapshot, and times
// engine::Json and Boost on the same strings. main() registers a parse pair and a print pair for
// each packet, plus one read of lobby fields through engine::Json alone. When the run ends,
// printRatio() looks the times up by benchmark name, so the registered names and the names asked
// for must agree. Nothing in the packets is random: the fields are constants or derive from loop
// indices, so every run works on the same bytes.
const char* const kFirstNames[] = {"Ana", "Bjorn", "Chen", "Dara", "Emeka", "Farah", "Goran",
                                   "Hana", "Ivo", "Jules"};
// Eighteen entries, two for each of the nine seats in tablePacket(), so no card is dealt to two
// seats. The index there is taken modulo 18, so a shorter table would be read past its end.
const char* const kCards[] = {"As", "Kh", "Qd", "Jc", "Ts", "9h", "8d", "7c", "6s", "5h",
                              "4d", "3c", "2s", "Ah", "Kd", "Qc", "Js", "Th"};

// A lobby answer with 60 table rows of about twenty fields each, as the data-set channel sends.
std::string lobbyPacket()
{
    bj::array rows;
    for (int i = 0; i < 60; ++i) {
        // Cycles through eight stakes, 5 to 40 cents, and the blinds and buy-ins follow from it:
        // row 9 gives 5 * (1 + 1) = 10, so a big blind of 20 and buy-ins from 4000 to 20000.
        const int64_t smallBlind = 5 * (1 + i % 8);
        bj::array playerIds;
        // Two to eight ids a row, so the arrays differ in length. The step of 17 between rows
        // exceeds the largest p, 7, so no id occurs in two rows: row 0 starts at 4100000, row 1 at
        // 4100017.
        for (int p = 0; p < 2 + i % 7; ++p) {
            playerIds.push_back(4100000 + i * 17 + p);
        }
        // Row 12 gets both tags, row 3 only the first, row 4 only the second and row 1 an empty
        // array, so the text holds arrays of each length from 0 to 2.
        bj::array tags;
        if (i % 3 == 0) {
            tags.push_back("turbo");
        }
        if (i % 4 == 0) {
            tags.push_back("deep stack");
        }
        rows.push_back(bj::object{
            {"tableId", 880000 + i},
            {"name", std::string("Riverside ") + kFirstNames[i % 10] + " " + std::to_string(i)},
            {"game", i % 5 == 0 ? "omaha" : "holdem"},
            {"limit", i % 2 == 0 ? "NL" : "PL"},
            {"currency", "EUR"},
            {"smallBlindCents", smallBlind},
            {"bigBlindCents", smallBlind * 2},
            {"minBuyInCents", smallBlind * 400},
            {"maxBuyInCents", smallBlind * 2000},
            {"seats", i % 3 == 0 ? 6 : 9},
            {"players", static_cast<int64_t>(playerIds.size())},
            {"waiting", i % 4},
            {"averagePotCents", 1234 + i * 101},
            {"flopPercent", 28.5 + (i % 10) * 1.25},
            {"handsPerHour", 60 + i % 30},
            {"isPrivate", i % 11 == 0},
            {"isFast", i % 3 == 0},
            {"hasPassword", false},
            {"serverId", 3 + i % 4},
            {"updatedAt", 1700000000123LL + i * 1000},
            {"tags", tags},
            {"playerIds", playerIds},
        });
    }
    bj::object packet{
        {"header", bj::object{{"type", "DataSet"}, {"channel", -1}}},
        {"payload", bj::object{{"rows", rows}, {"total", 60}, {"page", 0}}},
    };
    return bj::serialize(packet);
}

// A table-state snapshot: nine seats with their players, cards and bets, the board and the pots.
std::string tablePacket()
{
    bj::array seats;
    for (int i = 0; i < 9; ++i) {
        bj::array cards;
        // Seats 3 and 7 keep an empty array, matching the "folded" status set by the same
        // remainder below.
        if (i % 4 != 3) {
            cards.push_back(kCards[(i * 2) % 18]);
            cards.push_back(kCards[(i * 2 + 1) % 18]);
        }
        seats.push_back(bj::object{
            {"seat", i},
            {"playerId", 4100000 + i * 31},
            {"name", std::string(kFirstNames[i]) + "_" + std::to_string(1980 + i)},
            {"country", "SE"},
            {"avatar", "https://cdn.example.net/avatars/" + std::to_string(4100000 + i * 31) + ".png"},
            {"stackCents", 250000 - i * 12345},
            {"betCents", i % 3 == 0 ? 0 : 400 * i},
            {"status", i % 4 == 3 ? "folded" : "active"},
            {"isDealer", i == 2},
            {"isSittingOut", false},
            {"timeBankSeconds", 30.5 - i},
            {"cards", cards},
        });
    }
    bj::object packet{
        {"header", bj::object{{"type", "TableState"}, {"channel", 12}}},
        {"payload",
         bj::object{
             {"tableId", 880012},
             {"handId", 9007199254740993ULL},
             {"street", "turn"},
             {"dealerSeat", 2},
             {"actingSeat", 5},
             {"deadline", 1700000123.25},
             {"board", bj::array{"Ah", "Kd", "7c", "2s"}},
             {"pots",
              bj::array{bj::object{{"amountCents", 48000}, {"eligible", bj::array{0, 1, 2, 4, 5, 6}}},
                        bj::object{{"amountCents", 12000}, {"eligible", bj::array{1, 5}}}}},
             {"seats", seats},
         }},
    };
    return bj::serialize(packet);
}

// The tree is built and destroyed inside the loop, so the time covers freeing it as well as
// parsing. parseBoost() has the same shape, so the ratio compares like with like.
void parseOurs(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        engine::Json parsed = engine::Json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void parseBoost(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        bj::value parsed = bj::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void dumpOurs(benchmark::State& state, const std::string& text)
{
    const engine::Json parsed = engine::Json::parse(text);
    for (auto _ : state) {
        std::string printed = parsed.dump();
        benchmark::DoNotOptimize(printed);
    }
    // Counts the length of the input text, not of the printed string, so both printers' rates rest
    // on the same number of bytes even if their outputs differ in length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void serializeBoost(benchmark::State& state, const std::string& text)
{
    const bj::value parsed = bj::parse(text);
    for (auto _ : state) {
        std::string printed = bj::serialize(parsed);
        benchmark::DoNotOptimize(printed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Reading the fields a lobby list needs, the usual work after a parse.
void readLobbyOurs(benchmark::State& state, const std::string& text)
{
    const engine::Json parsed = engine::Json::parse(text);
    for (auto _ : state) {
        int64_t sum = 0;
        // Each iteration looks up the path and four fields of each of the 60 rows by key; the sum
        // has no meaning of its own and only ties the reads to a result that DoNotOptimize keeps.
        for (const engine::Json& row : parsed["payload"]["rows"].items()) {
            sum += row["tableId"].asInt() + row["bigBlindCents"].asInt() + row["players"].asInt();
            sum += static_cast<int64_t>(row["name"].asString().size());
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Prints ours/boost from the reporter's times.
void printRatio(const bench::MedianReporter& reporter, const std::string& label, const std::string& ours,
    const std::string& boost)
{
    const double oursTime = reporter.secondsOf(ours);
    const double boostTime = reporter.secondsOf(boost);
    // Skips the line unless both times are positive, so a zero never becomes a divisor. Times of 2
    // and 4 microseconds print 0.50, so a value below 1 means engine::Json is the faster.
    if (oursTime > 0.0 && boostTime > 0.0) {
        std::printf("%s ratio ours/boost: %.2f\n", label.c_str(), oursTime / boostTime);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The order matters: the lobby text must stay first, as read_lobby_ours takes packets[0][1].
    const std::string packets[][2] = {{"lobby", lobbyPacket()}, {"table", tablePacket()}};
    std::vector<benchmark::internal::Benchmark*> registered;
    for (const auto& [name, text] : packets) {
        std::printf("%s packet: %zu bytes\n", name.c_str(), text.size());
        registered.push_back(benchmark::RegisterBenchmark(("parse_ours/" + name).c_str(), parseOurs, text));
        registered.push_back(benchmark::RegisterBenchmark(("parse_boost/" + name).c_str(), parseBoost, text));
        registered.push_back(benchmark::RegisterBenchmark(("dump_ours/" + name).c_str(), dumpOurs, text));
        registered.push_back(
            benchmark::RegisterBenchmark(("serialize_boost/" + name).c_str(), serializeBoost, text));
    }
    registered.push_back(benchmark::RegisterBenchmark("read_lobby_ours", readLobbyOurs, packets[0][1]));
    // Five repetitions, so one disturbed run does not decide a ratio.
    for (benchmark::internal::Benchmark* bench : registered) {
        bench->Repetitions(5)->ReportAggregatesOnly(true);
    }

    bench::MedianReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter)) {
        return 1;
    }

    for (const auto& packet : packets) {
        const std::string& name = packet[0];
        printRatio(reporter, "parse " + name, "parse_ours/" + name, "parse_boost/" + name);
        printRatio(reporter, "print " + name, "dump_ours/" + name, "serialize_boost/" + name);
    }
    return 0;
}
