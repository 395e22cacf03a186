/*
 * Runs test code in a forked copy, so that whatever it does to its process ends there. Failures
 * are printed by the copy and reach the parent as an exit status or a signal, which it turns into
 * a failure of its own.
 */
#include "Support/Subprocess.h"

#include "Engine/Core/Error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing
{
void RunInSubprocess(const std::function<void()>& body)
{
    // Output still buffered at the fork would be copied, and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0)
    {
        // Kills the copy if the parent dies first, so a hanging body is not left behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try
        {
            body();
        }
        catch (const std::exception& exception)
        {
            ADD_FAILURE() << exception.what();
        }
        // The copy must not return, or it would go on with the parent's remaining tests.
        ExitSubprocess();
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status))
        ADD_FAILURE() << "The subprocess died: " << strsignal(WTERMSIG(status));
    else if (WEXITSTATUS(status) != EXIT_SUCCESS)
        ADD_FAILURE() << "The subprocess failed, as it reports above";
}

void RunUnprivileged(const std::vector<std::filesystem::path>& folders, const std::function<void()>& body)
{
    RunInSubprocess([&] {
        if (geteuid() != 0)
            return body();

        constexpr uid_t NOBODY = 65534;
        for (const std::filesystem::path& folder : folders)
        {
            // lchown changes a symbolic link itself and leaves its target alone. It takes root,
            // hence before the switch.
            ASSERT_EQ(lchown(folder.c_str(), NOBODY, NOBODY), 0) << folder;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                ASSERT_EQ(lchown(entry.path().c_str(), NOBODY, NOBODY), 0) << entry.path();
        }
        // The user goes last, since without root the groups can no longer be changed.
        ASSERT_TRUE(setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0) << std::strerror(errno);
        body();
    });
}

void ExitSubprocess()
{
    // _exit skips the flushing that exit does, so failure messages would be lost.
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void* AllocateShared(size_t bytes)
{
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw Engine::Error("Cannot share {} bytes", bytes);
    return memory;
}
}
