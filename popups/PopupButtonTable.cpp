// The message box's button kinds.
#include "popups/PopupButtonTable.h"

#include "popups/CommonUiPopup.h"

#include <algorithm>

namespace {

using Source = PopupLabel::Source;

// Turns a button-type code into the action names and label sources of a message box's one or two
// buttons. The rows sit in one static list; kind() searches it by code, and actions() reduces the
// row it gets to a list of names. Labels are stored only as a source with a group, key or literal,
// so no language text is read here and the rows do not depend on the current language.
// labelsSingleButton() works from the code alone and does not look at the rows.
constexpr PopupLabel kAsBefore{};

constexpr PopupLabel common(std::string_view key)
{
    // The braces fill PopupLabel by position (source, group, key, literal), so reordering its
    // fields would change the meaning of every row. The fields are views, so the text passed in
    // must outlive the table; string literals do.
    return {Source::GameView, "common", key, {}};
}

constexpr PopupLabel gameView(std::string_view group, std::string_view key)
{
    return {Source::GameView, group, key, {}};
}

constexpr PopupLabel literalThenCommon(std::string_view literal, std::string_view key)
{
    return {Source::LiteralThenGameView, "common", key, literal};
}

constexpr PopupLabel websiteView2(std::string_view group, std::string_view key)
{
    return {Source::WebsiteView2, group, key, {}};
}

using P = CommonUiPopup;

const std::vector<PopupButtonKind>& table()
{
    // Built on the first call and kept until the program ends, so the references handed out by
    // kind() and all() stay valid. The left button comes first in each row: 10 and 11 both offer
    // yes and no, but 10 has yes on the left and 11 has it on the right.
    static const std::vector<PopupButtonKind> kinds = {
        {0, P::TYPE_CLOSE, {}, common("ok-btn"), kAsBefore},
        {1, P::TYPE_WINDOWCLOSE, {}, common("ok-btn"), kAsBefore},
        {2, P::TYPE_LOGOUT, {}, common("ok-btn"), kAsBefore},
        {3, P::TYPE_RELOAD, {}, common("ok-btn"), kAsBefore},
        {4, P::TYPE_LOBBY, {}, common("ok-btn"), kAsBefore},
        {5, P::TYPE_CASH, P::TYPE_CLOSE, common("ok-btn"), common("cancel-btn")},
        {6, P::TYPE_SAVE, P::TYPE_CLOSE, common("ok-btn"), common("cancel-btn")},
        {7, P::TYPE_WAIT, P::TYPE_WAITCANCEL, common("ok-btn"), common("cancel-btn")},
        {8, P::TYPE_SOUNDON, P::TYPE_SOUNDOFF, common("yes-btn"), common("no-btn")},
        {9, P::TYPE_LOGOUT, {}, kAsBefore, kAsBefore},
        {10, P::TYPE_CALLBACK, P::TYPE_CLOSE, common("yes-btn"), common("no-btn")},
        {11, P::TYPE_WINDOWCLOSE, P::TYPE_CALLBACK, common("no-btn"), common("yes-btn")},
        {12, P::TYPE_CLOSE, P::TYPE_CASHIER_CLOSE, common("ok-btn"), common("cashier-btn")},
        {13, P::TYPE_SAVE, P::TYPE_CLOSE_CALLBACK, kAsBefore, kAsBefore},
        {14, P::TYPE_CALLBACK, P::TYPE_CLOSE, gameView("doubleornothing", "btn-close"),
            gameView("doubleornothing", "btn-back")},
        {15, P::TYPE_CLOSE, P::TYPE_CALLBACK, common("yes-btn"), common("no-btn")},
        {16, P::TYPE_CALLBACK, {}, kAsBefore, kAsBefore},
        {17, P::TYPE_CALLBACK, P::TYPE_CLOSE_CALLBACK, common("yes-btn"), common("no-btn")},
        {18, P::TYPE_CALLBACK, P::TYPE_CLOSE, common("cashier-btn"), common("close-btn")},
        {19, P::TYPE_CALLBACK, P::TYPE_CLOSE_CALLBACK, gameView("playerinfo", "deal-me-in"), common("leave-table")},
        {20, P::NO_CALLBACK, P::YES_CALLBACK, common("observe-table"), common("leave-table")},
        {21, P::TYPE_CASHIER_CLOSE, P::TYPE_CALLBACK, common("cashier-btn"), common("close-btn")},
        {22, P::TYPE_CALLBACK, P::TYPE_CLOSE_CALLBACK, common("no-btn"), common("yes-btn")},
        {23, P::NO_CALLBACK, P::YES_CALLBACK, common("close-table-btn"), common("keep-watching-btn")},
        {24, P::TYPE_CALLBACK, {}, kAsBefore, kAsBefore},
        {25, P::TYPE_PRIVATE_CALLBACK, P::TYPE_PRIVATE_CLOSE_CALLBACK, common("continue-btn"), common("cancel-btn")},
        {26, P::TYPE_CALLBACK, {}, kAsBefore, kAsBefore},
        {27, P::TYPE_RESTRICTED_CALLBACK, {}, kAsBefore, kAsBefore},
        {28, P::TYPE_CALLBACK, P::TYPE_CALLBACK, websiteView2("errorpopup", "decline"),
            websiteView2("errorpopup", "accept")},
        {50, P::TYPE_CALLBACK, P::TYPE_CALLBACK, common("yes-btn"), common("no-btn")},
        {99, P::TYPE_CALLBACK, {}, literalThenCommon("OK", "ok-btn"), kAsBefore},
        {101, P::TYPE_CALLBACK, P::TYPE_CALLBACK, literalThenCommon("NO", "no-btn"), literalThenCommon("YES", "yes-btn")},
        {1000, P::TYPE_CLOSE, P::TYPE_APPQUIT, common("no-btn"), common("yes-btn")},
    };
    return kinds;
}

} // namespace

const std::vector<PopupButtonKind>& PopupButtonTable::all()
{
    return table();
}

const PopupButtonKind& PopupButtonTable::kind(int32_t code)
{
    // Static because the function returns a reference, which must not point to a local that is
    // gone after the return.
    static const PopupButtonKind kUnknown{-1, {}, {}, kAsBefore, kAsBefore};
    const auto& kinds = table();
    // Codes have gaps (28 is followed by 50, 99, 101 and 1000), so a code cannot serve as an
    // index. With a duplicate code the first row would win.
    const auto found
        = std::find_if(kinds.begin(), kinds.end(), [code](const PopupButtonKind& row) { return row.code == code; });
    return found != kinds.end() ? *found : kUnknown;
}

std::vector<std::string_view> PopupButtonTable::actions(int32_t code)
{
    const PopupButtonKind& row = kind(code);
    // An empty second action is what marks a one-button kind. An unknown code also ends here and
    // gives one empty name, so the result is never an empty list.
    if (row.secondAction.empty()) {
        return {row.firstAction};
    }
    return {row.firstAction, row.secondAction};
}

bool PopupButtonTable::labelsSingleButton(int32_t code)
{
    // Not the same as having one action: 9, 16, 24, 26 and 27 have a single action too, but both
    // their labels stay as before. A new one-button row with a label of its own has to be added
    // here as well.
    return (code >= 0 && code <= 4) || code == 99;
}
