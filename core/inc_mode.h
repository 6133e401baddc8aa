// The client's shared constants: sounds, scenes, game codes, card codes, popup modes, colour sections.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// These values are wire and file formats shared with the game server, the preference document and
// the packaged files, so they are fixed exactly; several names deliberately share one value.
class inc_mode : public engine::Component {
public:
    // Sound numbers.
    static constexpr int32_t SOUND_CHECK = 0;
    static constexpr int32_t SOUND_BET = 1;
    static constexpr int32_t SOUND_RAISE = 2;
    static constexpr int32_t SOUND_CHIPSTOPLAYER = 3;
    static constexpr int32_t SOUND_SHOWCARD = 5;
    static constexpr int32_t SOUND_DEALINGCARD = 6;
    static constexpr int32_t SOUND_FOLIDINGCARD = 7;
    static constexpr int32_t SOUND_YOURTURN = 8;
    static constexpr int32_t SOUND_SILENT = 9;
    static constexpr int32_t SOUND_CALL = 10;
    static constexpr int32_t SOUND_BRINGIN = 11;
    static constexpr int32_t SOUND_BBLIND = 12;
    static constexpr int32_t SOUND_SBLIND = 13;
    static constexpr int32_t SOUND_CHIPS = 14;
    static constexpr int32_t SOUND_TIMEBANK = 15;
    static constexpr int32_t SOUND_USERTURN = 16;
    static constexpr int32_t SOUND_BUTTONACTION = 17;
    static constexpr int32_t SOUND_GRIVELPOINTS = 18;
    static constexpr int32_t SOUND_ATMITMANIMATION1 = 19;
    static constexpr int32_t SOUND_ATMITMANIMATION2 = 20;
    static constexpr int32_t SOUND_BOMB_POT = 21;
    static constexpr int32_t SOUND_WINNING_A_POT = 22;
    static constexpr int32_t SOUND_PLAY_IT_SAFE = 23;
    static constexpr int32_t SOUND_ALL_IN_ANIMATION = 24;
    static constexpr int32_t SOUND_ALL_IN_IMPACT = 25;
    static constexpr int32_t SOUND_ALL_IN_SUSPENSE = 26;
    static constexpr int32_t SOUND_MYSTERY_BOUNTY_BACKGROUND = 27;
    static constexpr int32_t SOUND_MYSTERY_BOUNTY_INTRO_COIN = 28;
    static constexpr int32_t SOUND_MYSTERY_BOUNTY_BOX = 29;
    static constexpr int32_t SOUND_MYSTERY_BOUNTY_SPIN_COIN = 30;
    static constexpr int32_t SOUND_MYSTERY_BOUNTY_PLAYER_COIN = 31;
    static constexpr int32_t SOUND_MYSTERY_BOUNTY_PLAYER_MB = 32;
    static constexpr int32_t SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP = 10000;
    static constexpr int32_t SOUND_JACKPOTBEEP = 100;
    static constexpr int32_t SOUND_JACKPOTLAST = 101;
    static constexpr int32_t SOUND_JACKPOTBEEP2 = 102;
    static constexpr int32_t SOUND_DON_WIN = 172;
    static constexpr int32_t SOUND_SLOT_SPIN = 174;
    static constexpr int32_t SOUND_SLOT_WIN = 175;
    static constexpr int32_t SOUND_SLOT_STOP = 176;
    static constexpr int32_t SOUND_SLOT_LOSE = 177;
    static constexpr int32_t SOUND_FLEETOR_SEAT = 300;

    // Scene numbers.
    static constexpr int32_t SCENE_GAME = 0;
    static constexpr int32_t SCENE_MENU = 1;
    static constexpr int32_t SCENE_LOAD = 2;
    static constexpr int32_t SCENE_LANDSCAPEINFO = 10;
    static constexpr int32_t SCENE_LOAD_PROGRESS = 0;
    static constexpr int32_t SCENE_LOAD_CIRCLE = 1;

