// What the fuzz targets share.
#include "fuzz/FuzzInput.h"

#include "platform/log/Log.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Gives the fuzz targets their input as lines, silences logging, finds the checkout and reports
// broken properties. The line views point into the caller's text, which must outlive them; empty
// text still yields one empty line.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (true) {
        const size_t end = text.find('\n');
        result.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return result;
        }
        text.remove_prefix(end + 1);
    }
}

void quietLogs()
{
    // FUZZ_LOGS=1 keeps the lines on stderr, to see what an input does.
    static const bool keep = std::getenv("FUZZ_LOGS") != nullptr;
    if (!keep) {
        engine::log::setSink([](engine::log::Level, std::string_view) {});
    }
}

std::filesystem::path sourceDir()
{
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(CLIENT_SOURCE_DIR_DEFAULT);
}

void fail(std::string_view what, std::string_view detail)
{
    // A string_view need not end in a zero byte, so the precision passes its length to printf.
    std::fprintf(stderr, "fuzz property failed: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
        static_cast<int>(detail.size()), detail.data());
    // abort ends the process by a signal, which a fuzzer records as a crash.
    std::abort();
}

} // namespace fuzz
