// Joining the pieces of the connector page's split messages.
#pragma once

#include <string>

// The page delivers a long packet in pieces, each HTML-encoded on its own, with an index: below
// 0 a piece is a whole packet; 0 or above it is appended to the joined text, and index 0 is the
// last piece. The joined text is the bridge's `combinedString`, which other steps empty too.
class PacketPieces {
public:
    explicit PacketPieces(std::string& joined)
        : m_joined(joined)
    {
    }

    // The whole packet text when this piece completes one, valid until the next piece; null
    // while more pieces follow. An index that is not a decimal integer throws FormatError and
    // changes nothing. `decoded`, when given, is the piece the page had before encoding it, taken
    // in place of decoding `htmlPiece`.
    const std::string* add(
        const std::string& htmlPiece, const std::string& indexText, const std::string* decoded = nullptr);

private:
    std::string& m_joined;
    // The decoded piece, and the whole text of the last split packet; their storage is reused.
    std::string m_decoded;
    std::string m_whole;
};