    // Game types, exactly as the server writes them (lower case).
    static constexpr std::string_view GAME_HOLDEM = "holdem";
    static constexpr std::string_view GAME_OMAHA = "omaha";
    static constexpr std::string_view GAME_OMAHAHL = "omaha h/l";
    static constexpr std::string_view GAME_5CARD_OMAHA = "5card omaha";
    static constexpr std::string_view GAME_5CARD_OMAHAHL = "5card omaha h/l";
    static constexpr std::string_view GAME_7STUD = "7stud";
    static constexpr std::string_view GAME_7STUDHL = "7stud h/l";
    static constexpr std::string_view GAME_HORSE = "horse";

    // Limit types.
    static constexpr std::string_view LIMIT_NORMAL = "fixed";
    static constexpr std::string_view LIMIT_NOLIMIT = "no";
    static constexpr std::string_view LIMIT_POTLIMIT = "pot";
    static constexpr std::string_view LIMIT_ALLINORFOLD = "all-in or fold";
    static constexpr std::string_view LIMIT_NOBETTING = "no betting";

    // Categories.
    static constexpr std::string_view CATEGORY_RUSH = "rush";
    static constexpr std::string_view CATEGORY_CASH = "cash";
    static constexpr std::string_view CATEGORY_SITNGO = "sit-and-go";
    static constexpr std::string_view CATEGORY_SCHEDULED = "scheduled";
    static constexpr std::string_view CATEGORY_FLEETOR_SATELLITE = "fleetorSatellite";

    // Entries of a game's "displayGroup" list.
    static constexpr std::string_view DISPLAY_LOTTERY = "Lottery";
    static constexpr std::string_view DISPLAY_SNG_JACKPOT = "Jackpot";
    static constexpr std::string_view DISPLAY_MULTITABLE = "MultiTable";
    static constexpr std::string_view DISPLAY_SYNKBREAK = "SyncBreak";
    static constexpr std::string_view DISPLAY_ADVANCED_PAYOUT = "AdvancePayout";
    static constexpr std::string_view DISPLAY_ONDEMAND = "OnDemand";
    static constexpr std::string_view DISPLAY_TIMEBASEDPLAY = "TimeBased";
    static constexpr std::string_view DISPLAY_RUSH = "Zone";
    static constexpr std::string_view DISPLAY_MULTIDAY = "MultiDay";
    static constexpr std::string_view DISPLAY_CASHBACK = "CashBack";
    static constexpr std::string_view DISPLAY_PRIVATE = "Private";
    static constexpr std::string_view DISPLAY_FREEBUY = "FreeBuy";
    static constexpr std::string_view DISPLAY_PROGRESSIVE_KNOCKOUT = "ProgressiveKnockout";
    static constexpr std::string_view DISPLAY_RUNITMORE = "RunItMore";
    static constexpr std::string_view DISPLAY_DEALMAKING = "RepetitiveDealMaking";
    static constexpr std::string_view DISPLAY_RANDOMBOUNTY = "RandomBounty";
    static constexpr std::string_view DISPLAY_RESHUFFLE = "ReshufflePlay";
    static constexpr std::string_view DISPLAY_KRELLIS = "Krellis";
    static constexpr std::string_view DISPLAY_DORNWICK = "Dornwick";

    // Table and seat states.
    static constexpr int32_t TABLE_OUT = -1;
    static constexpr int32_t TABLE_IN = 0;
    static constexpr int32_t SIT_IN = 1;
    static constexpr int32_t SIT_OUT = 2;
    static constexpr int32_t SIT_PLAY = 3;
    static constexpr int32_t SIT_REJOIN = 4;

    // Buy-in kinds and buy-in method names.
    static constexpr std::string_view BUYIN_DEFAULT = "Buy-In";
    static constexpr std::string_view BUYIN_ADD = "Addon";
    static constexpr std::string_view BUYIN_REBUY = "Rebuy";
    static constexpr std::string_view BUYIN_REMATCH = "Rematch";
    static constexpr std::string_view BUYIN_REPLAY = "Replay";
    static constexpr std::string_view BUYIN_POINT = "Point";
    static constexpr std::string_view BUYIN_CASH = "Cash";
    static constexpr std::string_view BUYIN_TournamentDollar = "Tournament Dollars";
    static constexpr std::string_view BUYIN_TournamentTicket = "Ticket Serial Number";

    // Bet speeds.
    static constexpr std::string_view BETSPEED_NORMAL = "Normal";
    static constexpr std::string_view BETSPEED_TURBO = "Turbo";
    static constexpr std::string_view BETSPEED_HYPERTURBO = "Super Turbo";

