// The client's shared constants: the values that are wire and file formats.
#include "core/inc_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using M = inc_mode;

// Pins the values of the inc_mode constants: texts, numbers, card indexes and the jackpot colours.
// Two tests walk rows that pair a constant with the literal it must equal, one lists the deck in
// order and compares each card with its position, and the last looks colours up by key. The tests
// share no state. Expected values are written out and not computed from the header, so an edit to
// a listed constant fails here until its row is changed too.
TEST(IncMode, TextConstantsAreExact)
{
    // The text often cannot be guessed from the constant's name: LIMIT_NORMAL is "fixed", PRACTICE
    // is "fun", BETSPEED_HYPERTURBO is "Super Turbo", and DISPLAY_RUSH is "Zone" while
    // CATEGORY_RUSH is "rush". The comparison covers length, case, spaces and punctuation, so
    // "Cash" of BUYIN_CASH and "cash" of CATEGORY_CASH are different values. The views do not own
    // their characters; they rely on the constants and literals outliving the table.
    const std::vector<std::pair<std::string_view, std::string_view>> rows = {
        { M::GAME_HOLDEM, "holdem" },
        { M::GAME_OMAHA, "omaha" },
        { M::GAME_OMAHAHL, "omaha h/l" },
        { M::GAME_5CARD_OMAHA, "5card omaha" },
        { M::GAME_5CARD_OMAHAHL, "5card omaha h/l" },
        { M::GAME_7STUD, "7stud" },
        { M::GAME_7STUDHL, "7stud h/l" },
        { M::GAME_HORSE, "horse" },
        { M::LIMIT_NORMAL, "fixed" },
        { M::LIMIT_NOLIMIT, "no" },
        { M::LIMIT_POTLIMIT, "pot" },
        { M::LIMIT_ALLINORFOLD, "all-in or fold" },
        { M::LIMIT_NOBETTING, "no betting" },
        { M::CATEGORY_RUSH, "rush" },
        { M::CATEGORY_CASH, "cash" },
        { M::CATEGORY_SITNGO, "sit-and-go" },
        { M::CATEGORY_SCHEDULED, "scheduled" },
        { M::CATEGORY_FLEETOR_SATELLITE, "fleetorSatellite" },
        { M::DISPLAY_LOTTERY, "Lottery" },
        { M::DISPLAY_SNG_JACKPOT, "Jackpot" },
        { M::DISPLAY_MULTITABLE, "MultiTable" },
        { M::DISPLAY_SYNKBREAK, "SyncBreak" },
        { M::DISPLAY_ADVANCED_PAYOUT, "AdvancePayout" },
        { M::DISPLAY_ONDEMAND, "OnDemand" },
        { M::DISPLAY_TIMEBASEDPLAY, "TimeBased" },
        { M::DISPLAY_RUSH, "Zone" },
        { M::DISPLAY_MULTIDAY, "MultiDay" },
        { M::DISPLAY_CASHBACK, "CashBack" },
        { M::DISPLAY_PRIVATE, "Private" },
        { M::DISPLAY_FREEBUY, "FreeBuy" },
        { M::DISPLAY_PROGRESSIVE_KNOCKOUT, "ProgressiveKnockout" },
        { M::DISPLAY_RUNITMORE, "RunItMore" },
        { M::DISPLAY_DEALMAKING, "RepetitiveDealMaking" },
        { M::DISPLAY_RANDOMBOUNTY, "RandomBounty" },
        { M::DISPLAY_RESHUFFLE, "ReshufflePlay" },
        { M::DISPLAY_KRELLIS, "Krellis" },
        { M::DISPLAY_DORNWICK, "Dornwick" },
        { M::BUYIN_DEFAULT, "Buy-In" },
        { M::BUYIN_ADD, "Addon" },
        { M::BUYIN_REBUY, "Rebuy" },
        { M::BUYIN_REMATCH, "Rematch" },
        { M::BUYIN_REPLAY, "Replay" },
        { M::BUYIN_POINT, "Point" },
        { M::BUYIN_CASH, "Cash" },
        { M::BUYIN_TournamentDollar, "Tournament Dollars" },
        { M::BUYIN_TournamentTicket, "Ticket Serial Number" },
        { M::BETSPEED_NORMAL, "Normal" },
        { M::BETSPEED_TURBO, "Turbo" },
        { M::BETSPEED_HYPERTURBO, "Super Turbo" },
        { M::SETTING_ANIMATION, "Animation" },
        { M::SETTING_SOUND, "Sound" },
        { M::SETTING_FOURCOLOR, "FourColor" },
        { M::PRACTICE, "fun" },
        { M::REAL, "real" },
        { M::CURRENCY_TOURN, "TOURN" },
        { M::CURRENCY_USD, "USD" },
        { M::CURRENCY_PLAY, "PLAY" },
        { M::CARD_CLOVER, "clover" },
        { M::CARD_DIAMOND, "diamond" },
        { M::CARD_HEART, "heart" },
        { M::CARD_SPADE, "spade" },
        { M::CARD_BACK, "" },
        { M::FINAL_TABLE_LOW, "FINAL_TABLE_LOW" },
        { M::FINAL_TABLE_MEDIUM, "FINAL_TABLE_MEDIUM" },
        { M::FINAL_TABLE_HIGH, "FINAL_TABLE_HIGH" },
        { M::COLOR_CONF_COMMON, "common" },
        { M::COLOR_CONF_PLAYER_AREA, "playerArea" },
        { M::COLOR_CONF_COMMON_UI_BUYIN_POPUP, "commonUiBuyInPopUp" },
        { M::COLOR_CONF_COMMON_UI_ZEPHRA_RESGISTER_POPUP, "commonUiZephraRegisterPopUp" },
        { M::COLOR_CONF_COMMON_UI_KEY_PAD_POPUP, "commonUiKeyPad" },
        { M::COLOR_CONF_COMMON_UI_POPUP, "commonUiPopup" },
        { M::COLOR_CONF_COMMON_UI_OTP_POPUP, "commonUiOTPPopup" },
        { M::COLOR_CONF_SIDE_NAVI, "sideNavi" },
        { M::COLOR_CONF_GAME_LIST, "gameList" },
        { M::COLOR_CONF_LOGIN_VIEW, "loginView" },
        { M::COLOR_CONF_FILTER, "filter" },
        { M::COLOR_CONF_MOREINFO, "moreInfo" },
        { M::COLOR_CONF_STRUCTURE, "structure" },
        { M::COLOR_CONF_QUALIFIERS, "qualifiers" },
        { M::COLOR_CONF_PRIZEPOOL, "prizePool" },
        { M::COLOR_CONF_ALLPRIZES, "allPrizes" },
        { M::COLOR_CONF_TABLESANDPLAYERS, "tablesAndPlayers" },
        { M::COLOR_CONF_RANKING, "ranking" },
        { M::COLOR_CONF_PLAYERSLIST, "playersList" },
        { M::COLOR_CONF_SETTING_ALLINOPTIONS, "allinoptions" },
        { M::COLOR_CONF_INTRO_VIEW, "introView" },
        { M::COLOR_CONF_FOOTER, "footer" },
        { M::COLOR_CONF_SETTINGS, "settings" },
        { M::COLOR_CONF_SETTINGS_GAMEPLAY, "gamePlay" },
        { M::COLOR_CONF_SETTINGS__SOUNDS, "sounds" },
        { M::COLOR_CONF_SETTINGS_BANGAMES, "banGames" },
        { M::COLOR_CONF_SETTINGS_DISABLEACCOUNT, "disableAccount" },
        { M::COLOR_CONF_SETTINGS_GAMERESTRICTIONS, "gameRestrictions" },
        { M::COLOR_CONF_SETTINGS_DISABLEGAMES, "disableGames" },
        { M::COLOR_CONF_CASHGAME_VIEW, "cashGameView" },
        { M::COLOR_CONF_SPINTOGETIN, "spinToGetIn" },
        { M::COLOR_CONF_MULTITABLE, "multiTable" },
    };
    // The row number in a failure counts from zero: row 0 is GAME_HOLDEM and row 8 is
    // LIMIT_NORMAL. A row inserted in the middle shifts the numbers of those after it.
    for (size_t i = 0; i < rows.size(); ++i) {
        // EXPECT lets the loop go on after a mismatch, so one run reports every wrong text.
        EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
    }
}

