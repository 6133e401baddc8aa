// Joining the pieces of the connector page's split messages.
#include "server/PacketPieces.h"

#include "core/FormatError.h"
#include "core/InvariantNumber.h"
#include "platform/net/HtmlEntities.h"

#include <cstdint>
#include <utility>

std::optional<std::string> PacketPieces::add(const std::string& htmlPiece, const std::string& indexText)
{
    const std::optional<int64_t> index = InvariantNumber::parseInteger(indexText);
    if (!index) {
        throw FormatError("the piece index \"" + indexText + "\" is not a decimal integer");
    }
    std::string decoded = engine::html::decode(htmlPiece);
    if (*index < 0) {
        // A whole packet; pieces of another packet held so far stay as they are.
        return decoded;
    }
    m_joined += decoded;
    if (*index != 0) {
        return std::nullopt;
    }
    std::string whole = std::move(m_joined);
    m_joined.clear();
    return whole;
}
