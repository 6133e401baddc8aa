// Downloaded notification pictures and packaged sprites: the input is the image file as it
// arrived. What is accepted must be a PNG that the codec reads back at the same size, and what
// the sprites' PNG-only decoding takes is a PNG within the limits that the download path takes too.
#include "fuzz/FuzzInput.h"
#include "platform/image/ImageCodec.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::optional<std::string> png = engine::ImageCodec::reencodeAsPng(fuzz::asText(data, size));
    const std::optional<engine::ImageCodec::Pixels> sprite
        = engine::ImageCodec::decode(fuzz::asText(data, size), engine::ImageCodec::Formats::Png);
    if (sprite) {
        if (size < 8 || data[0] != 0x89 || data[1] != 'P' || !png) {
            fuzz::fail("only a PNG that the download path takes may decode as a sprite");
        }
        if (sprite->width == 0 || sprite->height == 0 || sprite->width > engine::ImageCodec::kMaxSide
            || sprite->height > engine::ImageCodec::kMaxSide
            || sprite->rgba.size() != std::size_t {sprite->width} * sprite->height * 4) {
            fuzz::fail("a sprite's pixels must fit its size and the limits");
        }
    }
    if (png) {
        const std::optional<std::string> again = engine::ImageCodec::reencodeAsPng(*png);
        if (!again || *again != *png) {
            fuzz::fail("a re-encoded picture must read back unchanged");
        }
    }
    return 0;
}
