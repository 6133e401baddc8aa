// The Boost.JSON parser handler that builds Json nodes directly, in one pass over the text.
#pragma once

#include "platform/json/Json.h"

#include <boost/json/error.hpp>
#include <boost/json/string_view.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Values wait on a stack until their container closes; the container then takes exactly its own
// children, so every vector is allocated once at its final size.
class JsonBuilder {
public:
    using ErrorCode = boost::json::error_code;
    using StringView = boost::json::string_view;

    // Nesting deeper than this is refused as broken text; printing and destruction recurse.
    static constexpr size_t kMaxDepth = 64;

    // The limits boost::json::basic_parser asks its handler for.
    static constexpr size_t max_array_size = static_cast<size_t>(-1);
    static constexpr size_t max_object_size = static_cast<size_t>(-1);
    static constexpr size_t max_string_size = static_cast<size_t>(-1);
    static constexpr size_t max_key_size = static_cast<size_t>(-1);

    // Parses one whole document; on failure returns nullopt and describes the error.
    static std::optional<Json> parse(std::string_view text, std::string* error);
    // True for a text of nothing but JSON white space, which holds no document.
    static bool isBlank(std::string_view text);

    bool on_document_begin(ErrorCode& ec);
    bool on_document_end(ErrorCode& ec);
    bool on_array_begin(ErrorCode& ec);
    bool on_array_end(size_t n, ErrorCode& ec);
    bool on_object_begin(ErrorCode& ec);
    bool on_object_end(size_t n, ErrorCode& ec);
    bool on_string_part(StringView s, size_t n, ErrorCode& ec);
    bool on_string(StringView s, size_t n, ErrorCode& ec);
    bool on_key_part(StringView s, size_t n, ErrorCode& ec);
    bool on_key(StringView s, size_t n, ErrorCode& ec);
    bool on_number_part(StringView s, ErrorCode& ec);
    bool on_int64(int64_t i, StringView s, ErrorCode& ec);
    bool on_uint64(uint64_t u, StringView s, ErrorCode& ec);
    bool on_double(double d, StringView s, ErrorCode& ec);
    bool on_bool(bool b, ErrorCode& ec);
    bool on_null(ErrorCode& ec);
    bool on_comment_part(StringView s, ErrorCode& ec);
    bool on_comment(StringView s, ErrorCode& ec);

private:
    template <size_t K, class... Args>
    static Json makeNode(Args&&... args);
    Json takeResult();

    std::vector<Json> m_values;
    std::vector<std::string> m_keys;
    // Collects a string or key that the parser delivers in pieces (long escaped text).
    std::string m_partial;
    // Collects the text of a number that the parser delivers in pieces.
    std::string m_number;
};

} // namespace engine
