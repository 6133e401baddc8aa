// The local game server's tournament lobby.
#include "localnet/TournamentGames.h"

#include "localnet/LobbyAnswers.h"
#include "localnet/PacketFrame.h"
#include "localnet/UtcText.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace localnet {

using engine::Json;
using lobby_answers::dataSetResult;
using lobby_answers::packet;
using lobby_answers::words;

namespace {

// In milliseconds, the unit of every `now` here; as an int64_t it also widens the int minute
// counts it is multiplied by.
constexpr int64_t kMinute = 60 * 1000;

// One buy-in and fee, in cents.
struct Stakes {
    int64_t buyIn;
    int64_t fee;
};

// High, medium, low, micro and free buy-ins, taken in a cycle that favours the paid ones.
const std::array<std::array<Stakes, 3>, 5> kStakesGroups = {{
    {{{10000, 900}, {20000, 1500}, {50000, 3000}}},
    {{{2000, 200}, {5000, 500}, {7500, 750}}},
    {{{500, 50}, {1000, 100}, {1500, 150}}},
    {{{100, 10}, {300, 30}, {400, 40}}},
    {{{0, 0}, {0, 0}, {0, 0}}},
}};
// Each entry picks a row of kStakesGroups. baseElement moves one entry on every three elements, so
// a full round takes 24 elements and the free group comes up for the last three of them (index 21
// to 23).
constexpr std::array<int, 8> kStakesCycle = {0, 1, 2, 3, 0, 1, 2, 4};

// Both title formulas step through these twelve names by 7 or 5, which share no factor with 12, so
// neighbouring elements get different names. A change in the number of names should keep that
// property.
const std::array<std::string_view, 12> kNames = {"Harbour", "Lantern", "Riverside", "Juniper", "Saltmarsh", "Kestrel",
    "Foxglove", "Heron", "Brightwater", "Ashgrove", "Millbrook", "Thornbury"};
const std::array<std::string_view, 8> kKinds = {"Classic", "Deepstack", "Turbo", "Nightly", "Special", "Bounty Hunt",
    "Marathon", "Sprint"};
const std::array<std::string_view, 6> kStyles = {"color:#ff0000;", "color:#C60000;font-weight:bold;", "color:#0c9730;",
    "color:#3c65ff;", "color:#000000;", "font-weight:bold;"};

// A tag every `period` elements, from the element `first` on.
struct EveryTag {
    // An element gets the tag when index % period equals first, so first has to stay below period
    // or the tag is never given.
    int period;
    int first;
    std::string_view tag;
};

// Pushes the matching tags in the order of the list; an index may match several entries or none.
void addTags(Json& groups, int index, std::initializer_list<EveryTag> tags)
{
    for (const EveryTag& every : tags) {
        if (index % every.period == every.first) {
            groups.push(every.tag);
        }
    }
}

struct Game {
    std::string_view type;
    std::string_view limit;
};
// Repeated entries act as weights: six of every ten elements are no-limit Holdem. Only the tenth
// is fixed limit, which makes baseElement write different stakes members.
const std::array<Game, 10> kGames = {{{"Holdem", "No Limit"}, {"Holdem", "No Limit"}, {"Holdem", "No Limit"},
    {"Holdem", "No Limit"}, {"Holdem", "No Limit"}, {"Holdem", "No Limit"}, {"Omaha", "Pot Limit"},
    {"Omaha H/L", "Pot Limit"}, {"5Card Omaha", "Pot Limit"}, {"7Stud", "Fixed Limit"}}};
const std::array<std::string_view, 3> kSpeeds = {"Normal", "Turbo", "Super Turbo"};

// What every element carries: number, title, game, stakes, buy-in and options.
Json baseElement(int64_t gameNumber, int index, std::string_view playType, const std::string& title)
{
    // Every choice below depends on the index alone, so the same index gives the same element.
    // Callers count the index from 0 and then add the members that depend on state: times,
    // players, display groups and prize pool.
    Json element = Json::object();
    element.set("gameNumber", gameNumber);
    element.set("playType", playType);
    Json titleObject = Json::object();
    titleObject.set("text", title);
    titleObject.set("styles", kStyles[static_cast<std::size_t>(index) % kStyles.size()]);
    element.set("title", titleObject);
    const Game& game = kGames[static_cast<std::size_t>(index) % kGames.size()];
    element.set("gameType", game.type);
    element.set("betLimitType", game.limit);
    element.set("betSpeedType", kSpeeds[static_cast<std::size_t>(index) % kSpeeds.size()]);
    const int level = 1 + index % 9;
    element.set("level", level);
    // Levels run from 1 to 9. Index 4 has level 5, so its blinds are 2500 and 5000; index 9 is the
    // fixed-limit game at level 1, with stakes of 1000 and 2000 instead of blinds.
    const int64_t blind = 1000 * level;
    if (game.limit == "Fixed Limit") {
        element.set("minStakes", blind);
        element.set("maxStakes", blind * 2);
    } else {
        element.set("smallBlind", blind / 2);
        element.set("bigBlind", blind);
    }
    const int group = kStakesCycle[static_cast<std::size_t>(index / 3) % kStakesCycle.size()];
    // The index / 24 term shifts the choice within a group on each full round of the cycle. Index
    // 0 costs 10000 plus 900, while index 24, again in the first group, costs 20000 plus 1500.
    const Stakes& stakes = kStakesGroups[static_cast<std::size_t>(group)][static_cast<std::size_t>(index / 24 + index) % 3];
    Json methods = Json::object();
    methods.set("buyIn", stakes.buyIn);
    methods.set("buyInFee", stakes.fee);
    // A free game lists no way to pay, but the array is still present.
    methods.set("methods", stakes.buyIn == 0 ? Json::array() : words({"Cash", "Tournament Dollars"}));
    element.set("buyInMethods", methods);
    element.set("buyInToPayout", index % 16 == 15 ? "PlayToPlay" : "RealToReal");
    element.set("bountyEnable", index % 5 == 2 || index % 7 == 3);
    element.set("reEntryEnable", index % 4 == 1);
    element.set("rebuyEnable", index % 6 == 2);
    element.set("addonEnable", index % 6 == 2);
    element.set("passwordProtected", false);
    // Only a starting value: the scheduled and sit-and-go makers may turn it on later, which they
    // must do before setPrizePool reads it.
    element.set("isGuaranteed", index % 3 == 0);
    element.set("isFleetorSatellite", false);
    element.set("gameOptionNumber", 100 + index % 50);
    return element;
}

// The four counts share one type, so the compiler won't notice swapped arguments. `left`, the
// players still in, is the one stored as "players".
void setPlayers(Json& element, int64_t registered, int64_t minimum, int64_t maximum, int64_t left)
{
    element.set("registeredPlayers", registered);
    element.set("minRegistrationPlayers", minimum);
    element.set("maxRegistrationPlayers", maximum);
    element.set("players", left);
}

void setPrizePool(Json& element, int64_t registered)
{
    // Reads the buy-in and the guarantee back from the element, so it has to run after baseElement
    // and after any change to "isGuaranteed".
    const Json& methods = element.member("buyInMethods");
    const int64_t buyIn = methods.member("buyIn").asInt();
    Json pool = Json::object();
    pool.set("type", buyIn == 0 ? "Tournament Dollars" : "Cash");
    const int64_t collected = buyIn * registered;
    // The fee is not part of the pool. With a buy-in of 1000 and 271 players the pool is 271000,
    // or 1000000 when guaranteed. A free game collects 0 and so shows the floor, 5000 or 1000000.
    pool.set("value", element.member("isGuaranteed").asBool() ? std::max<int64_t>(collected, 1000000) : std::max<int64_t>(collected, 5000));
    element.set("prizePool", pool);
}

// Late registration that began `startedAgo` minutes ago and ends `remaining` minutes (and 17 s)
// from `now`.
void setLateRegistration(Json& element, int64_t now, int64_t startedAgo, int64_t remaining)
{
    const int64_t started = now - startedAgo * kMinute;
    element.set("state", "Running");
    element.set("registrationState", "Registering");
    element.set("startTime", utcText(started));
    element.set("startedTime", utcText(started));
    element.set("levelStartedTime", utcText(started));
    // In seconds, counted from the start, whereas the expiry below is a point in time counted from
    // `now`. Started 33 minutes ago with 4 remaining gives 37 * 60 + 17 = 2237 seconds, which ends
    // 257 seconds from now, as the expiry does. The 17 seconds must stay equal in both lines.
    element.set("lateRegisterableDuration", (startedAgo + remaining) * 60 + 17);
    element.set("lateRegisterableExpiryTime", utcText(now + remaining * kMinute + 17000));
}

// The lobby badges: a new mark for a week after the start, a starred mark (as the text of a JSON
// object) for always, and a free-entry mark until the start.
void setBadge(Json& element, int index)
{
    if (index % 9 == 0) {
        element.set("attributes", Json::parse(R"({"displayGroup": ["LobbyNew"], "lobbyTitleSchedule": {"titleWeeks": 1}})"));
    } else if (index % 9 == 4) {
        element.set("attributes", R"({"displayGroup":["LobbyStarred"],"lobbyTitleSchedule":{"titleWeeks":0}})");
    } else if (index % 18 == 13) {
        element.set("attributes", Json::parse(R"({"displayGroup": ["LobbyFreeEntry"]})"));
    }
}

bool isClasses(const Json& classes, std::initializer_list<std::string_view> wanted)
{
    // The match is exact in length, order and spelling. Checking the size first also keeps the
    // indexing below within the array.
    if (classes.size() != wanted.size()) {
        return false;
    }
    std::size_t index = 0;
    for (std::string_view word : wanted) {
        if (classes[index++].stringView() != word) {
            return false;
        }
    }
    return true;
}

} // namespace

