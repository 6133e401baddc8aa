// Joining the pieces of the connector page's split messages.
#include "server/PacketPieces.h"

#include "core/FormatError.h"
#include "core/InvariantNumber.h"
#include "platform/net/HtmlEntities.h"

#include <cstdint>
#include <optional>
#include <utility>

const std::string* PacketPieces::add(
    const std::string& htmlPiece, const std::string& indexText, const std::string* decoded)
{
    // A whole packet's index, which most pieces have, is known without reading it.
    const std::optional<int64_t> index
        = indexText == "-1" ? std::optional<int64_t>(-1) : InvariantNumber::parseInteger(indexText);
    if (!index) {
        throw FormatError("the piece index \"" + indexText + "\" is not a decimal integer");
    }
    if (decoded == nullptr) {
        engine::html::decodeInto(htmlPiece, m_decoded);
        decoded = &m_decoded;
    }
    if (*index < 0) {
        // A whole packet; pieces of another packet held so far stay as they are.
        return decoded;
    }
    m_joined += *decoded;
    if (*index != 0) {
        return nullptr;
    }
    m_whole = std::move(m_joined);
    m_joined.clear();
    return &m_whole;
}
