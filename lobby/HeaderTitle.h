// The lobby header's title for each view: the English title the view calls for and the text
// shown for it in the current language.
#pragma once

#include "core/LobbyMenu.h"
#include "core/TournamentCategory.h"

#include <optional>
#include <string>

class Global;

class HeaderTitle {
public:
    // What a view does to the header.
    struct Choice {
        enum class Kind { Unchanged, Logo, Title };
        Kind kind = Kind::Logo;
        // The English title, for Kind::Title.
        std::string title;
    };

    // The view's English title from the lobby selections ("Tourneys / " and the category for a
    // tournament list with a category, "Hold'em / " and the limit for the hold'em list); views without a title show the logo, and an Omaha list
    // of an unknown game type or a tournament intro entered from neither tournament list leaves
    // the header as it was.
    static Choice choiceFor(LobbyMenu view, const Global* state);
    // The text shown for an English title: its language entry, or the title itself where the
    // language tables have none.
    static std::string shownText(const std::string& englishTitle);
    // The selected tournament category's text (the category's own name for Etc, empty for none).
    static std::string categoryText(TournamentCategory category);
};