// A missing count reads as 0. Game numbers are the first number plus the index, so more than 2000
// scheduled games or sit-and-gos would run into the next class's numbers, and find would return
// the earlier list's element.
TournamentGames::TournamentGames(const Json& counts)
    : m_scheduled(static_cast<int>(counts.member("scheduled").asInt(0)))
    , m_sitAndGo(static_cast<int>(counts.member("sitAndGo").asInt(0)))
    , m_zone(static_cast<int>(counts.member("zone").asInt(0)))
{
}

// Builds each element from its index: index % 12 picks the state, and other remainders pick
// players, tags and badges. The steps after the switch use what its cases left in `left`, so they
// have to follow it.
Json TournamentGames::scheduledElements(int count, int64_t now)
{
    Json elements = Json::object();
    for (int index = 0; index < count; ++index) {
        const int64_t gameNumber = kFirstScheduled + index;
        // Index 13 takes name (91 + 1) % 12 = 8 and kind 13 / 5 = 2, giving "Brightwater Turbo
        // 14". The trailing number keeps titles distinct within the list.
        const std::string title = std::string(kNames[static_cast<std::size_t>(index * 7 + index / 12) % kNames.size()]) + " "
            + std::string(kKinds[static_cast<std::size_t>(index / 5) % kKinds.size()]) + " " + std::to_string(index + 1);
        Json element = baseElement(gameNumber, index, "Scheduled", title);
        Json groups = Json::array();
        // Between 12 and 411, so it stays below the smallest maximum of 500.
        const int64_t registered = 12 + (index * 37) % 400;
        const int64_t maximum = 500 + (index % 10) * 100;
        int64_t left = registered;
        element.set("seats", std::array<int64_t, 4>{9, 6, 8, 9}[static_cast<std::size_t>(index) % 4]);
        // Registering, late registration, running, announced, paused, finished and cancelled.
        switch (index % 12) {
        case 1:
        case 4:
        case 10:
            // Started 20 to 69 minutes ago. The time remaining changes once per dozen elements, so
            // the lobby shows both nearly closed and long-open registrations.
            setLateRegistration(element, now, 20 + (index * 13) % 50,
                std::array<int64_t, 8>{4, 11, 27, 48, 75, 2, 33, 19}[static_cast<std::size_t>(index / 12) % 8]);
            left = registered * 3 / 4;
            break;
        case 7:
            // The state stays "Running" with registration open; the pause is told only by
            // "runningState".
            setLateRegistration(element, now, 55, 18);
            element.set("runningState", "Paused");
            left = registered * 2 / 3;
            break;
        case 3:
            element.set("state", "Running");
            element.set("registrationState", "Closed");
            element.set("startTime", utcText(now - (90 + index % 120) * kMinute));
            element.set("startedTime", utcText(now - (90 + index % 120) * kMinute));
            // Adding 1 keeps at least one player in, whatever the division rounds away.
            left = registered / 3 + 1;
            // Both remainders must fit, which is rare: index 15 is the first and index 507 the
            // next.
            if (index % 41 == 15) {
                element.set("runningState", "Suspended");
            }
            break;
        case 5:
            element.set("state", "Announced");
            element.set("registrationState", "Announced");
            // At least a day ahead: index 5 starts in 1475 minutes.
            element.set("startTime", utcText(now + (1440 + index * 7) * kMinute));
            break;
        case 8:
            element.set("state", "Finished");
            element.set("registrationState", "Closed");
            element.set("startTime", utcText(now - 360 * kMinute));
            element.set("startedTime", utcText(now - 360 * kMinute));
            // Ended 30 to 229 minutes ago, so always after the start 360 minutes ago. One player,
            // the winner, is left.
            element.set("finishedTime", utcText(now - (30 + index % 200) * kMinute));
            left = 1;
            break;
        case 11:
            // A cancelled game gets no "startedTime", and its player count stays at the number
            // registered.
            element.set("state", "Cancelled");
            element.set("registrationState", "Closed");
            element.set("startTime", utcText(now - 45 * kMinute));
            break;
        default: {
            element.set("state", "Announced");
            element.set("registrationState", "Registering");
            // Remainders 0, 2, 6 and 9 come here. The wait grows with each dozen and gains index %
            // 3 minutes: index 14 starts in 12 + 2 = 14 minutes.
            const std::array<int64_t, 10> minutes = {3, 12, 35, 58, 75, 140, 300, 720, 1500, 2900};
            element.set("startTime", utcText(now + (minutes[static_cast<std::size_t>(index / 12) % minutes.size()] + index % 3) * kMinute));
            break;
        }
        }
        setPlayers(element, registered, 2, maximum, left);
        // The periods are different primes, so tags combine in varied ways: index 3 gets only the
        // first, while index 38 gets both "ProgressiveKnockout" and "RandomBounty".
        addTags(groups, index,
            {{7, 3, "ProgressiveKnockout"}, {11, 5, "RandomBounty"}, {13, 6, "TicketPayout"}, {17, 8, "MultiDay"},
                {19, 9, "TimeBased"}, {23, 11, "LiveEvent"}, {29, 14, "Special"}, {31, 15, "PrivateTab"},
                {37, 18, "FreeFirstBuy"}});
        // The same indexes that get the "TicketPayout" tag. This has to come before setPrizePool,
        // which raises a guaranteed pool to its higher floor.
        if (index % 13 == 6) {
            element.set("isGuaranteed", true);
        }
        // The same remainder as the "PrivateTab" tag, so every game with that tag asks for a
        // password.
        element.set("passwordProtected", index % 31 == 15);
        element.set("displayGroup", groups);
        setPrizePool(element, registered);
        setBadge(element, index);
        // Keyed by the game number as text, the key find looks up.
        elements.set(std::to_string(gameNumber), element);
    }
    return elements;
}

