// Downloaded notification pictures: the input is the image file as it arrived. What is accepted
// must be a PNG that the codec reads back at the same size.
#include "fuzz/FuzzInput.h"
#include "platform/image/ImageCodec.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::optional<std::string> png = engine::ImageCodec::reencodeAsPng(fuzz::asText(data, size));
    if (png) {
        const std::optional<std::string> again = engine::ImageCodec::reencodeAsPng(*png);
        if (!again || *again != *png) {
            fuzz::fail("a re-encoded picture must read back unchanged");
        }
    }
    return 0;
}
