// SHA-256 through EVP_Digest.
#include "platform/net/Sha256.h"

#include <openssl/evp.h>

namespace engine {

std::string sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int index = 0; index < length; ++index) {
        text.push_back(kHex[digest[index] >> 4]);
        text.push_back(kHex[digest[index] & 0x0F]);
    }
    return text;
}

} // namespace engine
