// The game server's codes: actions, show buttons, pre-actions, table states, hand categories.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

// Every packet field the client compares against the server is one of these values, so they are
// fixed exactly as the server writes them.
class inc_serverdefine : public engine::Component {
public:
    // Action flags.
    static constexpr std::string_view BTN_ACTION_NONE = "None";
    // These constants compare by whole content and by case, so a packet field has to match the
    // text exactly, capitals included.
    static constexpr std::string_view BTN_ACTION_SBLIND = "SmallBlind";
    static constexpr std::string_view BTN_ACTION_BBLIND = "BigBlind";
    static constexpr std::string_view BTN_ACTION_POSTBLIND = "PostBlind";
    static constexpr std::string_view BTN_ACTION_POSTDEAD = "PostDead";
    static constexpr std::string_view BTN_ACTION_BRINGIN = "BringIn";
    static constexpr std::string_view BTN_ACTION_CHECK = "Check";
    static constexpr std::string_view BTN_ACTION_BET = "Bet";
    static constexpr std::string_view BTN_ACTION_DOUBLE_BET = "DoubleBet";
    // The server text ends in "To", which the constant's name lacks; BTN_ACTION_RAISE is the same
    // with "RaiseTo". Compare through the constants, since a text built from the name would not
    // match.
    static constexpr std::string_view BTN_ACTION_DOUBLE_RAISE = "DoubleRaiseTo";
    static constexpr std::string_view BTN_ACTION_POSTANTE = "PostAnte";
    static constexpr std::string_view BTN_ACTION_CALL = "Call";
    static constexpr std::string_view BTN_ACTION_RAISE = "RaiseTo";
    static constexpr std::string_view BTN_ACTION_FOLD = "Fold";
    static constexpr std::string_view BTN_ACTION_ALLIN = "AllIn";
    static constexpr std::string_view BTN_ACTION_ALLIN_RAISE = "AllInRaise";
    static constexpr std::string_view BTN_ACTION_ALLIN_BET = "AllInBet";
    static constexpr std::string_view BTN_ACTION_SHOW_CARDS = "ShowCards";
    static constexpr std::string_view BTN_ACTION_MUCKCARDS = "MuckCards";
    static constexpr std::string_view BTN_ACTION_NO_SHOW_CARDS = "NoShowCards";
    static constexpr std::string_view BTN_ACTION_SIT_OUT = "SitOut";
    static constexpr std::string_view BTN_ACTION_WAIT_FOR_BBLIND = "WaitForBigBlind";
    static constexpr std::string_view BTN_ACTION_DRAWCARDS = "DrawCards";
    static constexpr std::string_view BTN_ACTION_DISCARD = "Discard";
    static constexpr std::string_view BTN_ACTION_FOLD_SHOW = "FoldAndShow";
    static constexpr std::string_view BTN_ACTION_FOLD_STAY = "FoldAndStay";
    // This holds the same text as BTN_ACTION_MUCKCARDS, so a comparison cannot tell the two apart.
    // Code that needs to know which one is meant has to take it from the context, and a
    // switch-like chain that tests both reaches only the first.
    static constexpr std::string_view BTN_ACTION_MUCK_ONE_CARD = "MuckCards";
    static constexpr std::string_view BTN_ACTION_CAP = "Cap";
    static constexpr std::string_view BTN_ACTION_RUN_IT_ONCE = "RunItOnce";
    static constexpr std::string_view BTN_ACTION_RUN_IT_TWICE = "RunItTwice";
    static constexpr std::string_view BTN_ACTION_PLAY_IT_SAFE = "PlayItSafe";
    static constexpr std::string_view BTN_ACTION_NO_PLAY_IT_SAFE = "NoPlayItSafe";
    static constexpr std::string_view BTN_ACTION_MIN_RAISE_WHIRLO = "MinRaiseWhirlo";
    static constexpr std::string_view BTN_ACTION_THREE_QUARTERS_RAISE_WHIRLO = "ThreeQuarterRaiseWhirlo";
    // The spelling is "Allin" here but "AllIn" in BTN_ACTION_ALLIN and its variants. The case
    // matters in a comparison, so neither can be derived from the other.
    static constexpr std::string_view BTN_ACTION_ALL_IN_RAISE_WHIRLO = "AllinRaiseWhirlo";
    static constexpr std::string_view BTN_ACTION_POT_RAISE_WHIRLO = "PotRaiseWhirlo";
    static constexpr std::string_view BTN_EFFECT_SPLASH_THE_POT = "SplashThePot";

