// The detail-filter panel of the sit-and-go list ("pokerSngFilter10").
#pragma once

#include "lobby/TournamentFilterPanel.h"

// Declares the sit-and-go variant of the shared filter panel, holding the widgets of its "type"
// section and overriding the two hooks that supply its switches and texts.
class SngFilterController : public TournamentFilterPanel {
public:
    SngFilterController();

    engine::Text* sitNGoNameText = nullptr;
    engine::Text* typeText = nullptr;
    engine::Text* typeRegularText = nullptr;
    engine::Text* typeSatellitesText = nullptr;
    engine::Text* typeOnDemandText = nullptr;
    engine::Text* typePrivateText = nullptr;
    // May stay null, in which case setExpandType does nothing.
    engine::Node* contentType = nullptr;
    engine::Toggle* searchType_Regular = nullptr;
    engine::Toggle* searchType_Satellites = nullptr;
    engine::Toggle* searchType_OnDemand = nullptr;
    engine::Toggle* searchType_Private = nullptr;

    void openSngFilter();
    void closeSngFilter();
    // Apply: stores the document, closes and rebuilds the list.
    void onClickFilterButton();
    void setExpandType(bool isExpand);

protected:
    // The shared panel puts these ahead of its own switches when it loads and saves.
    std::vector<Switch> ownSwitches() const override;
    void setOwnTexts() override;
};
