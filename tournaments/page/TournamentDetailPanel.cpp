// The information panels of the tournament page.
#include "tournaments/page/TournamentDetailPanel.h"

#include "platform/log/Log.h"

void TournamentDetailPanel::closePanel(bool /*immediate*/)
{
    node()->setActive(false);
}

void TournamentDetailPanel::SetLocalizableString()
{
    engine::log::debug("tournament page: the panel texts are not built yet");
}
