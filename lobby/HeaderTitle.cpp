// The lobby header's titles.
#include "lobby/HeaderTitle.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"

#include <algorithm>
#include <string_view>

namespace {

using Kind = HeaderTitle::Choice::Kind;

// The hold'em list's title before its limit.
constexpr std::string_view kHoldemList = "Hold'em / ";

// Produces header titles in two stages: choiceFor turns a view into an English title, the logo or
// no change, and shownText later turns that English title into the player's language. The English
// strings therefore serve as lookup keys between the stages, and rewording one in choiceFor or its
// helpers breaks its translation unless titleEntry and shownText change with it. Category names
// are the exception: they are translated when the title is put together and pass through the
// second stage as they are.
HeaderTitle::Choice title(std::string text)
{
    return {Kind::Title, std::move(text)};
}

HeaderTitle::Choice withCategory(const char* base, const Global* state)
{
    // Without a category the base stands alone, with no separator. With one, the result mixes an
    // English base with a category already translated, such as "Tourneys / " and the Satellite
    // text.
    if (state == nullptr || state->selectedTournamentCategory == TournamentCategory::None) {
        return title(base);
    }
    return title(std::string(base) + " / " + HeaderTitle::categoryText(state->selectedTournamentCategory));
}

bool isLimit(const std::string& limitType)
{
    // Matched exactly, including case. Any other value makes the cash list fall back to the plain
    // "Hold'em" title.
    return limitType == "No Limit" || limitType == "Pot Limit" || limitType == "Fixed Limit";
}

std::optional<std::string> omahaTitle(const std::string& gameType)
{
    struct Pair {
        std::string_view gameType;
        const char* title;
    };
    // Shortens the game type for the header: "5Card Omaha" becomes "5 Omaha". titleEntry later
    // goes the other way, from "5 Omaha" to the key "5Card Omaha", so a game added here needs an
    // entry there as well.
    static constexpr Pair kTitles[] = {{"Omaha", "Omaha"}, {"Omaha H/L", "Omaha H/L"}, {"5Card Omaha", "5 Omaha"},
        {"5Card Omaha H/L", "5 Omaha H/L"}, {"7Stud", "7 Stud"}, {"7Stud H/L", "7 Stud H/L"}};
    for (const Pair& pair : kTitles) {
        if (pair.gameType == gameType) {
            return pair.title;
        }
    }
    return std::nullopt;
}

const engine::Json& view1()
{
    // Static because the function returns a reference, which must still point at a live object
    // when there is no Global. gameView does the same.
    static const engine::Json kNone;
    return Global::global != nullptr ? Global::global->langDesktopWebsiteView1 : kNone;
}

const engine::Json& gameView()
{
    static const engine::Json kNone;
    return Global::global != nullptr ? Global::global->langGameView : kNone;
}

std::optional<std::string> titleEntry(const std::string& english)
{
    struct Entry {
        std::string_view title;
        enum class Table { GameView, View1, View2 } table;
        const char* section;
        const char* key;
    };
    using Table = Entry::Table;
    // Says for each English title which language table, section and key hold its text. The titles
    // whose text also needs its capitals changed are handled before the search instead.
    static constexpr Entry kEntries[] = {
        {"Hold'em", Table::GameView, "status", "holdem"},
        {"Omaha", Table::View2, "global-common", "Omaha"},
        {"Omaha H/L", Table::View2, "global-common", "Omaha H/L"},
        {"5 Omaha", Table::View2, "global-common", "5Card Omaha"},
        {"5 Omaha H/L", Table::View2, "global-common", "5Card Omaha H/L"},
        {"7 Stud", Table::View2, "global-common", "7Stud"},
        {"7 Stud H/L", Table::View2, "global-common", "7Stud H/L"},
        {"Fleetor Poker", Table::View2, "m-handhistory", "check-fleetor"},
        {"Jackpots", Table::View2, "m-handhistory", "whirlo"},
        {"Message Center", Table::View1, "message-center", "title"},
        {"My Tournaments", Table::View2, "tournament", "My Games"},
        {"Casino", Table::View2, "lnb", "casino"},
    };
    // This text goes through CapitalizeEachWord, while the two titles below go through
    // CapitalizeString.
    if (english == "Omaha & Stud") {
        const std::optional<std::string> text = LanguageText::findWebsiteView1("before-login", "omaha");
        return text ? std::optional<std::string>(Format::CapitalizeEachWord(*text)) : std::nullopt;
    }
    if (english == "Tourneys" || english == "Sit & Go") {
        const std::optional<std::string> text
            = LanguageText::findWebsiteView1("before-login", english == "Tourneys" ? "tournament" : "sng");
        // No value means the title is known but has no text in the tables; shownText then shows
        // the English title.
        return text ? std::optional<std::string>(Format::CapitalizeString(*text)) : std::nullopt;
    }
    for (const Entry& entry : kEntries) {
        if (entry.title != english) {
            continue;
        }
        switch (entry.table) {
        case Table::GameView:
            return LanguageText::find(gameView(), entry.section, entry.key);
        case Table::View1:
            return LanguageText::find(view1(), entry.section, entry.key);
        case Table::View2:
            return LanguageText::findWebsiteView2(entry.section, entry.key);
        }
    }
    // A title not listed is returned as it came, so it appears untranslated instead of blank.
    return english;
}

} // namespace