    // Setting names.
    static constexpr std::string_view SETTING_ANIMATION = "Animation";
    static constexpr std::string_view SETTING_SOUND = "Sound";
    static constexpr std::string_view SETTING_FOURCOLOR = "FourColor";

    // Money modes.
    static constexpr std::string_view PRACTICE = "fun";
    static constexpr std::string_view REAL = "real";

    // Currencies.
    static constexpr std::string_view CURRENCY_TOURN = "TOURN";
    static constexpr std::string_view CURRENCY_USD = "USD";
    static constexpr std::string_view CURRENCY_PLAY = "PLAY";

    // Rank priorities (ace low, and 14 for the ace counted high), then suit priorities.
    static constexpr int32_t CARDPRIORITY_ACE = 1;
    static constexpr int32_t CARDPRIORITY_TWO = 2;
    static constexpr int32_t CARDPRIORITY_THREE = 3;
    static constexpr int32_t CARDPRIORITY_FOUR = 4;
    static constexpr int32_t CARDPRIORITY_FIVE = 5;
    static constexpr int32_t CARDPRIORITY_SIX = 6;
    static constexpr int32_t CARDPRIORITY_SEVEN = 7;
    static constexpr int32_t CARDPRIORITY_EIGHT = 8;
    static constexpr int32_t CARDPRIORITY_NINE = 9;
    static constexpr int32_t CARDPRIORITY_TEN = 10;
    static constexpr int32_t CARDPRIORITY_JACK = 11;
    static constexpr int32_t CARDPRIORITY_QUEEN = 12;
    static constexpr int32_t CARDPRIORITY_KING = 13;
    static constexpr int32_t CARDPRIORITY_ACEHIGH = 14;
    static constexpr int32_t CARDPRIORITY_DIAMOND = 1;
    static constexpr int32_t CARDPRIORITY_CLOVER = 2;
    static constexpr int32_t CARDPRIORITY_HEART = 3;
    static constexpr int32_t CARDPRIORITY_SPADE = 4;
    static constexpr int32_t CARDPRIORITY_BACK = 0;

    // Card suits, and card indexes: suit block (clover 0, diamond 1, heart 2, spade 3) times 13
    // plus rank minus 1, ace first; CARD_END is one past the last card.
    static constexpr std::string_view CARD_CLOVER = "clover";
    static constexpr std::string_view CARD_DIAMOND = "diamond";
    static constexpr std::string_view CARD_HEART = "heart";
    static constexpr std::string_view CARD_SPADE = "spade";
    static constexpr std::string_view CARD_BACK = "";
    static constexpr int32_t CARD_CLOVER_A = 0;
    static constexpr int32_t CARD_CLOVER_2 = 1;
    static constexpr int32_t CARD_CLOVER_3 = 2;
    static constexpr int32_t CARD_CLOVER_4 = 3;
    static constexpr int32_t CARD_CLOVER_5 = 4;
    static constexpr int32_t CARD_CLOVER_6 = 5;
    static constexpr int32_t CARD_CLOVER_7 = 6;
    static constexpr int32_t CARD_CLOVER_8 = 7;
    static constexpr int32_t CARD_CLOVER_9 = 8;
    static constexpr int32_t CARD_CLOVER_10 = 9;
    static constexpr int32_t CARD_CLOVER_J = 10;
    static constexpr int32_t CARD_CLOVER_Q = 11;
    static constexpr int32_t CARD_CLOVER_K = 12;
    static constexpr int32_t CARD_DIAMOND_A = 13;
    static constexpr int32_t CARD_DIAMOND_2 = 14;
    static constexpr int32_t CARD_DIAMOND_3 = 15;
    static constexpr int32_t CARD_DIAMOND_4 = 16;
    static constexpr int32_t CARD_DIAMOND_5 = 17;
    static constexpr int32_t CARD_DIAMOND_6 = 18;
    static constexpr int32_t CARD_DIAMOND_7 = 19;
    static constexpr int32_t CARD_DIAMOND_8 = 20;
    static constexpr int32_t CARD_DIAMOND_9 = 21;
    static constexpr int32_t CARD_DIAMOND_10 = 22;
    static constexpr int32_t CARD_DIAMOND_J = 23;
    static constexpr int32_t CARD_DIAMOND_Q = 24;
    static constexpr int32_t CARD_DIAMOND_K = 25;
    static constexpr int32_t CARD_HEART_A = 26;
    static constexpr int32_t CARD_HEART_2 = 27;
    static constexpr int32_t CARD_HEART_3 = 28;
    static constexpr int32_t CARD_HEART_4 = 29;
    static constexpr int32_t CARD_HEART_5 = 30;
    static constexpr int32_t CARD_HEART_6 = 31;
    static constexpr int32_t CARD_HEART_7 = 32;
    static constexpr int32_t CARD_HEART_8 = 33;
    static constexpr int32_t CARD_HEART_9 = 34;
    static constexpr int32_t CARD_HEART_10 = 35;
    static constexpr int32_t CARD_HEART_J = 36;
    static constexpr int32_t CARD_HEART_Q = 37;
    static constexpr int32_t CARD_HEART_K = 38;
    static constexpr int32_t CARD_SPADE_A = 39;
    static constexpr int32_t CARD_SPADE_2 = 40;
    static constexpr int32_t CARD_SPADE_3 = 41;
    static constexpr int32_t CARD_SPADE_4 = 42;
    static constexpr int32_t CARD_SPADE_5 = 43;
    static constexpr int32_t CARD_SPADE_6 = 44;
    static constexpr int32_t CARD_SPADE_7 = 45;
    static constexpr int32_t CARD_SPADE_8 = 46;
    static constexpr int32_t CARD_SPADE_9 = 47;
    static constexpr int32_t CARD_SPADE_10 = 48;
    static constexpr int32_t CARD_SPADE_J = 49;
    static constexpr int32_t CARD_SPADE_Q = 50;
    static constexpr int32_t CARD_SPADE_K = 51;
    static constexpr int32_t CARD_END = 52;

