// The scheduled-tournament detail-filter panel.
#include "lobby/TournamentFilterController.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/SngFilterController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <optional>

namespace {

// Adds the scheduled-tournament parts to the shared filter panel and decides which of two panels
// the list's filter button opens. The tab given to the base class selects the stored document,
// while ownSwitches and setOwnTexts supply the game-format and entry-format sections. Opening
// depends on the list's current type, so one button serves both the scheduled and the sit-and-go
// list.
void setLabel(engine::Text* label, const std::optional<std::string>& text)
{
    if (label != nullptr && text) {
        label->setText(*text);
    }
}

// Both words are needed: "Game" and "Format" give "Game Format", while one missing word gives
// none, and setLabel then keeps the label's present text.
std::optional<std::string> joined(const std::optional<std::string>& first, const std::optional<std::string>& second)
{
    return first && second ? std::optional<std::string>(*first + " " + *second) : std::nullopt;
}

} // namespace

TournamentFilterController::TournamentFilterController()
    : TournamentFilterPanel(Tab::Scheduled)
{
}

void TournamentFilterController::openTournamentFilter()
{
    const TournamentGamesController* list = tournamentList();
    // Without a list the test fails and this panel opens itself.
    if (list != nullptr && list->tournamentType == "sitgo") {
        if (auto* sitAndGo = sngFilter != nullptr ? sngFilter->getComponent<SngFilterController>() : nullptr) {
            sitAndGo->openSngFilter();
        }
        // Returns even when no sit-and-go panel was found, so the scheduled filter never opens
        // over a sit-and-go list.
        return;
    }
    openPanel();
}

void TournamentFilterController::closeTournamentFilter()
{
    closePanel();
}

void TournamentFilterController::OnClickFilterButton()
{
    applyFilter();
}

void TournamentFilterController::setExpandGameFormat(bool isExpand)
{
    if (contentGameFormat != nullptr) {
        contentGameFormat->setActive(isExpand);
    }
}

void TournamentFilterController::setExpandEntryFormat(bool isExpand)
{
    if (contentEntryFormat != nullptr) {
        contentEntryFormat->setActive(isExpand);
    }
}

std::vector<TournamentFilterPanel::Switch> TournamentFilterController::ownSwitches() const
{
    // The middle text is the document's key and may differ from the toggle's name:
    // searchGameFormat_Bounty is stored as "BountyKnockout". Changing a key here without changing
    // the defaults would separate the toggle from its stored value.
    return {{"gameFormat", "Regular", searchGameFormat_Regular}, {"gameFormat", "PKO", searchGameFormat_PKO},
        {"gameFormat", "MysteryBounty", searchGameFormat_MysteryBounty},
        {"gameFormat", "BountyKnockout", searchGameFormat_Bounty}, {"entryFormat", "ReEntry", searchEntryFormat_ReEntry},
        {"entryFormat", "FreezeOut", searchEntryFormat_FreezeOut}, {"entryFormat", "ReBuy", searchEntryFormat_ReBuy}};
}

void TournamentFilterController::setOwnTexts()
{
    const auto view2 = [](const char* section, const char* key) { return LanguageText::findWebsiteView2(section, key); };
    // Two labels, the progressive knockout and the mystery bounty, are looked up in the first
    // website table; the others come from the second.
    const auto view1 = [](const char* section, const char* key) { return LanguageText::findWebsiteView1(section, key); };
    setLabel(tournamentNameText, view2("tournament", "TournamentName"));
    setLabel(gameFormatText, joined(view2("global-common", "Game"), view2("global-common", "Format")));
    setLabel(gameFormatRegularText, view2("filter", "regular"));
    setLabel(gameFormatPKOText, view1("tournament", "ProgressiveKO"));
    setLabel(gameFormatMysteryBountyText, view1("tournament", "MysteryBounty"));
    setLabel(gameFormatBountyText, view2("tournament", "Bounty"));
    setLabel(entryFormatText, joined(view2("tournament", "Entry"), view2("global-common", "Format")));
    setLabel(entryFormatReEntryText, view2("tournament", "ReEntry"));
    setLabel(entryFormatFreezeOutText, view2("tournament", "FreezeOut"));
    setLabel(entryFormatReBuyText, view2("tournament", "Re-buy"));
}