    // Show-button codes.
    static constexpr std::string_view BTN_RE_BUYIN = "Rebuy-In";
    // Both rebuy codes carry a hyphen and a small "b", unlike "ReJoin" and "ReEnter" below, which
    // have an inner capital and no hyphen.
    static constexpr std::string_view BTN_RE_DOUBLE_BUYIN = "DoubleRebuy-In";
    static constexpr std::string_view BTN_REJOIN = "ReJoin";
    static constexpr std::string_view BTN_IMBACK = "ImBack";
    static constexpr std::string_view BTN_UNREGISTER = "Unregister";
    // The button is written "AddOn", while the table state TABLESTATETYPE_ADD_ON_WAITING is
    // written "AddonWaiting".
    static constexpr std::string_view BTN_ADDON = "AddOn";
    static constexpr std::string_view BTN_WAITLIST = "WaitList";
    static constexpr std::string_view BTN_LEAVE_WAITLIST = "LeaveWaitList";
    static constexpr std::string_view BTN_REENTER = "ReEnter";
    static constexpr std::string_view BTN_LEAVE_TOURNAMENT = "LeaveTournament";
    static constexpr std::string_view BTN_SKIP = "Skip";
    static constexpr std::string_view BTN_NEWHAND = "NewHand";
    static constexpr std::string_view BTN_FOLDNOW = "FoldNow";

    // Pre-action flags: FOLD to AUTOREBUY are single bits that combine (FOLDCHECK, CHECKCALL,
    // BETRAISE); the option codes from WAITFORBBIG on, and WAITFORBBIG_FOR_PAD, are another list
    // and overlap the bit values.
    static constexpr int32_t FLAG_PREACTION_WAITFORBBIG_FOR_PAD = 17;
    // Value 1 is also FLAG_PREACTION_WAITFORBBIG. A bare number does not show which list it
    // belongs to, so the two lists must not be mixed in one variable.
    static constexpr int32_t FLAG_PREACTION_FOLD = 1;
    static constexpr int32_t FLAG_PREACTION_CHECK = 2;
    static constexpr int32_t FLAG_PREACTION_BET = 4;
    static constexpr int32_t FLAG_PREACTION_CALL = 8;
    static constexpr int32_t FLAG_PREACTION_RAISE = 16;
    static constexpr int32_t FLAG_PREACTION_CALLANY = 32;
    static constexpr int32_t FLAG_PREACTION_RAISEANY = 64;
    // This is the bit for rebuying. FLAG_PREACTION_AUTO_REBUY, one underscore away, is option code
    // 6, and 6 read as bits would be CHECK and BET (2 + 4).
    static constexpr int32_t FLAG_PREACTION_AUTOREBUY = 128;
    // FOLD and CHECK together, 1 + 2 = 3. The option code FLAG_PREACTION_SITOUT_HAND has the same
    // value.
    static constexpr int32_t FLAG_PREACTION_FOLDCHECK = 3;
    // The call part is CALLANY and not CALL: 2 + 32 = 34. CHECK with the plain CALL bit would be 2
    // + 8 = 10, which is a different pre-action.
    static constexpr int32_t FLAG_PREACTION_CHECKCALL = 34;
    // As with CHECKCALL, the second part is the "any" bit: BET and RAISEANY, 4 + 64 = 68. BET with
    // the plain RAISE bit would be 20.
    static constexpr int32_t FLAG_PREACTION_BETRAISE = 68;
    // The option codes run from 1 to 11 as plain numbers and have to be compared for equality. A
    // bit test would go wrong: 3 is FLAG_PREACTION_SITOUT_HAND, not this code combined with
    // FLAG_PREACTION_SITOUTBBIG.
    static constexpr int32_t FLAG_PREACTION_WAITFORBBIG = 1;
    static constexpr int32_t FLAG_PREACTION_SITOUTBBIG = 2;
    static constexpr int32_t FLAG_PREACTION_SITOUT_HAND = 3;
    static constexpr int32_t FLAG_PREACTION_FOLD_ANY = 4;
    static constexpr int32_t FLAG_PREACTION_AUTO_POST = 5;
    static constexpr int32_t FLAG_PREACTION_AUTO_REBUY = 6;
    static constexpr int32_t FLAG_PREACTION_AUTO_MUCK = 7;
    static constexpr int32_t FLAG_PREACTION_AUTO_DOUBLEREBUY = 8;
    static constexpr int32_t FLAG_PREACTION_AUTO_ADDON = 9;
    static constexpr int32_t FLAG_PREACTION_KRELLIS_CARD = 10;
    // The highest code of the running list. FLAG_PREACTION_WAITFORBBIG_FOR_PAD stands apart at 17,
    // which as bits would read as FOLD and RAISE (1 + 16).
    static constexpr int32_t FLAG_PREACTION_RUN_IT_TWICE = 11;

    // System states.
    static constexpr int32_t SYS_ERROR = 0;
    // Normal is 1 and the error state is 0, but a test for non-zero is not enough to mean normal,
    // because SYS_APPCACHEDOWN is non-zero too.
    static constexpr int32_t SYS_NORMAL = 1;
    static constexpr int32_t SYS_APPCACHEDOWN = 2;

