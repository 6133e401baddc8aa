// SHA-256 digests through OpenSSL's libcrypto.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The digest of the bytes as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);
// The digest of a file's contents, read in pieces; nullopt when the file cannot be read.
std::optional<std::string> sha256FileHex(const std::filesystem::path& file);

} // namespace engine
