// The connector page's reading of a game-server frame: the reading of the text agrees with
// parseStrict on every text (which texts are broken, the header's type and custom flag), and the
// reading of the parsed document gives the same header.
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"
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
    if (header) {
        const auto ofDocument = engine::FrameHeader::of(*parsed);
        if (ofDocument.isObject != header->isObject || ofDocument.hasHeaderObject != header->hasHeaderObject
            || ofDocument.type != header->type || ofDocument.custom != header->custom) {
            fuzz::fail("the header of the parsed document differs from the reading of the text");
        }
    }
    return 0;
}
