// The detail-filter panel of the scheduled-tournament list ("pokerScheduledFilter9").
#pragma once

#include "lobby/TournamentFilterPanel.h"

class TournamentFilterController : public TournamentFilterPanel {
public:
    TournamentFilterController();

    // The sit-and-go panel, which opens instead while the list shows its sit-and-go tab.
    engine::Node* sngFilter = nullptr;

    engine::Text* tournamentNameText = nullptr;
    engine::Text* gameFormatText = nullptr;
    engine::Text* gameFormatRegularText = nullptr;
    engine::Text* gameFormatPKOText = nullptr;
    engine::Text* gameFormatMysteryBountyText = nullptr;
    engine::Text* gameFormatBountyText = nullptr;
    engine::Text* entryFormatText = nullptr;
    engine::Text* entryFormatReEntryText = nullptr;
    engine::Text* entryFormatFreezeOutText = nullptr;
    engine::Text* entryFormatReBuyText = nullptr;
    engine::Node* contentGameFormat = nullptr;
    engine::Node* contentEntryFormat = nullptr;
    engine::Toggle* searchGameFormat_Regular = nullptr;
    engine::Toggle* searchGameFormat_PKO = nullptr;
    engine::Toggle* searchGameFormat_MysteryBounty = nullptr;
    engine::Toggle* searchGameFormat_Bounty = nullptr;
    engine::Toggle* searchEntryFormat_ReEntry = nullptr;
    engine::Toggle* searchEntryFormat_FreezeOut = nullptr;
    engine::Toggle* searchEntryFormat_ReBuy = nullptr;

    // The list's filter button.
    void openTournamentFilter();
    void closeTournamentFilter();
    // Apply: stores the document, closes and rebuilds the list.
    void OnClickFilterButton();
    void setExpandGameFormat(bool isExpand);
    void setExpandEntryFormat(bool isExpand);

protected:
    std::vector<Switch> ownSwitches() const override;
    void setOwnTexts() override;
};
