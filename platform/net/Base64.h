// Standard base64 (RFC 4648, with padding) on top of OpenSSL's codec.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::base64 {

std::string encode(std::string_view bytes);

// The decoded bytes, or nullopt when the text is not padded base64 of the standard alphabet.
std::optional<std::string> decode(std::string_view text);

} // namespace engine::base64
