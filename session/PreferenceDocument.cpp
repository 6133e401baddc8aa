// The preference document's default, choice and completion.
#include "session/PreferenceDocument.h"

#include "core/Format.h"
#include "core/Global.h"

#include <array>
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace {

using engine::Json;

// The colours of the tournament lists' text replacement, each mapped to itself.
constexpr std::array<std::string_view, 10> kReplaceColours
    = {"#000000", "#f72149", "#57acdc", "#fedb99", "#ff0000", "#ee9758", "#ab9dff", "#daa520", "#e91e63", "#2abbb5"};

// The sounds of the default document, in its order.
constexpr std::array<std::string_view, 17> kSoundNames = {"check", "fold", "user-turn", "chips", "new-user-card",
    "new-pot-card", "begin-turn", "button-action", "chip-gather", "bomb-pot", "time-bank-countdown", "grivel-points",
    "slot-machine-spin", "slot-machine-win", "winning-DON", "fleetor-new-table", "winning-a-pot"};

// The same sounds in the order of the completion's section.
constexpr std::array<std::string_view, 17> kCompletionSoundNames = {"grivel-points", "begin-turn",
    "fleetor-new-table", "bomb-pot", "button-action", "check", "chip-gather", "chips", "fold", "new-pot-card",
    "new-user-card", "slot-machine-spin", "slot-machine-win", "time-bank-countdown", "user-turn", "winning-DON",
    "winning-a-pot"};

// The hot keys without a default key.
constexpr std::array<std::string_view, 15> kUnboundHotKeys = {"FoldAndStay", "BetSliderMoveLeft",
    "BetSliderMoveRight", "BetSizeBtn1", "BetSizeBtn2", "BetSizeBtn3", "BetSizeBtn4", "BetSizeBtn5", "CasecadeTables",
    "TileTables", "SitOutNextHand", "SitOutNextBlind", "ViewLastHandHistory", "ShowHotKeys", "LeaveTable"};

// The document as the back-end keeps it for a new account. Sections built from the tables above
// are filled in by defaultDocument().
constexpr std::string_view kDefaultDocument = R"({
"tableSettings": {"sound": true, "animation": true, "rabbitCam": true, "autoRebuy": true, "alwaysOnTop": false,
    "distriMultiScreen": true, "automuck": true, "tableTheme": 0, "cardTheme": 7, "lightEffect": 0},
"buyIn": {"defaultBuyin": false, "bbForNLPL": 500, "bbForLimit": 500, "autoPostBlind": false, "waitForBB": false,
    "viewTurboAlert": false},
"preferredSeat": {"2seat": 0, "3seat": 0, "4seat": 0, "6seat": 0, "8seat": 0, "9seat": 0, "usePreferredSeat": true},
"handHistorySettings": {"isSaveHandHistory": true},
"buyInTopUp": {"isAutoBuyIn": false, "isAutoTopUp": false,
    "buyIn": {"isNLPL": false, "isFixedLimit": false, "NLPLType": "Min", "NLPLBlinds": 20, "FixedLimitBets": 5},
    "topUp": {"isNLPL": false, "isFixedLimit": false, "NLPLType": "Min", "NLPLBlinds": 20, "FixedLimitBets": 5}},
"general": {
    "chat-options": {"show-players-chat": true, "show-dealer-chat": true, "show-observer-chat": false,
        "winning-hands-summary": true},
    "game-options": {"show-rabbit-cam": true, "show-animations": true, "auto-switch": true, "auto-time-bank": true,
        "popup-main-lobby": true, "show-player-avatar": true, "amount-in-x-bb": false, "hole-card-sorting": false,
        "show-hand-hints": true, "highlight-avatar-on": true, "show-opponents-avatar-highlight": true,
        "show-bomb-pot-animation": true, "aspect-ratio": true, "show-hand-win-animation": true,
        "custom-opponent-avatar-highlight-color": "#cbcbcb", "highlight-around-the-table": false,
        "custom-highlight-around-the-table-color": "#cbcbcb",
        "fleetor-always-willing-to-play-lessthan-fulltable": false, "never-show-my-winning-hand": false,
        "never-show-i-fold": false, "row-size": "Small", "font": "Tahoma", "show-cards-seconds": "2",
        "allin-experience": true, "show-statistics": true, "show-player-emojis": true, "use-final-table": true,
        "enable-hot-keys-for-buttons": true, "show-opponents-previous-actions": false},
    "other-options": {"show-grivel-points": true, "enable-spin-to-get-in": true, "enable-DON": true,
        "enable-live-bj": true}},
"themes": {"tableTheme": 1, "buttonsPreview": 0, "cardDeckColor": "normal", "cardTheme": 7, "backCardTheme": 1,
    "buttonColors": "Revamp_Gray", "customBackCardColor": "#b60000", "customTableThemeColor": "#b60000",
    "customTableFrameColor": "#000000"},
"sounds": {"sound-list-v2": {}, "master-volume": 100},
"runItTwice": {"is-RIT": false, "isCashTable": false, "isTournament": false},
"runItTwiceV2": {"cash": "none", "tournament": "none"},
"hotKeys": {"isUse": true, "use-hot-keys-with": "focus", "keyMap": {}},
"playItSafe": {"suggestion": "none"},
"tournamentLobby": {
    "statusTextColor": {"Registering": "#39be00", "LateRegistration": "#fd2121", "Running": "#4350ff",
        "Finished": "#919191"},
    "replaceTextColor": {}},
"replaceTextColor": {},
"disableGames": {"fleetor": false, "casino": false, "doubeOrNothing": false, "holdemCashGames": false,
    "jackpots": false, "noRathole": false, "omahaAndStud": false, "slot": false, "blackjack": false,
    "spinToGetIn": false, "spinToStake": false, "sports": false, "tournaments": false, "mtts": false},
"dontShowMe": {},
"mobileThemes": {"cardDeckColor": "normal", "cardTheme": 1}
})";

