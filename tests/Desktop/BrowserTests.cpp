/*
 * Checks how Desktop::OpenInBrowser runs xdg-open, with a shell script in a temporary folder
 * playing that program. A test opens an address and learns the outcome from the file that the
 * script leaves, from the log, or from the notice shown to the player. The script runs in a
 * process of its own, so the helpers poll for about five seconds at most: Opened() waits without
 * stepping frames, while StepUntilTheOpenersEnd() steps them so that the game can notice the end.
 */
#include "Desktop/Browser.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace Testing
{
namespace
{
namespace fs = std::filesystem;

/// Puts a stand-in for the desktop's opener first on the path, in a running engine. A run says a line on its output and
/// one on its errors, then writes its arguments, each ended by a line break, to "opened", which appears whole.
class Browser : public EngineTest
{
protected:
    Browser()
    {
        // The arguments go to a file named after the shell's process first, and mv then renames it
        // within the same folder. Opened() may therefore read "opened" as soon as it exists.
        WriteOpener("echo opening; echo no browser >&2\n"
                    "cd \"$(dirname \"$0\")\" && printf '%s\\n' \"$@\" >part$$ && mv part$$ opened\n");
        // The rest of the path has to stay, because the script itself needs dirname and mv.
        setenv("PATH", (Folder.Path().string() + ":" + std::getenv("PATH")).c_str(), 1);
    }

    void WriteOpener(const std::string& script) const
    {
        const fs::path opener = Folder.Path() / "xdg-open";
        // The stream is a temporary, so the script is written out and closed before it is made
        // executable.
        std::ofstream(opener) << "#!/bin/sh\n" << script;
        permissions(opener, fs::perms::owner_all);
    }

    /// What the opener was given, once it has been run; empty if it never is.
    std::string Opened() const
    {
        const fs::path opened = Folder.Path() / "opened";
        for (int i = 0; i < 500 && !exists(opened); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return exists(opened) ? Engine::ReadFile(opened) : "";
    }

    /// Steps frames until every opener has ended and the game has seen how.
    void StepUntilTheOpenersEnd()
    {
        // The kernel lists here the children that the main thread started. One that has ended
        // stays listed until it has been waited for, so an empty list means that the game has
        // collected them all.
        const std::string children = fmt::format("/proc/self/task/{}/children", getpid());
        for (int i = 0; i < 500 && !Engine::ReadFile(children).empty(); ++i)
        {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(Engine::ReadFile(children), "");
        Step();
    }

    static bool PlayerIsTold() { return Engine::SceneManager::FindObject("DeviceNotice") != nullptr; }
};

TEST_F(Browser, HandsAWebAddressOverAsOneArgumentThatNoShellReads)
{
    // A shell that read any part of this would run touch and leave a file named "run" in the
    // folder.
    const std::string address = fmt::format(
        "https://example.org/?q=a b;touch {0}/run&r=$(touch {0}/run)`touch {0}/run`'\"", Folder.Path().string());
    Desktop::OpenInBrowser(address);
    // The script ends each argument with a line break, so an address split at its space would show
    // up as two lines.
    EXPECT_EQ(Opened(), address + "\n");
    EXPECT_FALSE(exists(Folder.Path() / "run"));
    StepUntilTheOpenersEnd();
    EXPECT_FALSE(PlayerIsTold());
    EXPECT_EQ(Logged.Text(Engine::LogLevel::Warning), "");
}

TEST_F(Browser, TellsThePlayerWhenNoBrowserCanBeOpenedAndLogsWhy)
{
    const std::string path = std::getenv("PATH");
    const struct
    {
        const char* opener;  // Its script, or none on the path.
        const char* why;
    } cases[] = {
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", "xdg-open ended with status 3"},
        {"kill -KILL $$", "xdg-open was ended by signal 9 (Killed)"},
        {nullptr, "cannot run xdg-open: No such file or directory"},
    };
    for (const auto& c : cases)
    {
        // For the last case the path is the emptied folder alone, so that no real xdg-open is
        // found either.
        if (c.opener)
            WriteOpener(c.opener);
        else
            setenv("PATH", Folder.Path().c_str(), 1), remove(Folder.Path() / "xdg-open");
        Desktop::OpenInBrowser("https://example.org/community");
        StepUntilTheOpenersEnd();
        setenv("PATH", path.c_str(), 1);

        EXPECT_TRUE(PlayerIsTold()) << c.why;
        EXPECT_THAT(Logged.Text(Engine::LogLevel::Warning),
                    testing::HasSubstr(fmt::format("Cannot open https://example.org/community: {}", c.why)));
        // The notice has to be gone again, or the next case would find the old one and pass
        // without its own.
        Wait(3);
        EXPECT_FALSE(PlayerIsTold());
    }
    EXPECT_THAT(Logged.Text(), testing::HasSubstr("[xdg-open] xdg-open: no method available for opening"));
}

TEST_F(Browser, RefusesAnythingButAWebAddress)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-h", " https://example.org", ""})
        Desktop::OpenInBrowser(address);
    // One address that is accepted gives Opened() a file to wait for, so that it need not run out
    // its time.
    Desktop::OpenInBrowser("http://example.org");
    EXPECT_EQ(Opened(), "http://example.org\n");
    EXPECT_THAT(Logged.Text(Engine::LogLevel::Warning), testing::HasSubstr("file:///etc/passwd"));
}

TEST_F(Browser, StartsTheOpenerWithNoneOfTheSignalsThatTheGameIgnores)
{
    // An ignored signal stays ignored across exec, unlike one with a handler, which goes back to
    // its default.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    WriteOpener("cd \"$(dirname \"$0\")\" && sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status >part$$ && "
                "mv part$$ opened\n");
    Desktop::OpenInBrowser("https://example.org");
    const uint64_t ignored = std::stoull(Opened(), nullptr, 16);
    // Bit n - 1 of the mask stands for signal n: SIGPIPE is 13 on Linux, so its bit is 0x1000.
    for (const int signal : {SIGPIPE, SIGXFSZ})
        EXPECT_EQ(ignored & (uint64_t{1} << (signal - 1)), 0U) << strsignal(signal);
}

TEST_F(Browser, LogsWhatTheOpenerSaysAndLeavesTheTerminalAlone)
{
    // The test's own output and errors stand for the terminal.
    const fs::path terminal = Folder.Path() / "terminal";
    std::fflush(nullptr);
    const int output = dup(STDOUT_FILENO), errors = dup(STDERR_FILENO);
    const int standIn = open(terminal.c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(standIn, STDOUT_FILENO);
    dup2(standIn, STDERR_FILENO);
    close(standIn);

    Desktop::OpenInBrowser("https://example.org");
    Opened();
    for (int i = 0; i < 500 && Logged.Text().find("no browser") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The real output comes back before the checks, so that a failure is printed where it can be
    // seen.
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    close(output);
    close(errors);

    EXPECT_EQ(Engine::ReadFile(terminal), "");
    EXPECT_THAT(Logged.Text(), testing::HasSubstr("[xdg-open] opening\n"));
    EXPECT_THAT(Logged.Text(), testing::HasSubstr("[xdg-open] no browser\n"));
}
}
}
