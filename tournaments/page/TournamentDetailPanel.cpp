// The information panels of the tournament page.
#include "tournaments/page/TournamentDetailPanel.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void TournamentDetailPanel::closePanel(bool /*immediate*/)
{
    engine::Node* container = node()->parent() != nullptr ? node()->parent() : node();
    container->setActive(false);
}

void TournamentDetailPanel::SetLocalizableString()
{
    engine::log::debug("tournament page: the panel texts are not built yet");
}
