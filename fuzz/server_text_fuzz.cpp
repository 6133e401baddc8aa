// The table notices' conversions of server texts and their tournament link: any text converts,
// and every link left in the converted markup is one that may open (a web address through the
// browser opener, or a well-formed tournament link in the bubble) or an empty one, which opens
// nothing.
#include "fuzz/FuzzInput.h"
#include "platform/engine/Engine.h"
#include "platform/time/WallClock.h"
#include "platform/ui/RichText.h"
#include "popups/CommonUiBubblePopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "popups/ServerTextLinks.h"
#include "popups/TournamentLobbyLink.h"

#include <memory>
#include <string>

namespace {

void expectOnlyOpenableLinks(const std::string& markup, ServerTextLinks::LobbyLinks lobbyLinks, std::string_view what)
{
    const engine::RichText parsed = engine::RichText::parse(markup);
    for (const engine::RichText::Link& link : parsed.links()) {
        if (link.id.empty()) {
            continue;
        }
        const bool isLobbyLink = lobbyLinks == ServerTextLinks::LobbyLinks::Allowed
            && TournamentLobbyLink::isLobbyLink(link.id) && TournamentLobbyLink::parse(link.id).has_value();
        if (!isLobbyLink && !ServerTextLinks::addressOf(link.id)) {
            fuzz::fail(what, link.id);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    // The links are judged by the engine's browser opener, which only checks and never opens.
    static engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    const std::string text(fuzz::asText(data, size));
    expectOnlyOpenableLinks(CommonUiSystemWidePopup::MigrateMsg(text), ServerTextLinks::LobbyLinks::Refused,
        "the banner keeps a link that may not open");
    expectOnlyOpenableLinks(CommonUiBubblePopup::MigrateMsg(text), ServerTextLinks::LobbyLinks::Allowed,
        "the bubble keeps a link that may not open");
    expectOnlyOpenableLinks(ServerTextLinks::showUnsafeLinksAsText(text), ServerTextLinks::LobbyLinks::Refused,
        "a server text keeps a link that may not open");

    if (const std::optional<TournamentLobbyLink> link = TournamentLobbyLink::parse(text)) {
        const std::optional<TournamentLobbyLink> again
            = TournamentLobbyLink::parse(TournamentLobbyLink::make(std::to_string(link->gameNumber), link->playType));
        if (!again || again->gameNumber != link->gameNumber || again->playType != link->playType) {
            fuzz::fail("a tournament link must read back as written", text);
        }
    }
    return 0;
}
