// Decoding downloaded images (PNG, JPEG) and writing them again as PNG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ImageCodec {
public:
    // Larger images are refused, so a small file cannot make the decoder allocate without bound.
    static constexpr unsigned kMaxSide = 4096;
    static constexpr std::size_t kMaxInputBytes = 16 * 1024 * 1024;

    // The image decoded from PNG or JPEG bytes and encoded as PNG; nullopt (with the reason) for
    // anything else, a broken or truncated file, or an image beyond the limits. Re-encoding
    // means only pixels of a well-formed image ever reach the file that is written.
    static std::optional<std::string> reencodeAsPng(std::string_view bytes, std::string* error = nullptr);
};

} // namespace engine
