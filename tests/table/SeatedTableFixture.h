// One cash table in slot 0 (server channel 40) at which the player can be seated by the table's
// own packets: a table state with the player's seat and stack, the seats of three opponents, and
// the table's pad, book and felt at hand.
#pragma once

#include "TableFixture.h"

#include "core/inc_mode.h"
#include "packets/GamesApiCo.h"
#include "platform/json/Json.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testtable {

class SeatedTableFixture : public TableFixture {
protected:
    static constexpr int32_t kChannel = 40;
    static constexpr const char* kUser = "ext-1001";

    void SetUp() override
    {
        state->externalId = kUser;
        openTables(1);
        // The lobby's game list names the kind of the table.
        table()->category = std::string(inc_mode::CATEGORY_CASH);
    }

    // A sitter of a table state or seat packet.
    static engine::Json sitter(int32_t seat, const std::string& id, int64_t chips, bool sitIn = true)
    {
        engine::Json entry = engine::Json::object();
        entry.set("seat", seat);
        entry.set("id", id);
        entry.set("name", id);
        entry.set("chip", chips);
        entry.set("sitIn", sitIn);
        entry.set("reserved", false);
        return entry;
    }

    // The table's state with the player on seat 0 (none for `mySeat` -1) and opponents on 2 and 5;
    // big blind 100, hand `handNumber` (none when 0).
    void sendTableState(int64_t handNumber, int32_t mySeat = 0, bool isParticipant = true, int64_t myChips = 8000,
        bool sitIn = true)
    {
        engine::Json payload = engine::Json::object();
        payload.set("maxSeatCount", 6);
        payload.set("smallBlind", 50);
        payload.set("bigBlind", 100);
        payload.set("mySeat", mySeat);
        payload.set("isParticipant", isParticipant);
        if (handNumber != 0) {
            payload.set("handNumber", handNumber);
        }
        engine::Json sitters = engine::Json::array();
        if (mySeat >= 0) {
            sitters.push(sitter(mySeat, kUser, myChips, sitIn));
        }
        sitters.push(sitter(2, "ext-1101", 12345));
        sitters.push(sitter(5, "ext-1103", 10000));
        payload.set("sitters", sitters);
        deliver("TableState", kChannel, payload);
        // The rebuilt table holds its next packet a moment.
        runner.advance(GamesApiCo::kSnapshotPause);
    }

    void sendHandStart(int64_t handNumber, bool isParticipant = true)
    {
        engine::Json payload = engine::Json::object();
        payload.set("handNumber", handNumber);
        payload.set("dealerSeat", 2);
        payload.set("isParticipant", isParticipant);
        deliver("HandStart", kChannel, payload);
    }

    // An action request of the game server with its actions (flags and amounts as JSON text),
    // each with a time stamp of its own.
    void deliverRequest(const std::string& actions, const std::string& attributes = "{}")
    {
        engine::Json payload = engine::Json::object();
        payload.set("timestamp", "t" + std::to_string(++m_requestCount));
        payload.set("timeout", 15);
        payload.set("actions", engine::Json::parse(actions));
        payload.set("attributes", engine::Json::parse(attributes));
        deliver("RequestSelection", kChannel, payload);
    }

    gameModel* table() const { return model(0); }
    padViewController* pad() const { return view(0)->padView(); }
    BookView* book() const { return pad()->bookView(); }
    PlayView* seats() const { return view(0)->playerView(); }
    ::tableView* felt() const { return view(0)->tableView(); }

    // The payloads of the ready packets sent so far.
    std::vector<std::string> readyPackets() const
    {
        std::vector<std::string> found;
        for (const testsupport::SentPacket& sent : bridge.sentOf("ReadyForNextHand")) {
            found.push_back(sent.payload.dump());
        }
        return found;
    }

private:
    int m_requestCount = 0;
};

} // namespace testtable
