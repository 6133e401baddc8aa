// The instants the local network's servers write into their answers.
#pragma once

#include <cstdint>
#include <string>

namespace localnet {

// "yyyy-MM-ddTHH:mm:ssZ" of milliseconds since 1970 (days to a proleptic Gregorian date), also
// before 1970.
std::string utcText(int64_t millis);

} // namespace localnet