// A number has meaning only within its own group: SOUND_CHECK, SCENE_GAME, TABLE_IN and ONE_CLOSE
// are all 0, and 101 is both SOUND_JACKPOTLAST and TWO_BUTTON_DEFAULT. The test checks each value
// by itself and does not look for duplicates, so a new constant that repeats a number in its group
// would not fail here.
TEST(IncMode, NumberConstantsAreExact)
{
    // Sound numbers have gaps, such as 3 to 5 and 102 to 172, so they cannot be renumbered by
    // counting. The ONE_ and TWO_ popup codes from ONE_CLOSE on share one run, 0 to 28 and then
    // 50, so a new code must avoid the numbers of both prefixes. An ace has two priorities, 1 and,
    // above the king's 13, 14. Suit priorities start with diamond 1 and clover 2, unlike the deck
    // order, where clover comes first. The casts turn the enum values into int32_t, which also
    // pins the order of the enumerators.
    const std::vector<std::pair<int32_t, int32_t>> rows = {
        { M::SOUND_CHECK, 0 }, { M::SOUND_BET, 1 }, { M::SOUND_RAISE, 2 }, { M::SOUND_CHIPSTOPLAYER, 3 },
        { M::SOUND_SHOWCARD, 5 }, { M::SOUND_DEALINGCARD, 6 }, { M::SOUND_FOLIDINGCARD, 7 },
        { M::SOUND_YOURTURN, 8 }, { M::SOUND_SILENT, 9 }, { M::SOUND_CALL, 10 }, { M::SOUND_BRINGIN, 11 },
        { M::SOUND_BBLIND, 12 }, { M::SOUND_SBLIND, 13 }, { M::SOUND_CHIPS, 14 }, { M::SOUND_TIMEBANK, 15 },
        { M::SOUND_USERTURN, 16 }, { M::SOUND_BUTTONACTION, 17 }, { M::SOUND_GRIVELPOINTS, 18 },
        { M::SOUND_ATMITMANIMATION1, 19 }, { M::SOUND_ATMITMANIMATION2, 20 }, { M::SOUND_BOMB_POT, 21 },
        { M::SOUND_WINNING_A_POT, 22 }, { M::SOUND_PLAY_IT_SAFE, 23 }, { M::SOUND_ALL_IN_ANIMATION, 24 },
        { M::SOUND_ALL_IN_IMPACT, 25 }, { M::SOUND_ALL_IN_SUSPENSE, 26 }, { M::SOUND_MYSTERY_BOUNTY_BACKGROUND, 27 },
        { M::SOUND_MYSTERY_BOUNTY_INTRO_COIN, 28 }, { M::SOUND_MYSTERY_BOUNTY_BOX, 29 },
        { M::SOUND_MYSTERY_BOUNTY_SPIN_COIN, 30 }, { M::SOUND_MYSTERY_BOUNTY_PLAYER_COIN, 31 },
        { M::SOUND_MYSTERY_BOUNTY_PLAYER_MB, 32 }, { M::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP, 10000 },
        { M::SOUND_JACKPOTBEEP, 100 }, { M::SOUND_JACKPOTLAST, 101 }, { M::SOUND_JACKPOTBEEP2, 102 },
        { M::SOUND_DON_WIN, 172 }, { M::SOUND_SLOT_SPIN, 174 }, { M::SOUND_SLOT_WIN, 175 },
        { M::SOUND_SLOT_STOP, 176 }, { M::SOUND_SLOT_LOSE, 177 }, { M::SOUND_FLEETOR_SEAT, 300 },
        { M::SCENE_GAME, 0 }, { M::SCENE_MENU, 1 }, { M::SCENE_LOAD, 2 }, { M::SCENE_LANDSCAPEINFO, 10 },
        { M::SCENE_LOAD_PROGRESS, 0 }, { M::SCENE_LOAD_CIRCLE, 1 },
        { M::TABLE_OUT, -1 }, { M::TABLE_IN, 0 }, { M::SIT_IN, 1 }, { M::SIT_OUT, 2 }, { M::SIT_PLAY, 3 },
        { M::SIT_REJOIN, 4 },
        { M::CARDPRIORITY_ACE, 1 }, { M::CARDPRIORITY_TEN, 10 }, { M::CARDPRIORITY_JACK, 11 },
        { M::CARDPRIORITY_QUEEN, 12 }, { M::CARDPRIORITY_KING, 13 }, { M::CARDPRIORITY_ACEHIGH, 14 },
        { M::CARDPRIORITY_DIAMOND, 1 }, { M::CARDPRIORITY_CLOVER, 2 }, { M::CARDPRIORITY_HEART, 3 },
        { M::CARDPRIORITY_SPADE, 4 }, { M::CARDPRIORITY_BACK, 0 },
        { M::ONE_BUTTON_DEFAULT, 99 }, { M::TWO_BUTTON_DEFAULT, 101 }, { M::TWO_BUTTON_APPQUIT, 1000 },
        { M::ONE_CLOSE, 0 }, { M::ONE_WINDOWCLOSE, 1 }, { M::ONE_LOGOUT, 2 }, { M::ONE_RELOAD, 3 },
        { M::ONE_LOBBY, 4 }, { M::TWO_CASH_CANCEL, 5 }, { M::TWO_SAVE_CANCEL, 6 }, { M::TWO_WAIT_LIST, 7 },
        { M::TWO_SOUND_ON, 8 }, { M::ONE_WINDOWCLOSE_LOGOUT, 9 }, { M::TWO_CALLBACK, 10 },
        { M::TWO_WINDOWCLOSE_CALLBACK, 11 }, { M::TWO_OK_CASHIER, 12 }, { M::TWO_SAVE_CANCEL_CALLBACK, 13 },
        { M::TWO_CLOSE_TABLE_CONFIRM, 14 }, { M::TWO_YESNO_RIGHT_CALLBACK, 15 }, { M::ONE_CALLBACK, 16 },
        { M::TWO_TYPE_CALLBACK, 17 }, { M::TWO_CASH_GO, 18 }, { M::TWO_SITOUT_TIMEBANK_START_CALLBACK, 19 },
        { M::TWO_SITOUT_TIMEBANK_EXPIRED_CALLBACK, 20 }, { M::TWO_CASHIER_CLOSE_CALLBACK, 21 },
        { M::TWO_WENDRAL_EXIT_CALLBACK, 22 }, { M::TWO_KEEP_WATCH_TABLE_CALLBACK, 23 },
        { M::ONE_BOMB_POT_CALLBACK, 24 }, { M::TWO_CONTINUE_CANCEL_CALLBACK, 25 }, { M::ONE_PAY_BET_CALLBACK, 26 },
        { M::ONE_READY_TO_PLAY, 27 }, { M::TWO_TERMS_AND_CONDITIONS_CALLBACK, 28 }, { M::TWO_YESNO_TWO_CALLBACK, 50 },
        { M::CURRENT_TABLE_NUMBER_DEFAULT, -10000 }, { M::MAX_AVATAR_NUM, 49 }, { M::LIMIT_AVATAR_NUM, 50 },
        { M::PROPLAYER_INIT_INDEX, 10051 }, { M::PROPLAYER_MAX_AVATAR_NUM, 10134 },
        { static_cast<int32_t>(M::AnimationType::None), 0 }, { static_cast<int32_t>(M::AnimationType::SmallImpact), 1 },
        { static_cast<int32_t>(M::AnimationType::BigImpact), 2 },
        { static_cast<int32_t>(M::KrellisType::NHL), 0 }, { static_cast<int32_t>(M::KrellisType::NHL_PKO), 1 },
        { static_cast<int32_t>(M::KrellisType::NHL_MB), 2 }, { static_cast<int32_t>(M::KrellisType::PLO), 3 },
        { static_cast<int32_t>(M::KrellisType::PLO_PKO), 4 }, { static_cast<int32_t>(M::KrellisType::PLO_MB), 5 },
    };
    // Rows count pairs, not source lines, as several pairs share a line. Row 4, for example, is
    // SOUND_SHOWCARD, whose value is 5, so the row number must not be taken for the constant's
    // value.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
    }
}