// Each call builds a new table, so two places that need the colours do not hold the same object
// and a change in one cannot show in the other.
Json colourTable()
{
    Json table = Json::object();
    for (std::string_view colour : kReplaceColours) {
        table.set(colour, colour);
    }
    return table;
}

// Both orders hold the same two members. defaultDocument() and the sounds that complete() adds one
// by one put the volume first, defaultSounds() puts the target first.
Json soundEntry(bool volumeFirst)
{
    Json entry = Json::object();
    if (volumeFirst) {
        entry.set("volume", 100);
        entry.set("target", "Default");
    } else {
        entry.set("target", "Default");
        entry.set("volume", 100);
    }
    return entry;
}

// "F1" alone, as a key list.
Json keys(std::string_view key)
{
    Json list = Json::array();
    // An empty key adds no element: the result is then an empty list, not a list with an empty
    // text in it.
    if (!key.empty()) {
        list.push(key);
    }
    return list;
}

// The default key bindings: the three bound keys first, in the order given.
Json keyMap(bool completionOrder)
{
    Json map = Json::object();
    // The flag changes nothing but the order of the three bound actions; Fold stays on F1,
    // Check/Call on F2 and Bet/Raise on F3 either way.
    if (completionOrder) {
        map.set("Bet/Raise", keys("F3"));
        map.set("Check/Call", keys("F2"));
        map.set("Fold", keys("F1"));
    } else {
        map.set("Fold", keys("F1"));
        map.set("Check/Call", keys("F2"));
        map.set("Bet/Raise", keys("F3"));
    }
    for (std::string_view name : kUnboundHotKeys) {
        map.set(name, keys(""));
    }
    return map;
}

// A section counts as present only when it is an object: anything else is replaced where a rule
// adds the section and skipped by the rules that change keys inside it.
bool hasSection(const Json& parent, std::string_view key)
{
    return parent.has(key) && parent[key].isObject();
}

// The section comes by value, yet the new member has to reach the document: this relies on copies
// of a Json object sharing their members. A key that is present stays untouched, even when its
// value has the wrong type, so a stored choice is not overwritten.
void add(Json section, std::string_view key, Json value)
{
    if (!section.has(key)) {
        section.set(key, std::move(value));
    }
}

