// The local game server's tournament lobby: scheduled tournaments, sit-and-gos and zone
// satellites of every state, kind and stakes, made from a few counts and served as the lobby's
// tournament data sets.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace localnet {

// The elements are made once, at the first answer, with their times counted from that moment
// (rounded down to the minute), so start times and late-registration ends stay put between
// answers while the client's countdowns run.
class TournamentGames {
public:
    // Scheduled tournaments get game numbers from 5001, sit-and-gos from 7001 and zone
    // satellites from 9001.
    static constexpr int64_t kFirstScheduled = 5001;
    static constexpr int64_t kFirstSitAndGo = 7001;
    static constexpr int64_t kFirstZone = 9001;

    // {"scheduled": count, "sitAndGo": count, "zone": count}; an absent or empty object serves no
    // tournaments.
    explicit TournamentGames(const engine::Json& counts);

    bool isEmpty() const { return m_scheduled + m_sitAndGo + m_zone == 0; }

    // The packets (header and payload) that answer the client's packet: a "DataSetsResult" with
    // the scheduled, sit-and-go and zone sit-and-go lists it asks; none for any other packet.
    // `nowMillis` is the server's wall clock. `otherSitAndGos` (keyed by game number) are listed
    // after the made sit-and-gos, also when there are none of those.
    std::vector<engine::Json> answer(const engine::Json& packet, int64_t nowMillis, const engine::Json& otherSitAndGos = {});
    // The listed element of the game number (the lists made first when they are not yet); an
    // empty handle when none is listed.
    engine::Json find(int64_t gameNumber, int64_t nowMillis);

    // The elements of each class, made with times counted from `startMillis`.
    static engine::Json scheduledElements(int count, int64_t startMillis);
    static engine::Json sitAndGoElements(int count, int64_t startMillis);
    static engine::Json zoneElements(int count, int64_t startMillis);

private:
    void makeLists(int64_t nowMillis);

    int m_scheduled = 0;
    int m_sitAndGo = 0;
    int m_zone = 0;
    // The lists, made at the first answer.
    std::optional<int64_t> m_startMillis;
    engine::Json m_scheduledElements;
    engine::Json m_sitAndGoElements;
    engine::Json m_zoneElements;
};

} // namespace localnet
