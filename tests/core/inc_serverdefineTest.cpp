// The game server's codes: the exact texts and numbers the server sends and expects.
#include "core/inc_serverdefine.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using S = inc_serverdefine;

// Pins the texts and numbers of inc_serverdefine that are exchanged with the game server. Two
// tests compare rows of constant and expected literal, and the third checks that the combined
// pre-action flags are made of their single bits. The tests share no state. As the literals are
// repeated here and not taken from the header, renaming a constant's text has to be done in both
// places, which makes a change of the format a deliberate step.
TEST(IncServerDefine, TextConstantsAreExact)
{
    // Spelling is not uniform, so a text must not be built from a name: RAISE is "RaiseTo",
    // ALLIN_RAISE has "AllIn" but ALL_IN_RAISE_WHIRLO has "Allin", and THREECARDS is "Three"
    // beside "ThreeOfAKind". MUCKCARDS and MUCK_ONE_CARD are both "MuckCards", so the text alone
    // cannot tell them apart. Case matters as well: the button is "Cap", the bet size "cap". Game
    // names also differ from those of inc_mode, which has "5card omaha" where this has "5Card
    // Omaha", so comparing across the two needs a mapping.
    const std::vector<std::pair<std::string_view, std::string_view>> rows = {
        { S::BTN_ACTION_NONE, "None" },
        { S::BTN_ACTION_SBLIND, "SmallBlind" },
        { S::BTN_ACTION_BBLIND, "BigBlind" },
        { S::BTN_ACTION_POSTBLIND, "PostBlind" },
        { S::BTN_ACTION_POSTDEAD, "PostDead" },
        { S::BTN_ACTION_BRINGIN, "BringIn" },
        { S::BTN_ACTION_CHECK, "Check" },
        { S::BTN_ACTION_BET, "Bet" },
        { S::BTN_ACTION_DOUBLE_BET, "DoubleBet" },
        { S::BTN_ACTION_DOUBLE_RAISE, "DoubleRaiseTo" },
        { S::BTN_ACTION_POSTANTE, "PostAnte" },
        { S::BTN_ACTION_CALL, "Call" },
        { S::BTN_ACTION_RAISE, "RaiseTo" },
        { S::BTN_ACTION_FOLD, "Fold" },
        { S::BTN_ACTION_ALLIN, "AllIn" },
        { S::BTN_ACTION_ALLIN_RAISE, "AllInRaise" },
        { S::BTN_ACTION_ALLIN_BET, "AllInBet" },
        { S::BTN_ACTION_SHOW_CARDS, "ShowCards" },
        { S::BTN_ACTION_MUCKCARDS, "MuckCards" },
        { S::BTN_ACTION_NO_SHOW_CARDS, "NoShowCards" },
        { S::BTN_ACTION_SIT_OUT, "SitOut" },
        { S::BTN_ACTION_WAIT_FOR_BBLIND, "WaitForBigBlind" },
        { S::BTN_ACTION_DRAWCARDS, "DrawCards" },
        { S::BTN_ACTION_DISCARD, "Discard" },
        { S::BTN_ACTION_FOLD_SHOW, "FoldAndShow" },
        { S::BTN_ACTION_FOLD_STAY, "FoldAndStay" },
        { S::BTN_ACTION_MUCK_ONE_CARD, "MuckCards" },
        { S::BTN_ACTION_CAP, "Cap" },
        { S::BTN_ACTION_RUN_IT_ONCE, "RunItOnce" },
        { S::BTN_ACTION_RUN_IT_TWICE, "RunItTwice" },
        { S::BTN_ACTION_PLAY_IT_SAFE, "PlayItSafe" },
        { S::BTN_ACTION_NO_PLAY_IT_SAFE, "NoPlayItSafe" },
        { S::BTN_ACTION_MIN_RAISE_WHIRLO, "MinRaiseWhirlo" },
        { S::BTN_ACTION_THREE_QUARTERS_RAISE_WHIRLO, "ThreeQuarterRaiseWhirlo" },
        { S::BTN_ACTION_ALL_IN_RAISE_WHIRLO, "AllinRaiseWhirlo" },
        { S::BTN_ACTION_POT_RAISE_WHIRLO, "PotRaiseWhirlo" },
        { S::BTN_EFFECT_SPLASH_THE_POT, "SplashThePot" },
        { S::BTN_RE_BUYIN, "Rebuy-In" },
        { S::BTN_RE_DOUBLE_BUYIN, "DoubleRebuy-In" },
        { S::BTN_REJOIN, "ReJoin" },
        { S::BTN_IMBACK, "ImBack" },
        { S::BTN_UNREGISTER, "Unregister" },
        { S::BTN_ADDON, "AddOn" },
        { S::BTN_WAITLIST, "WaitList" },
        { S::BTN_LEAVE_WAITLIST, "LeaveWaitList" },
        { S::BTN_REENTER, "ReEnter" },
        { S::BTN_LEAVE_TOURNAMENT, "LeaveTournament" },
        { S::BTN_SKIP, "Skip" },
        { S::BTN_NEWHAND, "NewHand" },
        { S::BTN_FOLDNOW, "FoldNow" },
        { S::PLAY_TYPE_SCHEDULED, "Scheduled" },
        { S::PLAY_TYPE_SNG, "SitGo" },
        { S::PLAY_TYPE_CASH, "Cash" },
        { S::GAME_TYPE_HOLDEM, "Holdem" },
        { S::GAME_TYPE_OMAHA, "Omaha" },
        { S::GAME_TYPE_OMAHA_HL, "Omaha H/L" },
        { S::GAME_TYPE_5OMAHA, "5Card Omaha" },
        { S::GAME_TYPE_5OMAHA_HL, "5Card Omaha H/L" },
        { S::GAME_TYPE_7STUD, "7Stud" },
        { S::GAME_TYPE_7STUD_HL, "7Stud H/L" },
        { S::CO_ROUNDTYPE_NOROUND, "NoRound" },
        { S::CO_ROUNDTYPE_FORCEDBET, "ForcedBet" },
        { S::CO_ROUNDTYPE_FIRSTBET, "FirstBet" },
        { S::CO_ROUNDTYPE_SECONDBET, "SecondBet" },
        { S::CO_ROUNDTYPE_THIRDBET, "ThirdBet" },
        { S::CO_ROUNDTYPE_FOURTHBET, "FourthBet" },
        { S::CO_ROUNDTYPE_FIFTHBET, "FifthBet" },
        { S::CO_ROUNDTYPE_SHOWDOWN, "Showdown" },
        { S::TABLESTATETYPE_OPEN_TO_ALLPLAYERS, "OpenToAllPlayers" },
        { S::TABLESTATETYPE_OPEN_TO_ONLYINVITEDPLAYERS, "OpenToOnlyInvitedPlayers" },
        { S::TABLESTATETYPE_OPEN_TO_ONLYWAITINGPLAYERS, "OpenToOnlyWaitingPlayers" },
        { S::TABLESTATETYPE_CLOSED_TO_ALLPLAYERS, "ClosedToAllPlayers" },
        { S::TABLESTATETYPE_ENTRANCE_WAITING, "EntranceWaiting" },
        { S::TABLESTATETYPE_ROUND_UP_WAITING, "RoundupWaiting" },
        { S::TABLESTATETYPE_HAND_FOR_HAND_READY, "HandForHandReady" },
        { S::TABLESTATETYPE_HAND_FOR_HAND, "HandForHand" },
        { S::TABLESTATETYPE_HAND_FOR_HAND_WAITING, "HandForHandWaiting" },
        { S::TABLESTATETYPE_BREAK_TIME_READY, "BreakTimeReady" },
        { S::TABLESTATETYPE_BREAK_TIME, "BreakTime" },
        { S::TABLESTATETYPE_REBUY_WAITING, "RebuyWaiting" },
        { S::TABLESTATETYPE_ADD_ON_WAITING, "AddonWaiting" },
        { S::TABLESTATETYPE_COMPLETED, "Completed" },
        { S::TABLESTATETYPE_RESERVED_FOR_CAN_CELLATION, "ReservedForCancellation" },
        { S::COREDEF_HAND_ROYALFLUSH, "RoyalFlush" },
        { S::COREDEF_HAND_STRAIGHTFLUSH, "StraightFlush" },
        { S::COREDEF_HAND_FOURCARD, "FourOfAKind" },
        { S::COREDEF_HAND_FULLHOUSE, "FullHouse" },
        { S::COREDEF_HAND_FLUSH, "Flush" },
        { S::COREDEF_HAND_STRAIGHT, "Straight" },
        { S::COREDEF_HAND_THREECARD, "ThreeOfAKind" },
        { S::COREDEF_HAND_TWOPAIR, "TwoPair" },
        { S::COREDEF_HAND_ONEPAIR, "OnePair" },
        { S::COREDEF_HAND_NONE, "None" },
        { S::COREDEF_HAND_KICKER, "Kicker" },
        { S::COREDEF_HAND_HIGHWIN, "HighCard" },
        { S::COREDEF_HAND_LOWCARD, "LowCard" },
        { S::COREDEF_HAND_FIVELOWCARD, "FiveLowCards" },
        { S::COREDEF_HAND_EIGHTHI, "EightHi" },
        { S::COREDEF_HAND_SEVENHI, "SevenHi" },
        { S::COREDEF_HAND_SIXHI, "SixHi" },
        { S::COREDEF_HAND_FIVEHI, "FiveHi" },
        { S::COREDEF_HAND_ONECARD, "OneCard" },
        { S::COREDEF_HAND_TWOCARDS, "TwoCards" },
        { S::COREDEF_HAND_THREECARDS, "Three" },
        { S::POT, "pot" },
        { S::HALF_POT, "halfpot" },
        { S::THREE_QUARTERS_POT, "threeQuartersPot" },
        { S::ONE_QUARTERS_POT, "oneQuartersPot" },
        { S::MIN, "min" },
        { S::ALLIN, "allin" },
        { S::CAP, "cap" },
        { S::TABLE_DELETION_REASON_GAME_CANCELLATION, "GameCancellation" },
        { S::TABLE_DELETION_REASON_TABLE_BALANCING, "TableBalancing" },
    };
    // Rows count from zero, so row 7 is BTN_ACTION_BET. The loop runs on after a mismatch and
    // lists all wrong texts at once.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
    }
}

