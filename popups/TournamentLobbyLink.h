// The tournament link of the table notices: "GOTOLOBBY/ G=<game number> P=<play type>".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The only link of a server text that does not open a web page: it leaves the table scene for
// the lobby page of a tournament. Its game number must be a whole 32-bit integer and its play type
// a word, each a whole field of its own given once; anything else is refused, so a server text
// cannot send the lobby somewhere undefined.
struct TournamentLobbyLink {
    int32_t gameNumber = 0;
    std::string playType;

    static constexpr std::string_view kPrefix = "GOTOLOBBY/";

    // The link identifier for a tournament, from the values written in its span tag.
    static std::string make(std::string_view gameNumber, std::string_view playType);
    // True when the identifier is meant as a tournament link (whether or not it is well formed).
    static bool isLobbyLink(std::string_view linkId);
    // The tournament of a well-formed link identifier.
    static std::optional<TournamentLobbyLink> parse(std::string_view linkId);
};
