// SHA-256 digests through OpenSSL's libcrypto.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The digest of the bytes as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

} // namespace engine