    // Play types.
    static constexpr std::string_view PLAY_TYPE_SCHEDULED = "Scheduled";
    // The category tests of lib_pokerrule compare with the inc_mode category codes, not with these
    // play types.
    static constexpr std::string_view PLAY_TYPE_SNG = "SitGo";
    static constexpr std::string_view PLAY_TYPE_CASH = "Cash";

    // Game-type display codes; rule tests use the lower-case server codes of inc_mode instead.
    static constexpr std::string_view GAME_TYPE_HOLDEM = "Holdem";
    static constexpr std::string_view GAME_TYPE_OMAHA = "Omaha";
    // The display code has a space and capitals. The alternative spelling that
    // lib_pokerrule::isOmahaHiLo accepts is "omaha+h/l", so this text does not pass that spelling
    // test.
    static constexpr std::string_view GAME_TYPE_OMAHA_HL = "Omaha H/L";
    static constexpr std::string_view GAME_TYPE_5OMAHA = "5Card Omaha";
    static constexpr std::string_view GAME_TYPE_5OMAHA_HL = "5Card Omaha H/L";
    static constexpr std::string_view GAME_TYPE_7STUD = "7Stud";
    static constexpr std::string_view GAME_TYPE_7STUD_HL = "7Stud H/L";

    // Betting-street types.
    static constexpr std::string_view CO_ROUNDTYPE_NOROUND = "NoRound";
    static constexpr std::string_view CO_ROUNDTYPE_FORCEDBET = "ForcedBet";
    // The streets are texts without an order of their own. Sorting or comparing them with "<" goes
    // by the alphabet and puts "FifthBet" before "FirstBet", so progress through a hand needs an
    // explicit order.
    static constexpr std::string_view CO_ROUNDTYPE_FIRSTBET = "FirstBet";
    static constexpr std::string_view CO_ROUNDTYPE_SECONDBET = "SecondBet";
    static constexpr std::string_view CO_ROUNDTYPE_THIRDBET = "ThirdBet";
    static constexpr std::string_view CO_ROUNDTYPE_FOURTHBET = "FourthBet";
    static constexpr std::string_view CO_ROUNDTYPE_FIFTHBET = "FifthBet";
    static constexpr std::string_view CO_ROUNDTYPE_SHOWDOWN = "Showdown";

    // Table states.
    static constexpr std::string_view TABLESTATETYPE_OPEN_TO_ALLPLAYERS = "OpenToAllPlayers";
    static constexpr std::string_view TABLESTATETYPE_OPEN_TO_ONLYINVITEDPLAYERS = "OpenToOnlyInvitedPlayers";
    static constexpr std::string_view TABLESTATETYPE_OPEN_TO_ONLYWAITINGPLAYERS = "OpenToOnlyWaitingPlayers";
    static constexpr std::string_view TABLESTATETYPE_CLOSED_TO_ALLPLAYERS = "ClosedToAllPlayers";
    static constexpr std::string_view TABLESTATETYPE_ENTRANCE_WAITING = "EntranceWaiting";
    // The text is "Roundup" as one word with a small "u", although the name splits it.
    static constexpr std::string_view TABLESTATETYPE_ROUND_UP_WAITING = "RoundupWaiting";
    static constexpr std::string_view TABLESTATETYPE_HAND_FOR_HAND_READY = "HandForHandReady";
    // This text is also the beginning of the Ready and Waiting states around it, so a prefix test
    // would match all three. Compare the whole text; the same holds for "BreakTime" and
    // "BreakTimeReady".
    static constexpr std::string_view TABLESTATETYPE_HAND_FOR_HAND = "HandForHand";
    static constexpr std::string_view TABLESTATETYPE_HAND_FOR_HAND_WAITING = "HandForHandWaiting";
    static constexpr std::string_view TABLESTATETYPE_BREAK_TIME_READY = "BreakTimeReady";
    static constexpr std::string_view TABLESTATETYPE_BREAK_TIME = "BreakTime";
    static constexpr std::string_view TABLESTATETYPE_REBUY_WAITING = "RebuyWaiting";
    static constexpr std::string_view TABLESTATETYPE_ADD_ON_WAITING = "AddonWaiting";
    static constexpr std::string_view TABLESTATETYPE_COMPLETED = "Completed";
    static constexpr std::string_view TABLESTATETYPE_RESERVED_FOR_CAN_CELLATION = "ReservedForCancellation";

