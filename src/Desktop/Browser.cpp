#include "Desktop/Browser.h"

#include "Engine/Core/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Desktop
{
void OpenInBrowser(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return Engine::Log::Warning("Not a web address: {}", url);

    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return Engine::Log::Warning("Cannot run {}: {}", program, std::strerror(error));

    // It may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
}
