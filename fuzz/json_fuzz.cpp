// The JSON reader: any text parses or is refused without harm, and what parses prints to a text
// that reads back as an equal document, as does its clone.
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"

#include <optional>
#include <string>

namespace {

// Reads every value the way handlers do, so the readers see every kind of node.
void readAll(const engine::Json& value, int depth)
{
    (void)value.asString();
    (void)value.asInt();
    (void)value.asUnsigned();
    (void)value.asDouble();
    (void)value.asBool();
    if (depth > 70) {
        return;
    }
    for (const auto& [key, member] : value.members()) {
        (void)value[key];
        readAll(member, depth + 1);
    }
    for (const engine::Json& item : value.items()) {
        readAll(item, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);
    const engine::Json lenient = engine::Json::parse(text);
    const std::optional<engine::Json> strict = engine::Json::parseStrict(text);
    if (!strict) {
        if (!lenient.isObject() || lenient.size() != 0) {
            fuzz::fail("refused text must read leniently as an empty object", lenient.dump());
        }
        return 0;
    }
    readAll(*strict, 0);
    const std::string printed = strict->dump();
    const std::optional<engine::Json> again = engine::Json::parseStrict(printed);
    if (!again || !(*again == *strict)) {
        fuzz::fail("the printed document must read back as an equal one", printed);
    }
    if (again->dump() != printed) {
        fuzz::fail("printing must be stable", printed);
    }
    if (!(strict->clone() == *strict)) {
        fuzz::fail("a document must equal its clone", printed);
    }
    return 0;
}
