// A fresh temporary folder per test, removed again when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace testsupport {

// Creates a uniquely named folder under the system's temporary directory and deletes it with all
// its contents on destruction, so files made through write() or operator/ last only as long as the
// object. ScopedEnvironment applies the same scoping to one environment variable, saving its
// earlier state, changing it and putting it back.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "client-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // `pattern` holds the real path afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code error;
        // The error_code overload reports a failed removal without throwing filesystem_error out
        // of the destructor.
        std::filesystem::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Writes a file below the folder, making its folders.
    void write(const std::string& relative, const std::string& contents) const
    {
        const std::filesystem::path file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

private:
    std::filesystem::path m_path;
};

// Sets an environment variable for one scope and restores the earlier value afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        // Copied before setenv can invalidate getenv's pointer. An unset variable leaves the
        // optional empty, which keeps it distinct from one set to "".
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_previous)
            ::setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

} // namespace testsupport