// The order makes an index equal to suit times 13 plus rank, both counted from zero. The seven of
// hearts is 2 * 13 + 6 = 32, and going back, 32 / 13 gives suit 2 and 32 % 13 gives rank 6.
// Inserting or swapping a card breaks this arithmetic for the cards that move.
TEST(IncMode, CardIndexConstantsFollowTheDeckOrder)
{
    // Clover, diamond, heart, spade; ace first, king last.
    const std::vector<int32_t> deck = {
        M::CARD_CLOVER_A, M::CARD_CLOVER_2, M::CARD_CLOVER_3, M::CARD_CLOVER_4, M::CARD_CLOVER_5, M::CARD_CLOVER_6,
        M::CARD_CLOVER_7, M::CARD_CLOVER_8, M::CARD_CLOVER_9, M::CARD_CLOVER_10, M::CARD_CLOVER_J, M::CARD_CLOVER_Q,
        M::CARD_CLOVER_K, M::CARD_DIAMOND_A, M::CARD_DIAMOND_2, M::CARD_DIAMOND_3, M::CARD_DIAMOND_4,
        M::CARD_DIAMOND_5, M::CARD_DIAMOND_6, M::CARD_DIAMOND_7, M::CARD_DIAMOND_8, M::CARD_DIAMOND_9,
        M::CARD_DIAMOND_10, M::CARD_DIAMOND_J, M::CARD_DIAMOND_Q, M::CARD_DIAMOND_K, M::CARD_HEART_A, M::CARD_HEART_2,
        M::CARD_HEART_3, M::CARD_HEART_4, M::CARD_HEART_5, M::CARD_HEART_6, M::CARD_HEART_7, M::CARD_HEART_8,
        M::CARD_HEART_9, M::CARD_HEART_10, M::CARD_HEART_J, M::CARD_HEART_Q, M::CARD_HEART_K, M::CARD_SPADE_A,
        M::CARD_SPADE_2, M::CARD_SPADE_3, M::CARD_SPADE_4, M::CARD_SPADE_5, M::CARD_SPADE_6, M::CARD_SPADE_7,
        M::CARD_SPADE_8, M::CARD_SPADE_9, M::CARD_SPADE_10, M::CARD_SPADE_J, M::CARD_SPADE_Q, M::CARD_SPADE_K,
    };
    // The loop alone would accept a list that stops early, since the cards before the gap still
    // match their positions. Without the king of spades, for instance, only this size check fails.
    ASSERT_EQ(deck.size(), 52u);
    for (size_t i = 0; i < deck.size(); ++i) {
        // Matching each card with its position also rules out duplicates and gaps among the 52
        // indexes. The cast keeps both sides the same signed type.
        EXPECT_EQ(deck[i], static_cast<int32_t>(i)) << "card " << i;
    }
    // The end value is one past the king of spades at 51, so a loop from 0 while the index is
    // below CARD_END visits the whole deck.
    EXPECT_EQ(M::CARD_END, 52);
}

