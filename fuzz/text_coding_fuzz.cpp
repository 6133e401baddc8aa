// The HTML-entity and URL decoders: any text decodes, and encoding then decoding gives the text
// back.
#include "fuzz/FuzzInput.h"
#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);
    (void)engine::html::decode(text);
    // Encoding comes first because decoding alone loses information: a text that already reads
    // "&amp;" must come back as those five characters, not as "&".
    if (engine::html::decode(engine::html::encode(text)) != text) {
        fuzz::fail("HTML encoding must decode to the text");
    }
    (void)engine::url::percentDecode(text);
    (void)engine::url::percentDecode(text, true);
    // The same holds here: "%41" must come back as "%41" and not as "A", so the percent sign
    // itself has to be encoded.
    if (engine::url::percentDecode(engine::url::percentEncode(text)) != text) {
        fuzz::fail("percent-encoding must decode to the text");
    }
    // Form encoding is read back with the flag set, unlike the plain percent-encoding above.
    if (engine::url::percentDecode(engine::url::formEncode(text), true) != text) {
        fuzz::fail("form encoding must decode to the text");
    }
    for (const auto& [key, value] : engine::url::parseQuery(text)) {
        (void)engine::url::percentEncode(key);
        (void)engine::url::percentEncode(value);
    }
    (void)engine::url::queryArguments(text);
    return 0;
}
