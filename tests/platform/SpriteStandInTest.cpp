// What stand-in a sprite name gets.
#include "platform/render/SpriteStandIn.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Checks how a sprite's name alone decides the drawing that takes its place: a kind, a short label
// and the colour flags for cards. A table of names covers the kinds and their near misses, each
// row classified by itself with no state carried over. A second test covers the folder part of the
// path, which can mark a card as belonging to the four-colour deck.
TEST(SpriteStandInTest, ClassifiesNames)
{
    struct Case {
        const char* name;
        StandInKind kind;
        const char* label;
        bool red;
    };
    // A card needs an uppercase rank and a lowercase suit at the end of its name: cards/Th gives
    // 10 of hearts, but card_as is merely framed. Hearts and diamonds set the red flag. Chips take
    // their label from the number in the name, so Chips/chip2.5 shows 2.5. Avatars use initials,
    // JS for john_smith and MA for MaryAnn, or a trailing number, and fall back to a question
    // mark.
    const Case cases[] = {
        {"As", StandInKind::CardFace, "A\u2660", false},
        {"cards/Th", StandInKind::CardFace, "10\u2665", true},
        {"card_9d", StandInKind::CardFace, "9\u2666", true},
        {"deck-Kc", StandInKind::CardFace, "K\u2663", false},
        {"card_as", StandInKind::Framed, "", false},
        {"check_on", StandInKind::Framed, "", false},
        {"backCardSprite", StandInKind::CardBack, "", false},
        {"card_back_reshuffle", StandInKind::CardBack, "", false},
        {"chip_500", StandInKind::Chip, "500", false},
        {"Chips/chip2.5", StandInKind::Chip, "2.5", false},
        {"chip", StandInKind::Chip, "", false},
        {"avatar_john_smith", StandInKind::Avatar, "JS", false},
        {"DynamicImg/SelectAvatar/Avatar3", StandInKind::Avatar, "3", false},
        {"avatarMaryAnn", StandInKind::Avatar, "MA", false},
        {"avatar", StandInKind::Avatar, "?", false},
        {"popup_box", StandInKind::Framed, "", false},
        {"liveupdate_progress_fill", StandInKind::ProgressFill, "", false},
        {"liveupdate_progress_back", StandInKind::ProgressTrack, "", false},
        {"liveupdate_background_2", StandInKind::Backdrop, "", false},
        {"popup_bg", StandInKind::Backdrop, "", false},
        {"bigButton", StandInKind::Framed, "", false},
        {"popup_close", StandInKind::CloseIcon, "", false},
        {"footer/inbox", StandInKind::InboxIcon, "", false},
        {"SideNaviMenu", StandInKind::MenuIcon, "", false},
        {"icon_home", StandInKind::HomeIcon, "", false},
        {"Cashier", StandInKind::CashierIcon, "", false},
        {"profile", StandInKind::ProfileIcon, "", false},
        {"tables_icon", StandInKind::TablesIcon, "", false},
        {"liveupdate_pink_ribbon", StandInKind::Ribbon, "", false},
        {"Bomb", StandInKind::BombIcon, "", false},
        {"Hold'em", StandInKind::GameIcon, "", false},
        {"", StandInKind::Framed, "", false},
    };
    for (const Case& row : cases) {
        // Adds the sprite's name to any failure below, as the three checks look alike for every
        // row.
        SCOPED_TRACE(row.name);
        const StandIn standIn = classifyStandIn(row.name);
        EXPECT_EQ(standIn.kind, row.kind);
        EXPECT_EQ(standIn.label, row.label);
        EXPECT_EQ(standIn.isRedSuit, row.red);
    }
}

TEST(SpriteStandInTest, CardsInAFolderNamedFullBelongToTheFourColourDeck)
{
    const StandIn full = classifyStandIn("cards/full/diamond_q_Qd");
    EXPECT_EQ(full.kind, StandInKind::CardFace);
    EXPECT_TRUE(full.isFourColour);
    // The suit is kept as the letter from the name, here the d of Qd, so the four colours can be
    // told apart.
    EXPECT_EQ(full.suit, 'd');
    // The same file name in another folder is an ordinary card.
    EXPECT_FALSE(classifyStandIn("cards/normal/diamond_q_Qd").isFourColour);
    // The folder must be named exactly full; a name that only begins with it does not count.
    EXPECT_FALSE(classifyStandIn("cards/fullhouse/Qd").isFourColour);
}

} // namespace
} // namespace engine::render
