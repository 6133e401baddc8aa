// Link tags in texts that come from the server: which may stay links and where they lead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Server texts reach the labels as rich text, so a text may carry link tags of its own beside
// the ones that the message conversion makes of web addresses. A link stays a link only when its
// address would open through the browser opener (http or https, or a scheme the site allows) or
// it is empty (a tap on it opens nothing); every other link tag is written so that the label
// shows it as plain text.
class ServerTextLinks {
public:
    // Whether a text may carry the tournament links of the table notices beside web addresses.
    enum class LobbyLinks { Refused, Allowed };

    // The markup with every link tag whose address may not open made visible as text, together
    // with the closing tag that ends it.
    static std::string showUnsafeLinksAsText(std::string_view markup, LobbyLinks lobbyLinks = LobbyLinks::Refused);
    // The address a link identifier opens: a bare "www." address opens over https; nullopt when
    // the address may not open.
    static std::optional<std::string> addressOf(std::string_view linkId);
    // Opens a link's address in the system browser when it may open; a refused link is logged
    // under the name of the popup that showed it. False when nothing opened.
    static bool openInBrowser(std::string_view linkId, std::string_view shownBy);
};
