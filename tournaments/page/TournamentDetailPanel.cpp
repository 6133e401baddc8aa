// The information panels of the tournament page.
#include "tournaments/page/TournamentDetailPanel.h"

#include "core/Format.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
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

bool TournamentMoreInfoPanelController::openLink(std::string_view address)
{
    // A description comes from the server: only web addresses leave the client.
    const std::string lowered = Format::ToLowerAscii(std::string(address));
    if (lowered.rfind("http://", 0) != 0 && lowered.rfind("https://", 0) != 0) {
        engine::log::warn("tournament page: a description link that is not a web address is not opened");
        return false;
    }
    return engine().services().browser().open(address);
}