// These values are for stored documents that lack a key, and they are not all those of
// kDefaultDocument: "amount-in-x-bb" is true here and false there. "enable-dark-lobby" is not
// among the default's game options at all, so gameOption() reads it as false as long as the
// document lacks it.
void completeGameOptions(Json options)
{
    add(options, "use-final-table", true);
    add(options, "amount-in-x-bb", true);
    add(options, "hole-card-sorting", false);
    add(options, "show-hand-hints", true);
    add(options, "highlight-avatar-on", true);
    add(options, "show-opponents-avatar-highlight", true);
    add(options, "show-bomb-pot-animation", true);
    add(options, "aspect-ratio", true);
    add(options, "show-hand-win-animation", true);
    add(options, "fleetor-always-willing-to-play-lessthan-fulltable", false);
    add(options, "never-show-my-winning-hand", false);
    add(options, "show-cards-seconds", "2");
    add(options, "never-show-i-fold", false);
    add(options, "row-size", "Small");
    add(options, "font", "Tahoma");
    add(options, "enable-live-bj", false);
    add(options, "enable-dark-lobby", false);
    add(options, "enable-hot-keys-for-buttons", true);
    add(options, "allin-experience", true);
    add(options, "show-statistics", true);
    // The colour follows the switch, not its own presence: it is written whenever the switch is
    // missing, over a colour that may already be there, and it is not added when the switch
    // exists.
    if (!options.has("highlight-around-the-table")) {
        options.set("highlight-around-the-table", false);
        options.set("custom-highlight-around-the-table-color", "#cbcbcb");
    }
    add(options, "show-player-emojis", true);
    add(options, "show-rabbit-cam", true);
}

// Card backs that no longer exist fall back to the first one; 10000 is the custom colour. A value
// that is no integer (a text "3" too) is of the wrong type and stays as it is.
void migrateBackCardTheme(Json themes)
{
    const Json value = themes["backCardTheme"];
    if (!value.isInt()) {
        return;
    }
    const int64_t theme = value.asInt();
    // The values 2 to 5 and those from 18 up become 1, except 10000. So 4 and 25 turn into 1,
    // while 1, 7, 17 and 10000 stay. The result 1 matches neither range, so a second run changes
    // nothing.
    if ((theme >= 18 && theme != 10000) || (theme >= 2 && theme <= 5)) {
        themes.set("backCardTheme", 1);
    }
}

void migrateRunItTwiceChoice(Json choices, std::string_view key)
{
    // A missing choice is not added here, and any text other than "none" is kept. "never" no
    // longer matches, so the rename happens once.
    if (choices.has(key) && Format::ToString(choices[key]) == "none") {
        choices.set(key, "never");
    }
}

} // namespace

// Parses the literal anew on each call, so a caller may change the result without touching anyone
// else's copy. The sections that come from the name tables are empty objects in the literal and
// get their content here.
Json PreferenceDocument::defaultDocument()
{
    Json document = Json::parse(kDefaultDocument);
    Json sounds = Json::object();
    for (std::string_view name : kSoundNames) {
        sounds.set(name, soundEntry(true));
    }
    // The literal has to keep "sounds", "hotKeys" and "tournamentLobby" as objects, because these
    // lines write into the sections they look up and do not create them.
    document["sounds"].set("sound-list-v2", sounds);
    document["hotKeys"].set("keyMap", keyMap(false));
    // The lobby's section and the top level each get a table pair of their own; with one shared
    // pair, a colour changed in one would change in the other.
    document["tournamentLobby"].set("replaceTextColor", defaultReplaceTextColor());
    document.set("replaceTextColor", defaultReplaceTextColor());
    return document;
}

Json PreferenceDocument::choose(const Json& loginAnswer)
{
    // JSON null, the text "null", a missing key and any other non-object are no stored document.
    const Json stored = loginAnswer["preference"];
    // The choice is all or nothing: a stored document without "general" is dropped whole, and none
    // of its other sections is merged into the default. Only the presence of "general" is tested,
    // so it may still be of another type, in which case complete() leaves the game options out.
    if (stored.isObject() && stored.has("general")) {
        return stored;
    }
    return defaultDocument();
}

