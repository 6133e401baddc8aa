// What the dealer's tests share: a client link that records the packets it gets, a clock that
// jumps from one due step to the next, and a small table's rules.
#pragma once

#include "localnet/dealer/Dealer.h"
#include "localnet/dealer/DealerTable.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace localnet::dealer::test {

class RecordingLink : public ClientLink {
public:
    void send(const std::string& text) override { packets.push_back(engine::Json::parse(text)); }

    std::vector<engine::Json> ofType(std::string_view type) const
    {
        std::vector<engine::Json> found;
        for (const engine::Json& packet : packets) {
            if (packet["header"]["type"].asString() == type) {
                found.push_back(packet);
            }
        }
        return found;
    }
    std::size_t count(std::string_view type) const { return ofType(type).size(); }
    // The payload of the last packet of the type; empty when none came.
    engine::Json last(std::string_view type) const
    {
        const std::vector<engine::Json> found = ofType(type);
        return found.empty() ? engine::Json() : found.back()["payload"];
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> names;
        for (const engine::Json& packet : packets) {
            names.push_back(packet["header"]["type"].asString());
        }
        return names;
    }

    std::vector<engine::Json> packets;
};

// Six seats at 50/100 with five opponents; the entering client takes seat 0.
inline TableRules sixSeats()
{
    TableRules rules;
    rules.gameNumber = 100;
    rules.tableNumber = 7;
    rules.title = "Mistvale 7";
    rules.seats = 6;
    rules.buyIn = 10000;
    rules.minBuyIn = 2000;
    rules.maxBuyIn = 10000;
    rules.userSeat = 0;
    for (const char* name : {"Ava", "Bram", "Cato", "Dita", "Elin"}) {
        OpponentRules opponent;
        opponent.name = name;
        opponent.style = rules.opponents.size() % 2 == 0 ? OpponentStyle::Loose : OpponentStyle::Steady;
        rules.opponents.push_back(opponent);
    }
    return rules;
}

// Time that moves only to the next due step of what it drives.
struct StepClock {
    double now = 0;

    // Runs due steps until the condition holds or `seconds` have passed; whether it held.
    template <class Driven> bool runUntil(Driven& driven, const std::function<bool()>& condition, double seconds = 600)
    {
        const double end = now + seconds;
        for (int guard = 0; guard < 1000000; ++guard) {
            if (condition()) {
                return true;
            }
            const std::optional<double> due = driven.nextDue();
            if (!due || *due > end) {
                return condition();
            }
            now = std::max(now, *due);
            driven.runDue(now);
        }
        return condition();
    }

    // Moves on to a time, running what falls due on the way.
    template <class Driven> void advanceTo(Driven& driven, double time)
    {
        runUntil(driven, [] { return false; }, time - now);
        now = time;
        driven.runDue(now);
    }
};

inline engine::Json selection(std::string_view flag, int64_t chip, const std::string& timestamp)
{
    engine::Json action = engine::Json::object();
    action.set("flag", flag);
    if (chip > 0) {
        action.set("chip", chip);
    }
    engine::Json payload = engine::Json::object();
    payload.set("action", action);
    payload.set("timestamp", timestamp);
    return payload;
}

} // namespace localnet::dealer::test