    // Button layouts and closing behaviours of the common message popups: the kind a box opens
    // with.
    enum PopupKind : int32_t {
        ONE_BUTTON_DEFAULT = 99,
        TWO_BUTTON_DEFAULT = 101,
        TWO_BUTTON_APPQUIT = 1000,
        ONE_CLOSE = 0,
        ONE_WINDOWCLOSE = 1,
        ONE_LOGOUT = 2,
        ONE_RELOAD = 3,
        ONE_LOBBY = 4,
        TWO_CASH_CANCEL = 5,
        TWO_SAVE_CANCEL = 6,
        TWO_WAIT_LIST = 7,
        TWO_SOUND_ON = 8,
        ONE_WINDOWCLOSE_LOGOUT = 9,
        TWO_CALLBACK = 10,
        TWO_WINDOWCLOSE_CALLBACK = 11,
        TWO_OK_CASHIER = 12,
        TWO_SAVE_CANCEL_CALLBACK = 13,
        TWO_CLOSE_TABLE_CONFIRM = 14,
        TWO_YESNO_RIGHT_CALLBACK = 15,
        ONE_CALLBACK = 16,
        TWO_TYPE_CALLBACK = 17,
        TWO_CASH_GO = 18,
        TWO_SITOUT_TIMEBANK_START_CALLBACK = 19,
        TWO_SITOUT_TIMEBANK_EXPIRED_CALLBACK = 20,
        TWO_CASHIER_CLOSE_CALLBACK = 21,
        TWO_WENDRAL_EXIT_CALLBACK = 22,
        TWO_KEEP_WATCH_TABLE_CALLBACK = 23,
        ONE_BOMB_POT_CALLBACK = 24,
        TWO_CONTINUE_CANCEL_CALLBACK = 25,
        ONE_PAY_BET_CALLBACK = 26,
        ONE_READY_TO_PLAY = 27,
        TWO_TERMS_AND_CONDITIONS_CALLBACK = 28,
        TWO_YESNO_TWO_CALLBACK = 50,
    };

    // Other numbers.
    static constexpr int32_t CURRENT_TABLE_NUMBER_DEFAULT = -10000;
    static constexpr int32_t MAX_AVATAR_NUM = 49;
    static constexpr int32_t LIMIT_AVATAR_NUM = 50;
    static constexpr int32_t PROPLAYER_INIT_INDEX = 10051;
    static constexpr int32_t PROPLAYER_MAX_AVATAR_NUM = 10134;

