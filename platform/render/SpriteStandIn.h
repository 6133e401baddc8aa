// Stand-ins for sprites without an image file: what a name looks like when no art exists.
#pragma once

#include "platform/render/SdlHandles.h"

#include <string>
#include <string_view>

namespace engine::render {

class FontLibrary;

enum class StandInKind {
    CardFace,
    CardBack,
    Chip,
    Avatar,
    ProgressFill,
    ProgressTrack,
    Backdrop,
    CloseIcon,
    MenuIcon,
    HomeIcon,
    ProfileIcon,
    CashierIcon,
    InboxIcon,
    TablesIcon,
    Ribbon,
    BombIcon,
    GameIcon,
    Framed
};

// Chosen from the name, case-insensitively except for card codes:
// - a name whose last part (after '/', '_', '-', '.' or a blank) is a card code such as "As",
//   "Td" or "9c" (rank "A", "2" to "9", "T", "J", "Q", "K", suit "c", "d", "h", "s") is that card's
//   face, with its rank and suit; in a folder named "full" it is a card of the four-colour deck,
//   whose diamonds are blue and clubs green;
// - a name with both "card" and "back" in it is the card back;
// - a name with "chip" in it is a chip, labelled with the first number in the name ("chip_500");
// - a name with "avatar" in it is an avatar, labelled with the initials of the rest of its last
//   path segment ("avatar_john_smith" is "JS") or its number ("Faces/Avatar3" is "3");
// - a name with "progress" in it is a progress bar's fill (with "fill" or "bar" in it) or its
//   track;
// - a name with "background" or a "bg" word in it is a dark backdrop;
// - names of the common icons, by a word in them: "close" (a cross), "menu", "navi" or
//   "hamburger" (three bars), "home" (a house), "profile", "account" or "refer" (a person), "cashier",
//   "deposit" or "wallet" (a coin), "inbox", "mail" or "message" (an envelope), "table" (a felt); "ribbon" (a pink ribbon); "bomb" (a
//   bomb); a game's name, "hold", "omaha", "stud" or "poker" in it (two cards);
// - any other name is a plain framed panel. No stand-in writes its sprite's name on the screen.
struct StandIn {
    StandInKind kind = StandInKind::Framed;
    std::string label;
    // Hearts and diamonds.
    bool isRedSuit = false;
    // The card's suit letter, and whether it belongs to the four-colour deck.
    char suit = 0;
    bool isFourColour = false;
};

StandIn classifyStandIn(std::string_view name);

// Draws the stand-in into a new texture of that size (transparent where it draws nothing); null,
// logged, when the renderer cannot make one.
TexturePtr drawStandIn(SDL_Renderer* renderer, FontLibrary& fonts, const StandIn& standIn, int width, int height);

} // namespace engine::render