Json PreferenceDocument::defaultSounds()
{
    Json sounds = Json::object();
    sounds.set("master-volume", 100);
    Json list = Json::object();
    for (std::string_view name : kCompletionSoundNames) {
        // The entry is built inside the loop so that each sound has its own object; one entry made
        // before the loop would tie the volumes of all sounds together.
        list.set(name, soundEntry(false));
    }
    sounds.set("sound-list-v2", list);
    return sounds;
}

Json PreferenceDocument::defaultHotKeys()
{
    Json hotKeys = Json::object();
    hotKeys.set("isUse", true);
    hotKeys.set("keyMaps", keyMap(true));
    hotKeys.set("use-hot-keys-with", "focus");
    return hotKeys;
}

Json PreferenceDocument::defaultDisableGames()
{
    Json games = Json::object();
    // "mtts" is listed here as well, so the separate rule for it in complete() matters just for a
    // section that was stored without it.
    for (std::string_view group : {"blackjack", "fleetor", "casino", "doubeOrNothing", "holdemCashGames", "jackpots",
             "noRathole", "omahaAndStud", "slot", "spinToGetIn", "spinToStake", "sports", "tournaments", "mtts"}) {
        games.set(group, false);
    }
    return games;
}

Json PreferenceDocument::defaultTournamentLobby()
{
    Json lobby = Json::object();
    lobby.set("replaceTextColor", defaultReplaceTextColor());
    Json status = Json::object();
    status.set("Finished", "#919191");
    status.set("LateRegistration", "#fd2121");
    status.set("Registering", "#39be00");
    status.set("Running", "#4350ff");
    lobby.set("statusTextColor", status);
    return lobby;
}

Json PreferenceDocument::defaultReplaceTextColor()
{
    Json pair = Json::object();
    // A second call instead of a shared table keeps the colours of the scheduled and the sitgo
    // lists independent of each other.
    pair.set("scheduled", colourTable());
    pair.set("sitgo", colourTable());
    return pair;
}

Json PreferenceDocument::defaultBuyInTopUp()
{
    // Called once for "buyIn" and once for "topUp", which start with equal amounts but must be two
    // objects, since the player can change one without the other.
    auto amounts = [] {
        Json part = Json::object();
        part.set("FixedLimitBets", 5);
        part.set("NLPLBlinds", 20);
        part.set("NLPLType", "Min");
        part.set("isFixedLimit", false);
        part.set("isNLPL", false);
        return part;
    };
    Json section = Json::object();
    section.set("buyIn", amounts());
    section.set("isAutoBuyIn", false);
    section.set("isAutoTopUp", false);
    section.set("topUp", amounts());
    return section;
}

