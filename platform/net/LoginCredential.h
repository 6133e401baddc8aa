// The account login credential: an identifier and a SHA-256 digest of the password, never the
// password itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LoginCredential {
    std::string identifier;
    // Lower-case hex SHA-256 of the password.
    std::string passwordDigest;

    static LoginCredential fromPassword(std::string_view identifier, std::string_view password);

    // base64("identifier:digest"), the text sent after "Basic ".
    std::string encoded() const;

    // Reads an encoded credential; the digest is what follows the last ":", so an identifier may
    // hold ":" itself. Nullopt when the text is not base64 or holds no ":".
    static std::optional<LoginCredential> decode(std::string_view encodedText);
};

} // namespace engine
