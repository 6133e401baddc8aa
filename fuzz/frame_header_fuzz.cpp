// The connector page's reading of a game-server frame: the full reading agrees with parseStrict
// on every text (which texts are broken, the header's type and custom flag), and the quick
// reading of plain frames, where it takes a frame, gives the same header and the same text as
// html::encode.
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"
#include "platform/net/HtmlEntities.h"
#include "platform/webview/FrameHeader.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);
    const std::optional<engine::FrameHeader> header = engine::FrameHeader::scan(text);
    const std::optional<engine::Json> parsed = engine::Json::parseStrict(text);
    if (header.has_value() != parsed.has_value()) {
        fuzz::fail("the frame reading and parseStrict disagree on whether the text is broken");
    }
    if (header) {
        const engine::Json frameHeader = (*parsed)["header"];
        const bool hasHeaderObject = parsed->isObject() && frameHeader.isObject();
        if (header->isObject != parsed->isObject() || header->hasHeaderObject != hasHeaderObject) {
            fuzz::fail("the frame reading misread the document's shape");
        }
        const std::optional<std::string> type
            = hasHeaderObject && frameHeader["type"].isString() ? std::optional<std::string>(frameHeader["type"].asString()) : std::nullopt;
        if (header->type != type) {
            fuzz::fail("the frame reading misread the header's type");
        }
        if (hasHeaderObject && header->custom != frameHeader["custom"].asBool()) {
            fuzz::fail("the frame reading misread the header's custom flag");
        }
    }
    std::string encoded;
    const std::optional<engine::FrameHeader> plain = engine::FrameHeader::scanPlain(text, encoded);
    if (plain) {
        if (!header) {
            fuzz::fail("the quick reading took a broken frame");
        }
        if (plain->isObject != header->isObject || plain->hasHeaderObject != header->hasHeaderObject
            || plain->type != header->type || plain->custom != header->custom) {
            fuzz::fail("the quick reading's header differs from the full reading's");
        }
        if (encoded != engine::html::encode(text)) {
            fuzz::fail("the quick reading's encoding differs from html::encode");
        }
    }
    return 0;
}