    // Hand categories.
    static constexpr std::string_view COREDEF_HAND_ROYALFLUSH = "RoyalFlush";
    // PKHAND_STRING gives this category a name of its own, while lib_pokerrule::winningString
    // describes it with the text of a plain straight.
    static constexpr std::string_view COREDEF_HAND_STRAIGHTFLUSH = "StraightFlush";
    static constexpr std::string_view COREDEF_HAND_FOURCARD = "FourOfAKind";
    static constexpr std::string_view COREDEF_HAND_FULLHOUSE = "FullHouse";
    static constexpr std::string_view COREDEF_HAND_FLUSH = "Flush";
    static constexpr std::string_view COREDEF_HAND_STRAIGHT = "Straight";
    static constexpr std::string_view COREDEF_HAND_THREECARD = "ThreeOfAKind";
    static constexpr std::string_view COREDEF_HAND_TWOPAIR = "TwoPair";
    static constexpr std::string_view COREDEF_HAND_ONEPAIR = "OnePair";
    // The same text as BTN_ACTION_NONE, so only the packet field it came from shows whether it is
    // an action or a hand.
    static constexpr std::string_view COREDEF_HAND_NONE = "None";
    // PKHAND_STRING has a name for the kicker, but winningString has no case for it and returns an
    // empty text.
    static constexpr std::string_view COREDEF_HAND_KICKER = "Kicker";
    // The reverse of the kicker: winningString describes a high card, while PKHAND_STRING returns
    // an empty text for it.
    static constexpr std::string_view COREDEF_HAND_HIGHWIN = "HighCard";
    // PKHAND_STRING tests this category before its table of names, which is what keeps the
    // high-card prefix off the low hand at hi-lo tables.
    static constexpr std::string_view COREDEF_HAND_LOWCARD = "LowCard";
    // From here to COREDEF_HAND_THREECARDS neither PKHAND_STRING nor winningString has a case, so
    // both give an empty text.
    static constexpr std::string_view COREDEF_HAND_FIVELOWCARD = "FiveLowCards";
    static constexpr std::string_view COREDEF_HAND_EIGHTHI = "EightHi";
    static constexpr std::string_view COREDEF_HAND_SEVENHI = "SevenHi";
    static constexpr std::string_view COREDEF_HAND_SIXHI = "SixHi";
    static constexpr std::string_view COREDEF_HAND_FIVEHI = "FiveHi";
    static constexpr std::string_view COREDEF_HAND_ONECARD = "OneCard";
    static constexpr std::string_view COREDEF_HAND_TWOCARDS = "TwoCards";
    // One letter away from COREDEF_HAND_THREECARD, which is "ThreeOfAKind". Mixing them up
    // compiles and yields an empty hand name.
    static constexpr std::string_view COREDEF_HAND_THREECARDS = "Three";

    // Comparison results.
    static constexpr int32_t COREDEF_PK_NO_WINNER = 0;
    // The results are codes and not a signed comparison: 0 and 1 name no winning side, 2 means the
    // first hand and 3 the second.
    static constexpr int32_t COREDEF_PK_SAME_CARD = 1;
    static constexpr int32_t COREDEF_PK_FIRST_WIN = 2;
    static constexpr int32_t COREDEF_PK_SECOND_WIN = 3;

    // Card-name kinds: singular name, plural name, short symbol.
    static constexpr int32_t CARDSTRING_SINGLE = 0;
    // lib_pokerrule uses the plural for pairs, three and four of a kind, and the singular for
    // straights, flushes and full houses.
    static constexpr int32_t CARDSTRING_MULTI = 1;
    // lib_pokerrule::getCardKind tests only for the other two kinds and returns the symbol for
    // every remaining value, so a new kind needs its own branch there.
    static constexpr int32_t CARDSTRING_DIGIT = 2;

    // Bet-size keys.
    static constexpr std::string_view POT = "pot";
    // The keys do not share one style: "halfpot" is all lower case, while the quarter keys have
    // inner capitals.
    static constexpr std::string_view HALF_POT = "halfpot";
    static constexpr std::string_view THREE_QUARTERS_POT = "threeQuartersPot";
    static constexpr std::string_view ONE_QUARTERS_POT = "oneQuartersPot";
    static constexpr std::string_view MIN = "min";
    // Lower case here, unlike the action "AllIn"; "cap" and the action "Cap" differ in the same
    // way, so a bet-size key does not match an action flag.
    static constexpr std::string_view ALLIN = "allin";
    static constexpr std::string_view CAP = "cap";

    // Table deletion reasons.
    static constexpr std::string_view TABLE_DELETION_REASON_GAME_CANCELLATION = "GameCancellation";
    static constexpr std::string_view TABLE_DELETION_REASON_TABLE_BALANCING = "TableBalancing";

    // The hand name of a server hand category for the table of a channel ("ch-..." texts of the
    // game view's "pokerrule" section); hi-lo tables prefix every name but the low hand with the
    // high-card text.
    static std::string PKHAND_STRING(int32_t channel, std::string_view x);
    // The same for a known game type and language table.
    static std::string PKHAND_STRING(std::string_view gameType, std::string_view x,
        const engine::Json& langGameView);
};
