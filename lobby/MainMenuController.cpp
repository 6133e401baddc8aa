// A collapsible section header of the filter panels.
#include "lobby/MainMenuController.h"

#include "lobby/CashFilterController.h"
#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

#include <string_view>

namespace {

// Turns a touch on a section header into a call on the filter panel that contains it. start()
// connects the button, and OnClickRow() flips the state and the arrows, then picks a panel type
// and one of its setters by menuType. tell() climbs from the header's own node through its parents
// to the first panel of that type and calls the setter. The header stores no panel, so it can sit
// at any depth below one.
template <class Panel>
Panel* enclosing(const engine::Node* node)
{
    for (const engine::Node* at = node; at != nullptr; at = at->parent()) {
        if (auto* panel = at->getComponent<Panel>()) {
            return panel;
        }
    }
    return nullptr;
}

// The setter comes in as a member pointer, so one search serves every section of the three panel
// types. The result is false when no panel was found.
template <class Panel>
bool tell(const engine::Node* node, void (Panel::*operation)(bool), bool isExpand)
{
    Panel* panel = enclosing<Panel>(node);
    if (panel == nullptr) {
        engine::log::warn("lobby: a filter section header found no panel above it");
        return false;
    }
    (panel->*operation)(isExpand);
    return true;
}

} // namespace

void MainMenuController::start()
{
    if (menuPanel != nullptr) {
        // The weak reference makes a click do nothing once this component is gone.
        menuPanel->onClick.connect([self = weakRef(this)] {
            if (self) {
                self->OnClickRow();
            }
        });
    }
}

void MainMenuController::OnClickRow()
{
    // Flipped first, so the arrows and the panel all get the new value: a closed header goes from
    // false to true, hides openButtonImg, shows closeButtonImg and passes true on.
    isExpanded = !isExpanded;
    if (openButtonImg != nullptr) {
        openButtonImg->setActive(!isExpanded);
    }
    if (closeButtonImg != nullptr) {
        closeButtonImg->setActive(isExpanded);
    }
    // Names are compared exactly, spaces included. One that matches no branch still flips the
    // arrows but tells no panel, so a new section needs a branch here.
    const std::string_view type = menuType;
    const engine::Node* at = node();
    const bool open = isExpanded;
    using Cash = CashFilterController;
    using Tournament = TournamentFilterController;
    using Sng = SngFilterController;
    if (type == "CashFormat") {
        tell<Cash>(at, &Cash::setExpandCashFormat, open);
    } else if (type == "Stakes") {
        tell<Cash>(at, &Cash::setExpandStakes, open);
    } else if (type == "HideTables") {
        tell<Cash>(at, &Cash::setExpandHideTables, open);
    } else if (type == "CashPlayersPerTable") {
        tell<Cash>(at, &Cash::setExpandCashPlayersPerTable, open);
    } else if (type == "CashAnte") {
        tell<Cash>(at, &Cash::setExpandCashAnte, open);
    } else if (type == "Tournament BuyIn") {
        tell<Tournament>(at, &Tournament::setExpandBuyIn, open);
    } else if (type == "Tournament Entry Format") {
        tell<Tournament>(at, &Tournament::setExpandEntryFormat, open);
    } else if (type == "Tournament Speed") {
        tell<Tournament>(at, &Tournament::setExpandSpeed, open);
    } else if (type == "Tournament GameType") {
        tell<Tournament>(at, &Tournament::setExpandGameType, open);
    } else if (type == "Tournament Game Format") {
        tell<Tournament>(at, &Tournament::setExpandGameFormat, open);
    } else if (type == "Tournament PlayersPerTable") {
        tell<Tournament>(at, &Tournament::setExpandPlayersPerTable, open);
    } else if (type == "GameTypeSng") {
        tell<Sng>(at, &Sng::setExpandGameType, open);
    } else if (type == "SpeedSng") {
        tell<Sng>(at, &Sng::setExpandSpeed, open);
    } else if (type == "BuyInSng") {
        tell<Sng>(at, &Sng::setExpandBuyIn, open);
    } else if (type == "Type") {
        // The plain name "Type" belongs to the sit-and-go panel, though it lacks the "Sng" ending
        // of its neighbours.
        tell<Sng>(at, &Sng::setExpandType, open);
    } else if (type == "PlayersPerTableSng") {
        tell<Sng>(at, &Sng::setExpandPlayersPerTable, open);
    }
}
