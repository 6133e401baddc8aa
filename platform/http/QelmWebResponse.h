// The record of one finished web request: success flag, status code and body text.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct QelmWebResponse {
    // False when no answer came (no connection, name lookup failure, time-out, broken transfer)
    // or the status is 400 or higher.
    bool IsSuccess = false;
    // The HTTP status of the answer; 0 when no HTTP answer arrived.
    int32_t StatusCode = 0;
    // The whole body as text; empty for downloads written to a file.
    std::string DataAsText;
};

} // namespace engine