HeaderTitle::Choice HeaderTitle::choiceFor(LobbyMenu view, const Global* state)
{
    switch (view) {
    case LobbyMenu::CashGamesIntro:
        return title("Hold'em");
    case LobbyMenu::CashGames:
        // The list shows one limit; its title says which.
        if (state != nullptr && isLimit(state->selecedLimitType)) {
            // A limit of "Pot Limit" gives "Hold'em / Pot Limit", which shownText recognises by
            // its prefix and splits again.
            return title(std::string(kHoldemList) + state->selecedLimitType);
        }
        return title("Hold'em");
    case LobbyMenu::OmahaGamesIntro:
        return title("Omaha & Stud");
    case LobbyMenu::OmahaGames: {
        const std::optional<std::string> text = omahaTitle(state != nullptr ? state->seletedGameType : std::string());
        // A game type outside the table, or no state at all, keeps the header as it was instead of
        // showing a wrong game.
        return text ? title(*text) : Choice{Kind::Unchanged, {}};
    }
    case LobbyMenu::FleetorGames:
        return title("Fleetor Poker");
    case LobbyMenu::TournamentGamesIntro: {
        // This page serves both tournament kinds, so the play view the player chose last decides
        // the title. With any other play view the present title stays.
        const LobbyMenu from = state != nullptr ? state->selectedPlayView : LobbyMenu::None;
        if (from == LobbyMenu::SngGames) {
            return title("Sit & Go");
        }
        if (from == LobbyMenu::TournamentGames) {
            return title("Tourneys");
        }
        return {Kind::Unchanged, {}};
    }
    case LobbyMenu::TournamentGames:
        return withCategory("Tourneys", state);
    case LobbyMenu::SngGames:
        return withCategory("Sit & Go", state);
    case LobbyMenu::Jackpots:
        return title("Jackpots");
    case LobbyMenu::MessageCenter:
        return title("Message Center");
    case LobbyMenu::MyTournaments:
        return title("My Tournaments");
    default:
        // Views without a case show the logo, and so does a newly added view until it is given a
        // title here.
        return {Kind::Logo, {}};
    }
}

std::string HeaderTitle::shownText(const std::string& englishTitle)
{
    // True only when the text starts with the prefix. Plain "Hold'em" lacks the separator and goes
    // on to the table lookup.
    if (englishTitle.rfind(kHoldemList, 0) == 0) {
        // The rest is itself the lookup key: "Hold'em / No Limit" leaves "No Limit", and that
        // English text is shown if no translation is found.
        const std::string limit = englishTitle.substr(kHoldemList.size());
        // The limit's own text may break its line; the title keeps to one.
        std::string shownLimit
            = Format::replaceNewLine(LanguageText::findWebsiteView2("global-common", limit).value_or(limit));
        std::replace(shownLimit.begin(), shownLimit.end(), '\n', ' ');
        // The base has no separator, so this call goes straight to titleEntry and the recursion is
        // one level deep. The same holds for the bases below.
        return shownText("Hold'em") + " / " + shownLimit;
    }
    for (const char* list : {"Tourneys /", "Sit & Go /"}) {
        if (englishTitle.find(list) == std::string::npos) {
            continue;
        }
        const std::string base = list == std::string_view("Tourneys /") ? "Tourneys" : "Sit & Go";
        // Cuts after the first separator, whose length is 3, so a category that contains " / "
        // itself stays whole. It is not looked up again, because withCategory has already
        // translated it.
        const std::string category = englishTitle.substr(englishTitle.find(" / ") + 3);
        return shownText(base) + " / " + category;
    }
    return titleEntry(englishTitle).value_or(englishTitle);
}

std::string HeaderTitle::categoryText(TournamentCategory category)
{
    const auto common = [](const char* key) { return LanguageText::websiteView2("global-common", key); };
    switch (category) {
    case TournamentCategory::All:
        return common("all");
    case TournamentCategory::Guaranteed:
        return common("Guaranteed");
    case TournamentCategory::Satellite:
        return common("Satellite");
    case TournamentCategory::Krellis:
        return common("Krellis");
    case TournamentCategory::Freeroll:
        return common("Freeroll");
    case TournamentCategory::Steps:
        // Steps is the one category whose text is kept in the "cashier" section.
        return LanguageText::websiteView2("cashier", "Steps");
    case TournamentCategory::Private:
        return common("Private");
    case TournamentCategory::Etc:
        // Fixed text, the same in every language.
        return "Etc";
    case TournamentCategory::None:
        // None yields an empty text. withCategory tests for None beforehand, so no title ends in a
        // bare separator on its account.
        break;
    }
    return {};
}
