// The part of a game-server frame the connector page decides by, read without building nodes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json;

// A frame is read with the grammar and limits of Json::parseStrict (the same Boost.JSON parser,
// nesting depth and number range), so a text it accepts is one that parseStrict accepts; of the
// document it keeps only what the page routes by. Repeated keys count as parseStrict counts
// them: the last value wins.
struct FrameHeader {
    // The document is an object.
    bool isObject = false;
    // Its "header" member is an object.
    bool hasHeaderObject = false;
    // "header"."type" when it is a string.
    std::optional<std::string> type;
    // "header"."custom" as Json::asBool reads it (false when absent).
    bool custom = false;

    // Nullopt for broken or empty text, with the error and its offset as parseStrict gives them.
    static std::optional<FrameHeader> scan(std::string_view text, std::string* error = nullptr);

    // The header of a document read already, as scan() reads it from the document's text.
    static FrameHeader of(const Json& frame);
};

} // namespace engine
