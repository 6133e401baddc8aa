// The sit-and-go detail-filter panel.
#include "lobby/SngFilterController.h"

#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <optional>

// Adds the sit-and-go parts to the shared filter panel. The tab passed to the base class selects
// which stored document is used, ownSwitches ties the "type" section to its toggles, and the
// public methods forward to the shared open, close and apply steps.
SngFilterController::SngFilterController()
    : TournamentFilterPanel(Tab::SitAndGo)
{
}

void SngFilterController::openSngFilter()
{
    openPanel();
}

void SngFilterController::closeSngFilter()
{
    closePanel();
}

void SngFilterController::onClickFilterButton()
{
    applyFilter();
}

void SngFilterController::setExpandType(bool isExpand)
{
    if (contentType != nullptr) {
        contentType->setActive(isExpand);
    }
}

std::vector<TournamentFilterPanel::Switch> SngFilterController::ownSwitches() const
{
    // Section and key must match TournamentFilterDocument::defaults exactly, because the shared
    // panel reads and writes the document through them.
    return {{"type", "Regular", searchType_Regular}, {"type", "Satellites", searchType_Satellites},
        {"type", "On Demand", searchType_OnDemand}, {"type", "Private", searchType_Private}};
}

void SngFilterController::setOwnTexts()
{
    const auto set = [](engine::Text* label, const char* section, const char* key) {
        // A text that isn't found leaves the label as it was.
        if (const std::optional<std::string> text = LanguageText::findWebsiteView2(section, key); label != nullptr && text) {
            label->setText(*text);
        }
    };
    set(sitNGoNameText, "tournament", "SitGoName");
    set(typeText, "filter", "type");
    set(typeRegularText, "filter", "regular");
    set(typeSatellitesText, "global-common", "Satellites");
    set(typePrivateText, "global-common", "Private");
    set(typeOnDemandText, "tournament", "OnDemand");
}
