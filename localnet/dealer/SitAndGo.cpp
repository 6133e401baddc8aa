// The sit-and-go's clock, rankings and prizes.
#include "localnet/dealer/SitAndGo.h"

#include <algorithm>
#include <cmath>

namespace localnet::dealer {

using engine::Json;

// Runs one tournament around a single dealer table that calls back into this object. Players enter
// through enter or registerPlayer; the one who fills the last seat triggers start, which sets the
// first blinds, arms the level clock and opens the table. From then on nextDue tells the caller
// when to call runDue, which interleaves level changes with the table's own steps. The table
// reports each hand through beforeHandResult and onHandEnded, where bounties and places are
// settled and the end is detected. The Json builders at the end read the same state for the lobby.
SitAndGo::SitAndGo(SitAndGoRules rules, uint64_t seed)
    : m_rules(std::move(rules))
    , m_seed(seed)
    , m_table(std::make_unique<DealerTable>(m_rules.table, seed))
{
    // The table calls back through this pointer, so the object has to stay at the same address
    // while the table lives.
    m_table->setListener(this);
}

// The earliest of the table's next step, the level change and the pending invitations, or empty
// when none of them is set. A caller that waits by this value misses none of the three clocks.
std::optional<double> SitAndGo::nextDue() const
{
    std::optional<double> due = m_table->nextDue();
    for (const std::optional<double>& other : {m_levelDueAt, m_inviteDueAt}) {
        if (other && (!due || *other < *due)) {
            due = other;
        }
    }
    return due;
}

// Catches up with everything due until now, even after a long gap. With 300-second levels started
// at 0 and a call at 950, the levels change at 300, 600 and 900, and the table's steps in between
// are played under the blinds of their time.
void SitAndGo::runDue(double now)
{
    // The invitations go out after the answer to the registration that filled the table.
    if (m_inviteDueAt && *m_inviteDueAt <= now) {
        invite();
    }
    // The level clock and the table's steps, in time order.
    for (int guard = 0; guard < 10000; ++guard) {
        const std::optional<double> tableDue = m_table->nextDue();
        // When both are due at the same moment, the level branch is taken.
        const bool levelFirst = m_levelDueAt && *m_levelDueAt <= now && (!tableDue || *m_levelDueAt <= *tableDue);
        if (levelFirst) {
            // The table is brought up to the level's time first. This may end the last hand and
            // with it the tournament, which clears the level clock; levelUp copes with that.
            m_table->runDue(*m_levelDueAt);
            levelUp();
        } else if (tableDue && *tableDue <= now) {
            m_table->runDue(*tableDue);
        } else {
            break;
        }
    }
    m_table->runDue(now);
}

// Must run before a newcomer is seated, since it replaces the table and clears m_started. The
// winner keeps a seat on the finished table and so does not reset it by coming back, while a
// busted player has lost the seat and counts as a newcomer.
void SitAndGo::startOverFor(const std::string& id)
{
    if (!m_finished || m_table->seatOf(id) >= 0) {
        return;
    }
    // The seed moves on by one so that the new table does not start from the old one's seed.
    // References obtained from table() before this point are dangling afterwards.
    m_table = std::make_unique<DealerTable>(m_rules.table, ++m_seed);
    m_table->setListener(this);
    m_started = false;
    m_finished = false;
    m_level = 0;
    m_levelDueAt.reset();
    m_finishes.clear();
    m_invitees.clear();
    m_inviteDueAt.reset();
}

// Starts only when no seat is empty. It is also reached by clients entering a running tournament,
// so the started check keeps the invitations from being armed again.
void SitAndGo::startWhenFull(double now)
{
    for (int seat = 0; seat < m_table->seatCount(); ++seat) {
        if (!m_table->player(seat).has_value()) {
            return;
        }
    }
    if (m_started) {
        return;
    }
    start(now);
    if (!m_invitees.empty()) {
        // Due at once, but sent by the next runDue and not from here, so the caller can answer the
        // registration first.
        m_inviteDueAt = now;
    }
}

void SitAndGo::invite()
{
    // Cleared first, so nextDue stops reporting an invitation that is being sent.
    m_inviteDueAt.reset();
    // Every registered player's client is asked to open the table; entering, it finds its seat.
    Json invitation = Json::object();
    invitation.set("gameNumber", m_rules.table.gameNumber);
    invitation.set("playType", "SitGo");
    invitation.set("entryIndex", 1);
    invitation.set("timestamp", m_table->timestamp());
    const std::string text = packetFrame("Invite", invitation);
    for (const Invitee& invitee : m_invitees) {
        // The link is held weakly: a client that has gone since registering is skipped, yet its
        // player keeps the seat.
        if (const std::shared_ptr<ClientLink> link = invitee.link.lock()) {
            link->send(text);
        }
    }
    m_invitees.clear();
}

void SitAndGo::enter(double now, const Entrant& entrant)
{
    startOverFor(entrant.id);
    // The last argument lets the table give out a seat only before the start. It is read after
    // startOverFor, which may just have reopened the tournament.
    m_table->enter(now, entrant, !m_started);
    startWhenFull(now);
}

bool SitAndGo::registerPlayer(double now, const Entrant& entrant)
{
    startOverFor(entrant.id);
    // The started check comes first, so no seat is taken in a running tournament.
    if (m_started || m_table->seatClient(entrant.id, entrant.name) < 0) {
        return false;
    }
    // Added before startWhenFull, which arms the invitations only when the list is not empty;
    // otherwise the player who fills the table could be left out.
    m_invitees.push_back(Invitee{entrant.id, entrant.link});
    startWhenFull(now);
    return true;
}

bool SitAndGo::unregisterPlayer(const std::string& id)
{
    const int seat = m_table->seatOf(id);
    if (m_started || seat < 0) {
        return false;
    }
    m_table->removePlayer(seat);
    // Without this the player would still be invited when the others fill the table.
    std::erase_if(m_invitees, [&](const Invitee& invitee) { return invitee.id == id; });
    return true;
}

void SitAndGo::start(double now)
{
    if (m_started) {
        return;
    }
    m_started = true;
    m_level = 0;
    // The rules need at least one level; a single level means that the blinds never rise and no
    // level clock is armed.
    m_table->setLevel(m_rules.levels[0]);
    if (m_rules.levels.size() > 1) {
        m_levelDueAt = now + m_rules.levelSeconds;
        // Index 1 is the second level, hence the 2 sent as nextLevel.
        Json ready = levelObject(1);
        ready.set("nextLevel", 2);
        ready.set("remainedTime", static_cast<int64_t>(std::llround(m_rules.levelSeconds)));
        m_table->broadcast("LevelUpReady", ready);
    }
    double firstHandPause = 0;
    if (const auto& bounty = m_rules.mysteryBounty) {
        Json announcement = Json::object();
        announcement.set("remainedTime", bounty->announceSeconds);
        announcement.set("randomBountyDistribution", bounty->distribution);
        m_table->broadcast("AnnouncingRandomBounty", announcement);
        // Holds back the first hand while the announcement shows. The level clock is already
        // running, so with 180-second levels and a 10-second announcement the first level has 170
        // seconds left for play.
        firstHandPause = static_cast<double>(bounty->announceSeconds);
    }
    m_table->open(now, firstHandPause);
}

// Takes an index from 0 and writes the level number from 1, so index 2 is sent as level 3. The
// blinds are read within the list even for an index past its end.
Json SitAndGo::levelObject(std::size_t index) const
{
    const BlindLevel& level = m_rules.levels[std::min(index, m_rules.levels.size() - 1)];
    Json object = Json::object();
    object.set("level", static_cast<int64_t>(index + 1));
    object.set("smallBlind", level.smallBlind);
    object.set("bigBlind", level.bigBlind);
    object.set("minStakes", level.smallBlind);
    object.set("maxStakes", level.bigBlind);
    object.set("ante", level.ante);
    return object;
}

void SitAndGo::levelUp()
{
    // The clock may have been cleared while the table was catching up; the fallback is then
    // unused, because the finished check below returns.
    const double due = m_levelDueAt.value_or(0);
    m_levelDueAt.reset();
    if (m_finished || m_level + 1 >= m_rules.levels.size()) {
        return;
    }
    ++m_level;
    // The new blinds take effect from the next hand.
    m_table->setLevel(m_rules.levels[m_level]);
    m_table->broadcast("LevelUp", levelObject(m_level));
    if (m_level + 1 < m_rules.levels.size()) {
        // Counted from the time the level was due and not from the time of the call, so a late
        // runDue does not stretch the levels.
        m_levelDueAt = due + m_rules.levelSeconds;
        Json ready = levelObject(m_level + 1);
        ready.set("nextLevel", static_cast<int64_t>(m_level + 2));
        ready.set("remainedTime", static_cast<int64_t>(std::llround(m_rules.levelSeconds)));
        m_table->broadcast("LevelUpReady", ready);
    }
}

// Rank 1 takes the first prize. With three prizes, rank 4 gives an empty Json, which keeps the
// prizes field out of the rankings.
Json SitAndGo::prizeOf(int rank) const
{
    return rank >= 1 && static_cast<std::size_t>(rank) <= m_rules.prizes.size() ? m_rules.prizes[static_cast<std::size_t>(rank - 1)] : Json();
}

// Ranks the busted players, then empties their seats, then closes the table if the tournament is
// decided. The ranking reads names and ids from the seats, so the removal has to come after it.
void SitAndGo::onHandEnded(DealerTable& table, const std::vector<int>& busted)
{
    int remaining = 0;
    for (int seat = 0; seat < table.seatCount(); ++seat) {
        // The busted players are still seated here and are part of this count.
        remaining += table.player(seat) ? 1 : 0;
    }
    Json ranks = Json::array();
    const auto rank = [&](int seat, int place) {
        const DealerTable::Player& player = *table.player(seat);
        Finish finish{place, seat, player.id, player.name, prizeOf(place)};
        Json entry = Json::object();
        entry.set("seat", seat);
        entry.set("rank", place);
        if (!finish.prize.isEmpty()) {
            Json prizes = Json::array();
            prizes.push(finish.prize);
            entry.set("prizes", prizes);
        }
        ranks.push(entry);
        m_finishes.push_back(std::move(finish));
    };
    // The one who started the hand with more chips finishes higher.
    const int left = remaining - static_cast<int>(busted.size());
    // The list is expected with the bigger starting stack first and is walked backwards. With five
    // players seated and two busted, three are left: the second in the list takes place 5 and the
    // first place 4. Places are thus recorded from the worst to the best.
    for (std::size_t index = busted.size(); index-- > 0;) {
        rank(busted[index], left + static_cast<int>(index) + 1);
    }
    int winner = -1;
    if (left == 1) {
        for (int seat = 0; seat < table.seatCount(); ++seat) {
            if (table.player(seat) && table.player(seat)->stack > 0) {
                winner = seat;
            }
        }
        rank(winner, 1);
    }
    if (ranks.size() > 0) {
        Json payload = Json::object();
        payload.set("ranks", ranks);
        table.broadcast("Rankings", payload);
    }
    for (int seat : busted) {
        table.removePlayer(seat);
    }
    // Also ends the tournament when nobody is left. m_started stays true, so code that tells the
    // states apart has to test m_finished first.
    if (winner >= 0 || left < 1) {
        m_finished = true;
        m_levelDueAt.reset();
        table.close();
        table.broadcast("GameCompletion", Json::object());
    }
}

void SitAndGo::beforeHandResult(DealerTable& table)
{
    // As the game server does, the bounties of the players who bust come before the hand's result.
    std::vector<int> busted;
    for (int seat = 0; seat < table.seatCount(); ++seat) {
        // The table passes no list at this point, so an empty stack on a taken seat marks the
        // bust.
        if (table.player(seat) && table.player(seat)->stack == 0) {
            busted.push_back(seat);
        }
    }
    announceBounties(table, busted);
}

void SitAndGo::announceBounties(DealerTable& table, const std::vector<int>& busted)
{
    const auto& bounty = m_rules.mysteryBounty;
    if (!bounty || busted.empty()) {
        return;
    }
    // The bounties go to the biggest stack left, the next hidden one in turn.
    int winner = -1;
    for (int seat = 0; seat < table.seatCount(); ++seat) {
        const bool isBusted = std::find(busted.begin(), busted.end(), seat) != busted.end();
        // The comparison is strict, so of two equal stacks the lower seat number takes the bounty.
        if (table.player(seat) && !isBusted && (winner < 0 || table.player(seat)->stack > table.player(winner)->stack)) {
            winner = seat;
        }
    }
    if (winner < 0) {
        return;
    }
    // One draw serves the whole hand, and the draws go round the list: with three entries the
    // fourth draw takes the first again.
    const Json drawn = bounty->distribution[m_bountiesDrawn++ % bounty->distribution.size()];
    Json prize = Json::object();
    prize.set("type", "Cash");
    // The drawn value counts once for each busted player, so a bounty of 50 with two players out
    // pays 100.
    prize.set("value", drawn["bounty"].asInt(0) * static_cast<int64_t>(busted.size()));
    Json from = Json::array();
    for (int seat : busted) {
        from.push(seat);
    }
    Json entry = Json::object();
    entry.set("seat", winner);
    entry.set("prize", prize);
    entry.set("acquiredFrom", from);
    Json bounties = Json::array();
    bounties.push(entry);
    Json payload = Json::object();
    payload.set("bounties", bounties);
    table.broadcast("Bounties", payload);
}

void SitAndGo::addToTableState(Json& payload) const
{
    if (const auto& bounty = m_rules.mysteryBounty) {
        Json sitters = Json::array();
        for (Json sitter : payload["sitters"].items()) {
            sitter.set("bounty", bounty->seatBounty);
            sitters.push(sitter);
        }
        payload.set("sitters", sitters);
    }
    payload.set("level", levelObject(m_level));
    // On the last level nextLevel is left out.
    if (m_level + 1 < m_rules.levels.size()) {
        payload.set("nextLevel", levelObject(m_level + 1));
    }
}

Json SitAndGo::gameRow() const
{
    const TableRules& table = m_rules.table;
    Json row = Json::object();
    row.set("gameNumber", table.gameNumber);
    row.set("playType", "SitGo");
    row.set("gameType", table.game == Game::Omaha ? "OMAHA" : "HOLDEM");
    row.set("betLimitType", table.limit == Limit::PotLimit ? "Pot Limit" : "No Limit");
    Json title = Json::object();
    title.set("text", table.title);
    row.set("title", title);
    row.set("buyInToPayout", "RealToReal");
    Json methods = Json::object();
    methods.set("type", "TournamentBuyInMethods");
    methods.set("buyIn", m_rules.buyIn);
    methods.set("buyInFee", m_rules.buyInFee);
    row.set("buyInMethods", methods);
    row.set("seats", table.seats);
    row.set("level", level());
    row.set("smallBlind", m_rules.levels[m_level].smallBlind);
    row.set("bigBlind", m_rules.levels[m_level].bigBlind);
    row.set("gameState", m_finished ? "Completed" : m_started ? "Running" : "Registering");
    if (const auto& bounty = m_rules.mysteryBounty) {
        Json groups = Json::array();
        groups.push("RandomBounty");
        row.set("displayGroup", groups);
        row.set("bountyEnable", true);
        row.set("bountyPool", bounty->bountyPool);
        row.set("randomBountyDistribution", bounty->distribution);
    }
    return row;
}

// One row for each paid place, the place written as text from "1".
Json SitAndGo::prizeRows() const
{
    Json rows = Json::array();
    for (std::size_t index = 0; index < m_rules.prizes.size(); ++index) {
        Json row = Json::object();
        row.set("places", std::to_string(index + 1));
        Json prizes = Json::array();
        prizes.push(m_rules.prizes[index]);
        row.set("prizes", prizes);
        rows.push(row);
    }
    return rows;
}

// Rows come in the order the places were decided, so the winner is in the last one.
Json SitAndGo::rankRows() const
{
    Json rows = Json::array();
    for (const Finish& finish : m_finishes) {
        Json row = Json::object();
        row.set("rank", finish.rank);
        row.set("name", finish.name);
        rows.push(row);
    }
    return rows;
}

// Builds on gameRow and overwrites the fields for which the lobby list uses other words or values,
// such as gameType and displayGroup. The gameState set there stays beside the state added here.
Json SitAndGo::lobbyElement() const
{
    Json element = gameRow();
    const std::string state = m_finished ? "Finished" : m_started ? "Running" : "Announced";
    element.set("state", state);
    element.set("registrationState", m_started || m_finished ? "Closed" : "Registering");
    element.set("gameType", m_rules.table.game == Game::Omaha ? "Omaha" : "Holdem");
    element.set("betSpeedType", "Turbo");
    Json methods = element["buyInMethods"].clone();
    Json currencies = Json::array();
    currencies.push("Cash");
    currencies.push("Tournament Dollars");
    methods.set("methods", currencies);
    element.set("buyInMethods", methods);
    int seated = 0;
    int left = 0;
    for (int seat = 0; seat < m_table->seatCount(); ++seat) {
        if (m_table->player(seat)) {
            ++seated;
            left += m_table->player(seat)->stack > 0 ? 1 : 0;
        }
    }
    const int64_t seats = m_rules.table.seats;
    // Busted players lose their seats, so after the start a count of taken seats would shrink; the
    // full table size is reported instead.
    element.set("registeredPlayers", m_started || m_finished ? seats : static_cast<int64_t>(seated));
    element.set("minRegistrationPlayers", seats);
    element.set("maxRegistrationPlayers", seats);
    element.set("players", m_finished ? 1 : m_started ? static_cast<int64_t>(left) : static_cast<int64_t>(seated));
    int64_t prizePool = 0;
    for (const Json& prize : m_rules.prizes) {
        prizePool += prize["value"].asInt(0);
    }
    Json pool = Json::object();
    pool.set("type", "Cash");
    pool.set("value", prizePool);
    element.set("prizePool", pool);
    element.set("passwordProtected", false);
    element.set("displayGroup", Json::array());
    return element;
}

// A player who is already out has no seat but is found among the finishes, and stays listed with
// no entry indexes until the tournament ends. After that the result is empty for everyone, the
// winner included.
Json SitAndGo::registeredGame(const std::string& id) const
{
    const int seat = m_table->seatOf(id);
    const bool ranked = std::any_of(m_finishes.begin(), m_finishes.end(), [&](const Finish& finish) { return finish.id == id; });
    if (id.empty() || m_finished || (seat < 0 && !ranked)) {
        return {};
    }
    const std::string state = m_started ? "Running" : "Announced";
    Json entries = Json::array();
    if (seat >= 0) {
        entries.push(1);
    }
    Json registered = Json::object();
    registered.set("gameNumber", m_rules.table.gameNumber);
    registered.set("playType", "SitGo");
    registered.set("redefinedPlayType", "SitGo");
    registered.set("gameState", state);
    registered.set("state", state);
    registered.set("entryIndexes", entries);
    registered.set("unjoiningAllowed", !m_started && seat >= 0);
    registered.set("displayGroup", Json::array());
    Json title = Json::object();
    title.set("text", m_rules.table.title);
    registered.set("title", title);
    return registered;
}

} // namespace localnet::dealer
