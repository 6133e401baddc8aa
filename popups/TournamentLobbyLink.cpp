// The tournament link of the table notices.
#include "popups/TournamentLobbyLink.h"

#include "core/InvariantNumber.h"

#include <charconv>
#include <utility>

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
    // "G=" and "P=" count only as whole blank-separated fields, each given once: a value that
    // holds "G=" ("P=SitG=5") names no game, and a link that names two games opens neither.
    std::optional<std::string_view> game;
    std::optional<std::string_view> playType;
    std::string_view rest = linkId.substr(kPrefix.size());
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !InvariantNumber::isWhiteSpace(rest[end])) {
            ++end;
        }
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        for (auto [name, value] : {std::pair{std::string_view("G="), &game}, std::pair{std::string_view("P="), &playType}}) {
            if (field.starts_with(name)) {
                if (value->has_value()) {
                    return std::nullopt;
                }
                *value = field.substr(name.size());
            }
        }
    }
    TournamentLobbyLink link;
    if (!game || game->empty() || !playType || playType->empty()) {
        return std::nullopt;
    }
    const char* end = game->data() + game->size();
    const auto [next, error] = std::from_chars(game->data(), end, link.gameNumber);
    if (error != std::errc() || next != end) {
        return std::nullopt;
    }
    link.playType = std::string(*playType);
    return link;
}
