#include "Desktop/Browser.h"

#include "Engine/Core/Log.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Desktop
{
namespace
{
constexpr const char* OPENER = "xdg-open";

/// Starts the opener with its output and errors going into `output`. The child's pid, or 0.
pid_t Spawn(std::string address, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);

    // The signals that the game ignores are the game's own affair, and an ignored signal would outlive the exec.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t ignoredHere;
    sigemptyset(&ignoredHere);
    sigaddset(&ignoredHere, SIGPIPE);
    sigaddset(&ignoredHere, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &ignoredHere);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::string program = OPENER;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error)
        Engine::Log::Warning("Cannot run {}: {}", program, std::strerror(error));
    return error ? 0 : child;
}

/// Logs what comes through `input`, line by line, until every writer has closed it.
void LogLines(int input)
{
    FILE* stream = fdopen(input, "r");
    char* line = nullptr;
    size_t capacity = 0;
    for (ssize_t length; (length = getline(&line, &capacity, stream)) > 0;)
    {
        std::string_view text(line, length);
        if (text.ends_with('\n'))
            text.remove_suffix(1);
        Engine::Log::Info("[{}] {}", OPENER, text);
    }
    std::free(line);
    std::fclose(stream);
}
}

void OpenInBrowser(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return Engine::Log::Warning("Not a web address: {}", url);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return Engine::Log::Warning("Cannot run {}: {}", OPENER, std::strerror(errno));
    const pid_t child = Spawn(url, ends[1]);
    close(ends[1]);
    if (child == 0)
        return (void)close(ends[0]);

    // Both may last as long as the browser does, which can keep the opener's output.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    std::thread(LogLines, ends[0]).detach();
}
}
