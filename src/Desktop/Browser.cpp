#include "Desktop/Browser.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Script.h"
#include "LocalDevice/Notice.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Desktop
{
namespace
{
constexpr const char* OPENER = "xdg-open";

/// Starts the opener with its output and errors going into `output`. Zero, with the child's pid in `child`, or the
/// error.
int Spawn(std::string address, int output, pid_t& child)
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
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

/// Tells the player that the page cannot be opened here, and the log why.
void CannotOpen(const std::string& address, const std::string& why)
{
    Engine::Log::Warning("Cannot open {}: {}", address, why);
    LocalDevice::Notice::ShowUnavailable();
}

/// Follows the openers that have been started, once a frame on the game's thread, and tells the player of each that
/// ends in failure. An opener may last as long as the browser that it starts.
class Openers final : public Engine::Script
{
public:
    static void Follow(std::string address, pid_t child)
    {
        if (!_instance)
        {
            Engine::SceneObject& object = Engine::SceneObject::Create("BrowserOpeners");
            Engine::SceneManager::KeepAcrossScenes(object);
            _instance = object.Add<Openers>();
        }
        _instance->_running.push_back({std::move(address), child});
    }

private:
    struct Opener
    {
        std::string Address;
        pid_t Child;
    };

    void OnUpdate() override { std::erase_if(_running, Ended); }

    static bool Ended(const Opener& opener)
    {
        int status = 0;
        const pid_t ended = waitpid(opener.Child, &status, WNOHANG);
        if (ended == 0)
            return false;
        if (ended < 0)
            Engine::Log::Warning("Cannot follow {} for {}: {}", OPENER, opener.Address, std::strerror(errno));
        else if (WIFSIGNALED(status))
            CannotOpen(opener.Address, fmt::format("{} was ended by signal {} ({})", OPENER, WTERMSIG(status),
                                                   strsignal(WTERMSIG(status))));
        else if (WEXITSTATUS(status) != 0)
            CannotOpen(opener.Address, fmt::format("{} ended with status {}", OPENER, WEXITSTATUS(status)));
        return true;
    }

    static inline Engine::Ref<Openers> _instance;

    std::vector<Opener> _running;
};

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

    // What the opener says goes to the log, and so does what the browser says, which may be long after. Where the
    // system gives no thread to read it, it goes nowhere.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return CannotOpen(url, std::strerror(errno));
    try
    {
        std::thread(LogLines, ends[0]).detach();
    }
    catch (const std::system_error& error)
    {
        Engine::Log::Warning("What {} says goes unlogged: {}", OPENER, error.what());
        close(ends[0]);
        close(ends[1]);
        ends[1] = open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    pid_t child = 0;
    const int error = Spawn(url, ends[1], child);
    close(ends[1]);
    if (error)
        return CannotOpen(url, fmt::format("cannot run {}: {}", OPENER, std::strerror(error)));
    Openers::Follow(url, child);
}
}
