// Starting xdg-open through posix_spawnp with an argument list.
#include "platform/device/XdgBrowserOpener.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// Opens an address by starting kProgram as a child process, without waiting for it. launch()
// records each child's pid in m_children, and reapFinished() drops the ones that have ended,
// before every launch and once more on destruction.
extern char** environ;

namespace engine {

XdgBrowserOpener::~XdgBrowserOpener() { reapFinished(); }

std::vector<std::string> XdgBrowserOpener::arguments(const std::string& url) { return {kProgram, url}; }

void XdgBrowserOpener::reapFinished()
{
    // With WNOHANG, waitpid returns 0 for a child still running, which stays listed. A negative
    // result means there is nothing to collect, so that pid is dropped too.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                         [](pid_t child) {
                             int status = 0;
                             const pid_t result = ::waitpid(child, &status, WNOHANG);
                             return result == child || result < 0;
                         }),
        m_children.end());
}

bool XdgBrowserOpener::launch(const std::string& url)
{
    reapFinished();
    std::vector<std::string> argumentTexts = arguments(url);
    std::vector<char*> argv;
    // The pointers refer into argumentTexts, which must stay alive and unchanged until the spawn
    // call returns.
    for (std::string& argument : argumentTexts)
        argv.push_back(argument.data());
    // posix_spawnp finds the end of the arguments by this null.
    argv.push_back(nullptr);

    // The opener gets no stdin and none of our other descriptors (sockets, the database).
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    pid_t child = 0;
    const int result = ::posix_spawnp(&child, kProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        // posix_spawnp returns the error number itself, so result is used here, not errno.
        log::error(std::string("browser opener: cannot start ") + kProgram + ": " + std::strerror(result));
        return false;
    }
    m_children.push_back(child);
    return true;
}

} // namespace engine
