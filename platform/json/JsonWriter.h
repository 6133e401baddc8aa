// Compact JSON printing of Json nodes and of single numbers and strings.
#pragma once

#include "platform/json/Json.h"

#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    // No blanks, keys in their order, an empty handle as null.
    static void write(const Json& value, std::string& out);
    // Quotes and escapes a string: '"', '\\' and control characters are escaped, everything
    // else (UTF-8 included) is copied as it is.
    static void writeString(std::string_view text, std::string& out);
    // Integral values without a fraction ("3"), other values in their shortest round-trip
    // form; NaN and infinities, which JSON cannot hold, as null.
    static void writeDouble(double value, std::string& out);

private:
    static void writeNode(const JsonNode& node, std::string& out);
};

} // namespace engine