    // Final-table background levels.
    static constexpr std::string_view FINAL_TABLE_LOW = "FINAL_TABLE_LOW";
    static constexpr std::string_view FINAL_TABLE_MEDIUM = "FINAL_TABLE_MEDIUM";
    static constexpr std::string_view FINAL_TABLE_HIGH = "FINAL_TABLE_HIGH";

    // Top-level sections of the packaged colour configuration.
    static constexpr std::string_view COLOR_CONF_COMMON = "common";
    static constexpr std::string_view COLOR_CONF_PLAYER_AREA = "playerArea";
    static constexpr std::string_view COLOR_CONF_COMMON_UI_BUYIN_POPUP = "commonUiBuyInPopUp";
    static constexpr std::string_view COLOR_CONF_COMMON_UI_ZEPHRA_RESGISTER_POPUP = "commonUiZephraRegisterPopUp";
    static constexpr std::string_view COLOR_CONF_COMMON_UI_KEY_PAD_POPUP = "commonUiKeyPad";
    static constexpr std::string_view COLOR_CONF_COMMON_UI_POPUP = "commonUiPopup";
    static constexpr std::string_view COLOR_CONF_COMMON_UI_OTP_POPUP = "commonUiOTPPopup";
    static constexpr std::string_view COLOR_CONF_SIDE_NAVI = "sideNavi";
    static constexpr std::string_view COLOR_CONF_GAME_LIST = "gameList";
    static constexpr std::string_view COLOR_CONF_LOGIN_VIEW = "loginView";
    static constexpr std::string_view COLOR_CONF_FILTER = "filter";
    static constexpr std::string_view COLOR_CONF_MOREINFO = "moreInfo";
    static constexpr std::string_view COLOR_CONF_STRUCTURE = "structure";
    static constexpr std::string_view COLOR_CONF_QUALIFIERS = "qualifiers";
    static constexpr std::string_view COLOR_CONF_PRIZEPOOL = "prizePool";
    static constexpr std::string_view COLOR_CONF_ALLPRIZES = "allPrizes";
    static constexpr std::string_view COLOR_CONF_TABLESANDPLAYERS = "tablesAndPlayers";
    static constexpr std::string_view COLOR_CONF_RANKING = "ranking";
    static constexpr std::string_view COLOR_CONF_PLAYERSLIST = "playersList";
    static constexpr std::string_view COLOR_CONF_SETTING_ALLINOPTIONS = "allinoptions";
    static constexpr std::string_view COLOR_CONF_INTRO_VIEW = "introView";
    static constexpr std::string_view COLOR_CONF_FOOTER = "footer";
    static constexpr std::string_view COLOR_CONF_SETTINGS = "settings";
    static constexpr std::string_view COLOR_CONF_SETTINGS_GAMEPLAY = "gamePlay";
    static constexpr std::string_view COLOR_CONF_SETTINGS__SOUNDS = "sounds";
    static constexpr std::string_view COLOR_CONF_SETTINGS_BANGAMES = "banGames";
    static constexpr std::string_view COLOR_CONF_SETTINGS_DISABLEACCOUNT = "disableAccount";
    static constexpr std::string_view COLOR_CONF_SETTINGS_GAMERESTRICTIONS = "gameRestrictions";
    static constexpr std::string_view COLOR_CONF_SETTINGS_DISABLEGAMES = "disableGames";
    static constexpr std::string_view COLOR_CONF_CASHGAME_VIEW = "cashGameView";
    static constexpr std::string_view COLOR_CONF_SPINTOGETIN = "spinToGetIn";
    static constexpr std::string_view COLOR_CONF_MULTITABLE = "multiTable";

    // Colour of each jackpot prize multiplier; a multiplier that is not a key has no colour.
    static const std::map<int32_t, std::string> JACKPOT_COLOR;

    // Strength of a table impact animation.
    enum class AnimationType : int32_t { None = 0, SmallImpact = 1, BigImpact = 2 };

    // Graphics family of a multi-day tournament table.
    enum class KrellisType : int32_t { NHL = 0, NHL_PKO = 1, NHL_MB = 2, PLO = 3, PLO_PKO = 4, PLO_MB = 5 };
};
