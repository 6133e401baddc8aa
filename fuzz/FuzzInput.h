// What the fuzz targets share: the input as text, its lines, quiet logs, the source folder and a
// failed property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view asText(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at each line feed; the last line may be empty.
std::vector<std::string_view> lines(std::string_view text);

// Log lines still pass through the logger (its escaping is fuzzed too) but go nowhere, unless
// FUZZ_LOGS is set.
void quietLogs();

// The checkout whose packaged files the targets read: $CLIENT_SOURCE_DIR, else the build's own.
std::filesystem::path sourceDir();

// A property of the code under test does not hold: report it and abort, so the fuzzer keeps the
// input.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

} // namespace fuzz
