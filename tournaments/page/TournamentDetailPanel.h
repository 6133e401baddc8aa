// The information panels of the tournament page: the operations the lobby calls on each of them.
#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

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

// The more-information panel: the tournament's description with its links.
// FIXME: the panel's text view is not built yet; it keeps the text it is given.
class TournamentMoreInfoPanelController : public TournamentDetailPanel {
public:
    void bindText(const std::string& text) { boundText = text; }
    // A link of the text: opened in the system browser, only when it is an http or https address.
    bool openLink(std::string_view address);

    std::string boundText;
};
