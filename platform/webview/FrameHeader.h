// The part of a game-server frame the connector page decides by, read without building nodes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json;

// What the page routes a frame by: whether it is an object with a "header" object, the header's
// "type" when it is a string, and its "custom" flag as Json::asBool reads it (false when absent).
// `Text` holds the type: its own copy, or a view of a document's string.
template <class Text>
struct BasicFrameHeader {
    bool isObject = false;
    bool hasHeaderObject = false;
    std::optional<Text> type;
    bool custom = false;
};

// A frame is read with the grammar and limits of Json::parseStrict (the same Boost.JSON parser,
// nesting depth and number range), so a text it accepts is one that parseStrict accepts; of the
// document it keeps only what the page routes by. Repeated keys count as parseStrict counts
// them: the last value wins.
struct FrameHeader : BasicFrameHeader<std::string> {
    // Nullopt for broken or empty text, with the error and its offset as parseStrict gives them.
    static std::optional<FrameHeader> scan(std::string_view text, std::string* error = nullptr);

    // The header of a document read already, as scan() reads it from the document's text, in
    // place: the type views the document's string and lasts while the document is unchanged.
    static BasicFrameHeader<std::string_view> of(const Json& frame);

    // This header with its type as a view of this one's copy.
    BasicFrameHeader<std::string_view> view() const
    {
        return {isObject, hasHeaderObject, type ? std::optional<std::string_view>(*type) : std::nullopt, custom};
    }
};

} // namespace engine
