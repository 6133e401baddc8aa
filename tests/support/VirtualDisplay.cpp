// Starting and stopping the test's own X server.
#include "tests/support/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs an Xvfb process for the object's lifetime and points DISPLAY at it. The constructor spawns
// the server, reads the display number from a pipe and only then sets m_name and the environment;
// a failure before that leaves m_reason set and m_name empty. The destructor checks m_server and
// m_name separately, so a server that announced nothing is still stopped.
extern char** environ;

// The sanitizers' leak check reads these: the X and D-Bus client libraries that SDL's video
// start loads keep a few allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libGLX_mesa.so\n";
}

namespace testsupport {

namespace {

// Xvfb announces the display it took once it accepts connections.
constexpr int kStartTimeoutMillis = 20000;

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int announce[2];
    if (::pipe(announce) != 0) {
        m_reason = std::string("no pipe for Xvfb: ") + std::strerror(errno);
        return;
    }
    ::fcntl(announce[0], F_SETFD, FD_CLOEXEC);
    // Xvfb inherits this descriptor and is told its number as text; only the read end is marked
    // close-on-exec.
    const std::string writeEnd = std::to_string(announce[1]);
    std::vector<std::string> arguments{"Xvfb", "-displayfd", writeEnd, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"};
    // These pointers refer to the strings' own buffers, so `arguments` must stay unchanged until
    // the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(announce[1]);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        ::close(announce[0]);
        m_reason = std::string("Xvfb cannot be started (") + std::strerror(spawned) + "); install the xvfb package";
        return;
    }
    m_server = child;

    std::string number;
    pollfd waiting{announce[0], POLLIN, 0};
    // The number may arrive in pieces, so reading goes on until the newline; the timeout applies
    // to each wait, not to the total.
    while (number.find('\n') == std::string::npos && ::poll(&waiting, 1, kStartTimeoutMillis) > 0) {
        char buffer[32];
        const ssize_t got = ::read(announce[0], buffer, sizeof(buffer));
        // Zero is end of file, which can only arrive because the parent has closed its own copy of
        // the write end.
        if (got <= 0) {
            break;
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(announce[0]);
    // An announcement of "99\n" becomes "99", and m_name ":99".
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) {
        number.pop_back();
    }
    if (number.empty()) {
        m_reason = "Xvfb started but announced no display";
        return;
    }
    m_name = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        m_hadDisplay = true;
        m_previousDisplay = previous;
    }
    ::setenv("DISPLAY", m_name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        int status = 0;
        ::waitpid(m_server, &status, 0);
    }
    if (!m_name.empty()) {
        if (m_hadDisplay) {
            ::setenv("DISPLAY", m_previousDisplay.c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
    }
}

} // namespace testsupport
