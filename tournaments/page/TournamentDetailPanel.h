// The information panels of the tournament page: the operations the lobby calls on each of them.
#pragma once

#include "platform/scene/Component.h"

// Each panel sits in a container of its own that shows while the panel is open.
// FIXME: the panels' contents, sliding and data are not built yet; closing only hides the
// container.
class TournamentDetailPanel : public engine::Component {
public:
    // Closes the panel; immediate skips the slide.
    virtual void closePanel(bool immediate);
    // Re-applies the panel's language texts.
    virtual void SetLocalizableString();
};

class TournamentStructurePanelController : public TournamentDetailPanel {};
class TournamentQualifiersPanelController : public TournamentDetailPanel {};
class TournamentPrizePoolPanelController : public TournamentDetailPanel {};
class TournamentAllPrizesPanelController : public TournamentDetailPanel {};
class TournamentTablesAndPlayersPanelController : public TournamentDetailPanel {};
class TournamentRankingPanelController : public TournamentDetailPanel {};
