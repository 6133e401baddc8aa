// Decoding images (downloaded PNG and JPEG, packaged PNG sprites) and writing them again as PNG.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ImageCodec {
public:
    // Larger images are refused, so a small file cannot make the decoder allocate without bound.
    static constexpr unsigned kMaxSide = 4096;
    static constexpr std::size_t kMaxInputBytes = 16 * 1024 * 1024;

    enum class Formats { Png, PngOrJpeg };

    struct Pixels {
        unsigned width = 0;
        unsigned height = 0;
        // Eight-bit RGBA rows, top to bottom.
        std::vector<unsigned char> rgba;
    };

    // The pixels of PNG bytes (or JPEG where allowed), told apart by their signature. The size
    // is read from the header and checked against the limits before any pixel memory is taken;
    // nullopt (with the reason) for another format, a broken or truncated file, or an image
    // beyond the limits.
    static std::optional<Pixels> decode(std::string_view bytes, Formats formats, std::string* error = nullptr);

    // The image decoded from PNG or JPEG bytes and encoded as PNG; nullopt (with the reason) for
    // anything else, a broken or truncated file, or an image beyond the limits. Re-encoding
    // means only pixels of a well-formed image ever reach the file that is written.
    static std::optional<std::string> reencodeAsPng(std::string_view bytes, std::string* error = nullptr);
};

} // namespace engine