// Zero is a real value in several groups. A status left at zero reads as SYS_ERROR, not as normal.
// The COREDEF_PK results are plain codes, 2 for the first and 3 for the second winning, so they
// cannot be used like a comparison result with a sign.
TEST(IncServerDefine, NumberConstantsAreExact)
{
    // Two number sets share the FLAG_PREACTION prefix. FOLD to AUTOREBUY are single bits, 1 to
    // 128, that can be combined; WAITFORBBIG to RUN_IT_TWICE count from 1 to 11 and cannot, since
    // 1 | 2 gives 3, which is SITOUT_HAND. A bare 3 may also mean FOLDCHECK, so the reader must
    // know the set. AUTOREBUY is 128 but AUTO_REBUY is 6. WAITFORBBIG_FOR_PAD is 17, which
    // contains the bits of RAISE, 16, and FOLD, 1, so a bit test for either would match it.
    const std::vector<std::pair<int32_t, int32_t>> rows = {
        { S::FLAG_PREACTION_WAITFORBBIG_FOR_PAD, 17 }, { S::FLAG_PREACTION_FOLD, 1 }, { S::FLAG_PREACTION_CHECK, 2 },
        { S::FLAG_PREACTION_BET, 4 }, { S::FLAG_PREACTION_CALL, 8 }, { S::FLAG_PREACTION_RAISE, 16 },
        { S::FLAG_PREACTION_CALLANY, 32 }, { S::FLAG_PREACTION_RAISEANY, 64 }, { S::FLAG_PREACTION_AUTOREBUY, 128 },
        { S::FLAG_PREACTION_FOLDCHECK, 3 }, { S::FLAG_PREACTION_CHECKCALL, 34 }, { S::FLAG_PREACTION_BETRAISE, 68 },
        { S::FLAG_PREACTION_WAITFORBBIG, 1 }, { S::FLAG_PREACTION_SITOUTBBIG, 2 }, { S::FLAG_PREACTION_SITOUT_HAND, 3 },
        { S::FLAG_PREACTION_FOLD_ANY, 4 }, { S::FLAG_PREACTION_AUTO_POST, 5 }, { S::FLAG_PREACTION_AUTO_REBUY, 6 },
        { S::FLAG_PREACTION_AUTO_MUCK, 7 }, { S::FLAG_PREACTION_AUTO_DOUBLEREBUY, 8 },
        { S::FLAG_PREACTION_AUTO_ADDON, 9 }, { S::FLAG_PREACTION_KRELLIS_CARD, 10 },
        { S::FLAG_PREACTION_RUN_IT_TWICE, 11 },
        { S::SYS_ERROR, 0 }, { S::SYS_NORMAL, 1 }, { S::SYS_APPCACHEDOWN, 2 },
        { S::COREDEF_PK_NO_WINNER, 0 }, { S::COREDEF_PK_SAME_CARD, 1 }, { S::COREDEF_PK_FIRST_WIN, 2 },
        { S::COREDEF_PK_SECOND_WIN, 3 },
        { S::CARDSTRING_SINGLE, 0 }, { S::CARDSTRING_MULTI, 1 }, { S::CARDSTRING_DIGIT, 2 },
    };
    // Several pairs share a source line, so the row number is found by counting pairs: row 0 is
    // WAITFORBBIG_FOR_PAD and row 1 is FOLD.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
    }
}

// The number table fixes each value by itself; this test fixes how they relate. If a single bit is
// moved together with its row, the combined flag must move too.
TEST(IncServerDefine, CombinedPreActionFlagsAreTheirBits)
{
    EXPECT_EQ(S::FLAG_PREACTION_FOLDCHECK, S::FLAG_PREACTION_FOLD | S::FLAG_PREACTION_CHECK);
    // The call half is CALLANY, 32, and not CALL, 8: 2 | 32 is 34, whereas 2 | 8 would be 10, the
    // number of KRELLIS_CARD. Masking with 34 gives a nonzero result when either bit is set; only
    // equality with 34 shows both.
    EXPECT_EQ(S::FLAG_PREACTION_CHECKCALL, S::FLAG_PREACTION_CHECK | S::FLAG_PREACTION_CALLANY);
    // The raise half is likewise RAISEANY: 4 | 64 is 68, while RAISE would give 4 | 16 = 20.
    EXPECT_EQ(S::FLAG_PREACTION_BETRAISE, S::FLAG_PREACTION_BET | S::FLAG_PREACTION_RAISEANY);
}

} // namespace
