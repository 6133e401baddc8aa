// Building and reading the account login credential.
#include "platform/net/LoginCredential.h"

#include "platform/net/Base64.h"
#include "platform/net/Sha256.h"

namespace engine {

// Keeps a hashed password beside its identifier and converts the pair to and from a single base64
// string. Encoding joins the two with a colon, and decoding splits them again.
LoginCredential LoginCredential::fromPassword(std::string_view identifier, std::string_view password)
{
    return LoginCredential{std::string(identifier), sha256Hex(password)};
}

std::string LoginCredential::encoded() const
{
    return base64::encode(identifier + ":" + passwordDigest);
}

std::optional<LoginCredential> LoginCredential::decode(std::string_view encodedText)
{
    std::optional<std::string> plain = base64::decode(encodedText);
    if (!plain) {
        return std::nullopt;
    }
    // A hex digest holds no colon, so "a:b:12" splits into "a:b" and "12".
    std::size_t colon = plain->rfind(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    return LoginCredential{plain->substr(0, colon), plain->substr(colon + 1)};
}

} // namespace engine