// Works like the scheduled maker, but index % 8 picks the state and the number of seats decides
// how many players a game needs.
Json TournamentGames::sitAndGoElements(int count, int64_t now)
{
    Json elements = Json::object();
    for (int index = 0; index < count; ++index) {
        const int64_t gameNumber = kFirstSitAndGo + index;
        const int64_t seats = std::array<int64_t, 6>{6, 9, 2, 6, 9, 4}[static_cast<std::size_t>(index) % 6];
        const bool isMultiTable = index % 8 == 5 || index % 10 == 7;
        // A single-table game needs exactly as many players as it has seats, so its minimum and
        // maximum are equal. A multi-table one takes 18 to 45, however many seats a table has.
        const int64_t minimum = isMultiTable ? 18 : seats;
        const int64_t maximum = isMultiTable ? 45 : seats;
        const std::string title = std::string(kNames[static_cast<std::size_t>(index * 5 + index / 8) % kNames.size()]) + " "
            + (isMultiTable ? std::string("Multi ") : std::string()) + std::to_string(seats) + "-Max "
            + std::to_string(index + 1);
        Json element = baseElement(gameNumber, index, "SitGo", title);
        element.set("seats", seats);
        Json groups = Json::array();
        // Always below the minimum, so a game still registering is not full yet. The cases for
        // started, finished and nearly full games replace it.
        int64_t registered = index % minimum;
        int64_t left = registered;
        switch (index % 8) {
        case 4:
            element.set("state", "Running");
            element.set("registrationState", "Closed");
            element.set("startedTime", utcText(now - (8 + index % 40) * kMinute));
            registered = minimum;
            // Index 4 has nine seats and 9 - 4 = 5 players left. The lower bound of 2 keeps a
            // running game from looking already won.
            left = std::max<int64_t>(2, minimum - index % minimum);
            break;
        case 5:
            setLateRegistration(element, now, 6 + index % 20, std::array<int64_t, 4>{3, 9, 14, 22}[static_cast<std::size_t>(index) % 4]);
            // Index % 8 is 5 here, so the game is multi-table, and 24 to 43 players fit its range
            // of 18 to 45.
            registered = 24 + index % 20;
            left = registered - 3;
            break;
        case 6:
            element.set("state", "Finished");
            element.set("registrationState", "Closed");
            element.set("startedTime", utcText(now - 120 * kMinute));
            element.set("finishedTime", utcText(now - (10 + index % 90) * kMinute));
            registered = minimum;
            left = 1;
            break;
        case 7:
            element.set("state", "Announced");
            element.set("registrationState", "Registering");
            // One player short of starting: index 15 has 5 of 6 seats taken, and the multi-table
            // index 7 has 17 of 18.
            registered = minimum - 1;
            break;
        default:
            element.set("state", "Announced");
            element.set("registrationState", "Registering");
            break;
        }
        setPlayers(element, registered, minimum, maximum, left);
        if (index % 9 == 8) {
            groups.push("Lottery");
        }
        // The first match wins. Index 36 fits both this test and the next, and gets "OnDemand"
        // just once, together with "Steps".
        if (index % 11 == 3) {
            groups.push("OnDemand");
            groups.push("Steps");
        } else if (index % 13 == 10) {
            groups.push("OnDemand");
        } else if (index % 19 == 12) {
            groups.push("Steps");
        }
        // As with scheduled games, the guarantee has to be set before setPrizePool below.
        if (index % 15 == 9) {
            element.set("isGuaranteed", true);
            groups.push("TicketPayout");
        }
        if (index % 17 == 16) {
            element.set("isFleetorSatellite", true);
        }
        if (index % 7 == 6) {
            // Replaces the limit baseElement chose; the game type stays.
            element.set("betLimitType", "All-in or Fold Limit");
        }
        if (index % 23 == 20) {
            groups.push("Private");
            element.set("passwordProtected", true);
        }
        if (index % 7 == 3) {
            groups.push("ProgressiveKnockout");
        }
        element.set("displayGroup", groups);
        setPrizePool(element, registered);
        setBadge(element, index);
        elements.set(std::to_string(gameNumber), element);
    }
    return elements;
}