// Runs through the rules once, from top to bottom. A rule that needs a section comes after the one
// that makes sure it exists, so moving a block up can make a later lookup miss. Apart from the two
// migrations, the rules fill gaps and keep what a well-formed section already holds.
void PreferenceDocument::complete(Json& document)
{
    if (!document.isObject()) {
        return;
    }
    // Neither "general" nor "game-options" is created here: a document that lacks one of them
    // keeps lacking it, and gameOption() then answers from the default document.
    if (hasSection(document, "general") && hasSection(document["general"], "game-options")) {
        completeGameOptions(document["general"]["game-options"]);
    }
    if (!hasSection(document, "themes")) {
        document.set("themes", Json::parse(R"({"tableTheme": 1, "buttonsPreview": 1, "cardDeckColor": "normal",
            "cardTheme": 1, "backCardTheme": 1, "buttonColors": "Red"})"));
    }
    if (!hasSection(document, "mobileThemes")) {
        document.set("mobileThemes", Json::parse(R"({"cardDeckColor": "full", "cardTheme": 1})"));
    }
    // Taken after the section is certain to be there. A handle fetched before the set() above
    // would still refer to the old value, and the theme rules below, down to "buttonColors", would
    // write into something the document no longer holds.
    Json themes = document["themes"];
    add(themes, "cardDeckColor", "normal");
    migrateBackCardTheme(themes);
    if (!hasSection(document, "runItTwice")) {
        document.set("runItTwice", Json::parse(R"({"is-RIT": false, "isCashTable": false, "isTournament": false})"));
    }
    if (!hasSection(document, "runItTwiceV2")) {
        document.set("runItTwiceV2", Json::parse(R"({"cash": "never", "tournament": "never"})"));
    }
    // The default document itself holds "none" for both choices, so completing a fresh default
    // turns them into "never". A section added just above already says "never" and passes
    // unchanged.
    migrateRunItTwiceChoice(document["runItTwiceV2"], "cash");
    migrateRunItTwiceChoice(document["runItTwiceV2"], "tournament");
    if (!hasSection(document, "playItSafe")) {
        document.set("playItSafe", Json::parse(R"({"suggestion": "none"})"));
    }
    add(themes, "buttonColors", "Red");
    // Unlike the sections around it, this one is not added when it is missing or no object; the
    // rules inside apply to an existing section alone.
    if (hasSection(document, "sounds")) {
        const Json sounds = document["sounds"];
        // Replaced only when both members are missing. A section such as {"master-volume": 40}
        // keeps its volume and gets no list.
        if (!sounds.has("sound-list-v2") && !sounds.has("master-volume")) {
            document.set("sounds", defaultSounds());
        }
        // Looked up again instead of through the handle above, which still refers to the old
        // section when defaultSounds() has just replaced it.
        if (hasSection(document["sounds"], "sound-list-v2")) {
            Json list = document["sounds"]["sound-list-v2"];
            // defaultSounds() already includes these two sounds, so the additions take effect for
            // a list that was stored without them.
            add(list, "fleetor-new-table", soundEntry(true));
            add(list, "winning-a-pot", soundEntry(true));
        }
    }
    if (!hasSection(document, "hotKeys")) {
        document.set("hotKeys", defaultHotKeys());
    }
    if (!hasSection(document, "disableGames")) {
        document.set("disableGames", defaultDisableGames());
    }
    // The section is an object by now, either the stored one or the one just added, so this can
    // add the group without another check.
    add(document["disableGames"], "mtts", false);
    add(document["hotKeys"], "use-hot-keys-with", "focus");
    if (!hasSection(document, "tournamentLobby")) {
        document.set("tournamentLobby", defaultTournamentLobby());
    }
    // A whole section from defaultTournamentLobby() has this member already; the line serves a
    // stored lobby section that has other members but no colours.
    add(document["tournamentLobby"], "replaceTextColor", defaultReplaceTextColor());
    if (!hasSection(document, "buyInTopUp")) {
        document.set("buyInTopUp", defaultBuyInTopUp());
    }
    if (!hasSection(document, "dontShowMe")) {
        document.set("dontShowMe", Json::object());
    }
}

// Looks for an answer in three steps: a real boolean, then a text that reads as one, then the
// default document's switch. The document is only read, so a missing key is not filled in.
bool PreferenceDocument::gameOption(const Json& document, std::string_view key)
{
    // A document without "general" or "game-options" takes the same path as one without the key:
    // the chained lookup then ends in a value that is neither boolean nor text.
    const Json value = document["general"]["game-options"][key];
    if (value.isBool()) {
        return value.asBool();
    }
    // Other types are not converted: a number such as 1 skips this block and gets the default.
    if (value.isString()) {
        try {
            return Format::ToBool(value);
        } catch (const std::exception&) {
            // Not a boolean text: the default decides below.
        }
    }
    // The default's switches are read once; the document itself is not kept.
    static const std::map<std::string, bool, std::less<>> defaults = [] {
        std::map<std::string, bool, std::less<>> switches;
        const Json options = defaultDocument()["general"]["game-options"];
        for (const std::string& name : options.keys()) {
            // Options that are no switches, such as "font" or "row-size", are stored as false, so
            // asking for one of them without a usable value in the document gives false.
            switches.emplace(name, options[name].isBool() && options[name].asBool());
        }
        return switches;
    }();
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // A key the default does not know either reads as false.
    const auto found = defaults.find(key);
    return found != defaults.end() && found->second;
}

bool PreferenceDocument::gameOption(std::string_view key)
{
    // An empty object makes every lookup miss, which leads each switch to its default. It is
    // static so that it is built once, not on each query.
    static const Json none = Json::object();
    return gameOption(Global::global != nullptr ? Global::global->preference : none, key);
}
