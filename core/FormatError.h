// The error raised when a text read from JSON is not the number or boolean a caller asked for.
#pragma once

#include <stdexcept>
#include <string>

// Readers of packets and documents test for optional keys first; a value that is present but
// malformed ends the handling of that packet or document through this error.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