TEST(IncMode, JackpotColours)
{
    // The keys are sparse and the colours repeat: 2 and 8 share one, as do 4 and 6, 0 and 25, 5
    // and 200, and 50 and 2500. A colour therefore cannot be turned back into its multiplier.
    const std::vector<std::pair<int32_t, std::string>> rows = {
        { 0, "#6c06aa" }, { 2, "#0063dc" }, { 3, "#005e5e" }, { 4, "#a7008f" }, { 5, "#aa4c00" },
        { 6, "#a7008f" }, { 8, "#0063dc" }, { 9, "#cfab00" }, { 10, "#514303" }, { 20, "#778d00" },
        { 25, "#6c06aa" }, { 50, "#48084b" }, { 100, "#8d0303" }, { 200, "#aa4c00" }, { 2500, "#48084b" },
        { 12000, "#2a300b" },
    };
    // The row keys are all different, so equal sizes together with every row being found mean that
    // the map holds no further entry. A new colour needs a row here as well.
    EXPECT_EQ(M::JACKPOT_COLOR.size(), rows.size());
    for (const auto& [multiplier, colour] : rows) {
        // The count comes before at, which throws on a missing key. The assert ends the test first
        // and names the multiplier.
        ASSERT_EQ(M::JACKPOT_COLOR.count(multiplier), 1u) << multiplier;
        EXPECT_EQ(M::JACKPOT_COLOR.at(multiplier), colour) << multiplier;
    }
    // 1, 7 and 1000 lie between existing keys and -1 lies below them all. Their absence shows that
    // the map has no entry for in-between values, so a caller must handle a multiplier without a
    // colour.
    for (int32_t missing : { 1, 7, 1000, -1 }) {
        EXPECT_EQ(M::JACKPOT_COLOR.count(missing), 0u) << missing;
    }
}

} // namespace
