// SHA-256 through EVP_Digest.
#include "platform/net/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace engine {

namespace {

// Hashes memory in one call or a file in chunks, and both paths share one routine that turns the
// digest into lower-case hex. Failure shows differently: the in-memory hash returns an empty
// string, the file hash nullopt.
std::string hexOf(const unsigned char* digest, unsigned int length)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int index = 0; index < length; ++index) {
        // The high four bits come first, so 0xAF becomes "af".
        text.push_back(kHex[digest[index] >> 4]);
        text.push_back(kHex[digest[index] & 0x0F]);
    }
    return text;
}

} // namespace

std::string sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    return hexOf(digest, length);
}

std::optional<std::string> sha256FileHex(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    std::array<char, 64 * 1024> buffer{};
    // The last read usually comes up short and sets the fail state, yet its bytes still count:
    // 100000 bytes arrive as 65536 and then 34464. An empty file adds nothing and gets the digest
    // of empty input.
    while (input) {
        input.read(buffer.data(), buffer.size());
        const std::streamsize count = input.gcount();
        if (count > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(count)) != 1) {
            return std::nullopt;
        }
    }
    // Reaching the end also stops the loop, so only bad() marks a read error.
    if (input.bad()) {
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        return std::nullopt;
    }
    return hexOf(digest, length);
}

} // namespace engine