// Zone satellites carry the "SitGo" play type too; the "Zone" display group and their own list
// tell them apart. All are open for registration.
Json TournamentGames::zoneElements(int count, int64_t now)
{
    Json elements = Json::object();
    for (int index = 0; index < count; ++index) {
        const int64_t gameNumber = kFirstZone + index;
        Json element = baseElement(gameNumber, index, "SitGo", "Zone Satellite " + std::to_string(index + 1));
        element.set("state", "Announced");
        element.set("registrationState", "Registering");
        element.set("seats", 6);
        element.set("displayGroup", words({"Zone"}));
        // Nobody has been knocked out, so the registered and remaining counts are the same. They
        // grow by 3 per element and reach the maximum of 1000 at index 320.
        setPlayers(element, 40 + index * 3, 6, 1000, 40 + index * 3);
        setPrizePool(element, 40 + index * 3);
        element.set("lateRegisterableExpiryTime", utcText(now + 60 * kMinute));
        elements.set(std::to_string(gameNumber), element);
    }
    return elements;
}

void TournamentGames::makeLists(int64_t nowMillis)
{
    // Once the start is set, later calls change nothing, so the times in the lists hold still
    // whatever `nowMillis` they bring.
    if (m_startMillis) {
        return;
    }
    // Rounds down to the minute: 125000 becomes 120000. All three lists count from this one
    // moment.
    m_startMillis = nowMillis - nowMillis % kMinute;
    m_scheduledElements = scheduledElements(m_scheduled, *m_startMillis);
    m_sitAndGoElements = sitAndGoElements(m_sitAndGo, *m_startMillis);
    m_zoneElements = zoneElements(m_zone, *m_startMillis);
}

