// A sit-and-go the dealer runs on one table: it starts when every seat is taken, the blinds rise
// level by level on the clock, busted players are ranked as they go out, and the last player
// holding chips wins; the paid places get their prizes in the rankings.
#pragma once

#include "localnet/dealer/DealerTable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace localnet::dealer {

class SitAndGo : public TableListener {
public:
    struct Finish {
        int rank = 0;
        int seat = -1;
        std::string id;
        std::string name;
        // The prize item, empty for an unpaid place.
        engine::Json prize;
    };

    SitAndGo(SitAndGoRules rules, uint64_t seed);

    const SitAndGoRules& rules() const { return m_rules; }
    DealerTable& table() { return *m_table; }
    const DealerTable& table() const { return *m_table; }

    std::optional<double> nextDue() const;
    void runDue(double now);

    // A client enters: it takes a seat while the tournament has not started, and the
    // tournament starts once every seat is taken. A finished tournament starts over.
    void enter(double now, const Entrant& entrant);
    // A player registers from the tournament lobby: takes a free seat while the tournament has
    // not started (false when it cannot), and once every seat is taken the tournament starts and
    // the registered players' clients are invited to its table.
    bool registerPlayer(double now, const Entrant& entrant);
    // Withdraws a registration before the start; false when there is none to withdraw.
    bool unregisterPlayer(const std::string& id);
    // Starts the clock and the dealing (also with seats left empty).
    void start(double now);
    bool hasStarted() const { return m_started; }
    bool isFinished() const { return m_finished; }
    // From 1.
    int level() const { return m_level + 1; }
    // The places decided so far, in the order they were decided.
    const std::vector<Finish>& finishes() const { return m_finishes; }

    // The tournament's row in the lobby's data sets, and its prize list.
    engine::Json gameRow() const;
    engine::Json prizeRows() const;
    engine::Json rankRows() const;
    // The tournament as the lobby's sit-and-go list shows it, and the player's entry in the
    // registered games (empty when the player holds none).
    engine::Json lobbyElement() const;
    engine::Json registeredGame(const std::string& id) const;

    void onHandEnded(DealerTable& table, const std::vector<int>& busted) override;
    void beforeHandResult(DealerTable& table) override;
    void addToTableState(engine::Json& payload) const override;

private:
    // The hidden bounty of the players who busted, for the one who busted them.
    void announceBounties(DealerTable& table, const std::vector<int>& busted);

    // A finished tournament makes way for a new one of the same kind when a newcomer arrives.
    void startOverFor(const std::string& id);
    void startWhenFull(double now);
    void invite();
    void levelUp();
    engine::Json levelObject(std::size_t index) const;
    engine::Json prizeOf(int rank) const;

    SitAndGoRules m_rules;
    uint64_t m_seed;
    std::unique_ptr<DealerTable> m_table;
    bool m_started = false;
    bool m_finished = false;
    std::size_t m_level = 0;
    std::optional<double> m_levelDueAt;
    std::vector<Finish> m_finishes;
    std::size_t m_bountiesDrawn = 0;
    // The clients of the players who registered from the lobby, invited to the table at the start.
    struct Invitee {
        std::string id;
        std::weak_ptr<ClientLink> link;
    };
    std::vector<Invitee> m_invitees;
    std::optional<double> m_inviteDueAt;
};

} // namespace localnet::dealer
