// What the table snapshot's and the seat packets' handlers share beyond the hand packets' parts:
// the book, the play-it-safe and all-in-or-fold controls, the seats' name boxes, the multi-table
// bar, the controllers of seats, popups and preferences, and the services the snapshot tells
// (registered games, data sets, buy-ins, the account's preferences, the player-note panel).
#pragma once

#include "packets/GamesApiPlayParts.h"
#include "packets/TablePacketParts.h"
#include "popups/CommonUiPlayerNote.h"
#include "session/AccountApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/TableRoutes.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/PlayItSafeView.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/CtrUiSeat.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/PokerModel.h"
#include "table/seats/PlayerBox.h"
