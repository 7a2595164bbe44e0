#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

using std::chrono::milliseconds;

short awaitEvents(int descriptor, short events, milliseconds patience) {
    pollfd watch{.fd = descriptor, .events = events, .revents = 0};
    poll(&watch, 1, static_cast<int>(patience.count()));
    return watch.revents;
}

}  // namespace

Link::Link(int descriptor) : descriptor(descriptor) {
    if (fcntl(descriptor, F_SETFL, O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "no link");
    }
}

Link::~Link() {
    close(descriptor);
}

std::optional<std::string> Link::readLine(milliseconds patience) {
    std::size_t end = 0;
    while ((end = pending.find('\n')) == std::string::npos) {
        awaitEvents(descriptor, POLLIN, patience);
        std::array<char, 65'536> buffer;
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count <= 0) {
            return std::nullopt;
        }
        pending.append(buffer.data(), static_cast<std::size_t>(count));
    }
    std::string line = pending.substr(0, end + 1);
    pending.erase(0, end + 1);
    return line;
}

void Link::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const bool ready = awaitEvents(descriptor, POLLOUT, kPatience) == POLLOUT;
        const ssize_t count = ready ? ::write(descriptor, bytes.data(), bytes.size()) : 0;
        if (count <= 0) {
            throw std::runtime_error("the other end does not read");
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

bool Link::otherEndIsOpen() const {
    return (awaitEvents(descriptor, 0, milliseconds(0)) & POLLHUP) == 0;
}

WindowsProcess::WindowsProcess(std::vector<std::string> command,
                               std::optional<int> inputAndOutput) {
    command.insert(command.begin(), TAVEXLIB_ROOT "/scripts/wine32");
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, TAVEXLIB_ROOT "/dist");
    if (inputAndOutput) {
        posix_spawn_file_actions_adddup2(&actions, *inputAndOutput, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, *inputAndOutput, STDOUT_FILENO);
    }
    const int error = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + command[1]);
    }
}

WindowsProcess::~WindowsProcess() {
    if (!code) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

std::optional<int> WindowsProcess::exitCode(milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!code) {
        if (int status = 0; waitpid(pid, &status, WNOHANG) == pid) {
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
    return code;
}
