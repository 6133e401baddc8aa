// Base64 through OpenSSL's EVP block codec.
#include "platform/net/Base64.h"

#include <openssl/evp.h>

#include <string>

namespace engine::base64 {

// Converts between raw bytes and padded base64 text, sizing each output string up front and
// trimming it to what OpenSSL reports. Encoding yields an empty string on failure, while decoding
// checks the text itself first and reports bad input as nullopt.
std::string encode(std::string_view bytes)
{
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    // The codec also writes a terminating NUL, which lands on the string's own terminator.
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < text.size(); ++index) {
        char character = text[index];
        bool alphabet = (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')
            || (character >= '0' && character <= '9') || character == '+' || character == '/';
        // Padding fits only in the last two places, and nothing but "=" may follow it: "QQ=="
        // passes, "QQ=A" does not.
        bool padding = character == '=' && index + 2 >= text.size()
            && (index + 1 == text.size() || text[index + 1] == '=');
        if (!alphabet && !padding) {
            return std::nullopt;
        }
    }
    std::string bytes(3 * (text.size() / 4), '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as zero bytes; drop them.
    std::size_t padding = 0;
    // "QQ==" decodes to three bytes, of which two are dropped.
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

} // namespace engine::base64
