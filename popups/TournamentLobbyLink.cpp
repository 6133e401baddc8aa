// The tournament link of the table notices.
#include "popups/TournamentLobbyLink.h"

#include "core/Format.h"

#include <charconv>

std::string TournamentLobbyLink::make(std::string_view gameNumber, std::string_view playType)
{
    std::string id(kPrefix);
    id += " G=";
    id += gameNumber;
    id += " P=";
    id += playType;
    return id;
}

bool TournamentLobbyLink::isLobbyLink(std::string_view linkId)
{
    return linkId.starts_with(kPrefix);
}

std::optional<TournamentLobbyLink> TournamentLobbyLink::parse(std::string_view linkId)
{
    if (!isLobbyLink(linkId)) {
        return std::nullopt;
    }
    const std::string_view rest = linkId.substr(kPrefix.size());
    const std::string game = Format::ParsingData("G", rest);
    TournamentLobbyLink link;
    const char* end = game.data() + game.size();
    const auto [next, error] = std::from_chars(game.data(), end, link.gameNumber);
    if (game.empty() || error != std::errc() || next != end) {
        return std::nullopt;
    }
    link.playType = Format::ParsingData("P", rest);
    if (link.playType.empty()) {
        return std::nullopt;
    }
    return link;
}