Json TournamentGames::find(int64_t gameNumber, int64_t nowMillis)
{
    // Without any configured games there is nothing to make, and the start moment stays unset.
    if (isEmpty()) {
        return {};
    }
    makeLists(nowMillis);
    const std::string key = std::to_string(gameNumber);
    // An unknown number, including the -1 that stands for no valid number in a page query, matches
    // no key and ends in the empty handle.
    for (const Json* list : {&m_scheduledElements, &m_sitAndGoElements, &m_zoneElements}) {
        if (list->has(key)) {
            return list->member(key);
        }
    }
    return {};
}

std::vector<Json> TournamentGames::answer(const Json& request, int64_t nowMillis, const Json& otherSitAndGos)
{
    std::vector<Json> answers;
    const bool hasOthers = otherSitAndGos.size() > 0;
    // Other sit-and-gos are enough to go on even when all counts are 0; makeLists then makes three
    // empty lists.
    if ((isEmpty() && !hasOthers) || request.member("header").member("type").stringView() != "DataSets") {
        return answers;
    }
    makeLists(nowMillis);
    Json sitAndGos = m_sitAndGoElements;
    if (hasOthers) {
        // The others are added to a clone, so they appear in this answer only and the stored list
        // that find searches keeps just the made games. An other game with the same number
        // replaces the made one in the answer.
        sitAndGos = m_sitAndGoElements.isObject() ? m_sitAndGoElements.clone() : Json::object();
        for (const auto& [key, element] : otherSitAndGos.members()) {
            sitAndGos.set(key, element);
        }
    }
    Json results = Json::array();
    // Results follow the order of the queries. A query for any other classes is passed over
    // without a result of its own.
    for (const Json& query : request.member("payload").member("requests").items()) {
        const Json& classes = query.member("classes");
        if (isClasses(classes, {"games", "tournament", "scheduled"})) {
            results.push(dataSetResult(classes, m_scheduledElements));
        } else if (isClasses(classes, {"games", "tournament", "sit-and-go"})) {
            results.push(dataSetResult(classes, sitAndGos));
        } else if (isClasses(classes, {"games", "zone-sit-and-go"})) {
            results.push(dataSetResult(classes, m_zoneElements));
        }
    }
    // All results travel in one packet; when no query matched, no packet is sent.
    if (results.size() > 0) {
        Json payload = Json::object();
        payload.set("results", results);
        answers.push_back(packetFrame("DataSetsResult", payload));
    }
    return answers;
}

} // namespace localnet
