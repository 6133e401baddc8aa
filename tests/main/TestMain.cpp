// The main of every test executable. CTest runs each test in a process of its own, many side by
// side; each process gets a writable folder of its own below the build tree's test-data folder
// (never the user's own data folder), so no two tests ever share the settings store or a written
// file. The folder is removed when the tests end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path ownDataFolder()
{
    const std::filesystem::path shared = CLIENT_TEST_DATA_DIR;
    std::error_code error;
    std::filesystem::create_directories(shared, error);
    std::string pattern = (shared / "run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot create a writable folder below %s\n", shared.c_str());
        std::exit(1);
    }
    ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path folder = ownDataFolder();
    const int result = RUN_ALL_TESTS();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    return result;
}
