/*
 * Checks that a DataFolder keeps a second one off the same folder until it is destroyed. Both live
 * in one process, which works because flock ties a lock to the open file and not to the process.
 * The flock defined here stands in for the C library's, so that a test can imitate a network file
 * system.
 */
#include "Desktop/DataFolder.h"

#include "Engine/Core/Error.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
/// Set by a test to lock as a network file system does, which takes an exclusive lock only on a file open for writing.
bool lockAsANetworkFileSystem = false;
}

extern "C" int flock(int descriptor, int operation)
{
    if (lockAsANetworkFileSystem && (operation & LOCK_EX) && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY)
    {
        errno = EBADF;
        return -1;
    }
    // The system call is made directly, since calling flock here would call this function again.
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

namespace Desktop
{
TEST(DataFolder, IsHeldByOneCopyForAsLongAsItRunsWhateverIsRemovedFromIt)
{
    const Testing::TemporaryFolder folder;
    const auto anotherCopy = testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Another copy"));
    {
        const DataFolder first(folder.Path());
        EXPECT_THAT([&] { DataFolder{folder.Path()}; }, anotherCopy);
        // Removing a lock file must not let a second copy in by way of a new one.
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            remove_all(file);
        EXPECT_THAT([&] { DataFolder{folder.Path()}; }, anotherCopy);
    }
    EXPECT_NO_THROW(DataFolder{folder.Path()});
}

TEST(DataFolder, IsHeldByOneCopyWhereOnlyAFileCanBeLocked)
{
    lockAsANetworkFileSystem = true;
    const Testing::TemporaryFolder folder;
    const DataFolder first(folder.Path());
    EXPECT_THAT([&] { DataFolder{folder.Path()}; },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Another copy")));
}
}
