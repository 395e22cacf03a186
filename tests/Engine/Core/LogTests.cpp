/*
 * Drives the file sink of the log through its limits: a full file, names that cannot be freed, and
 * a system that refuses threads. The sink is called directly with a level and a line, and the
 * tests then read what lies on disk. A file may hold 4 MiB, and at most two older ones stay beside
 * the current one.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Support/Subprocess.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

namespace Engine
{
namespace fs = std::filesystem;

TEST(LogFile, TurnsOverWhenFullAndKeepsTwoOlderFiles)
{
    const Testing::TemporaryFolder folder;
    const Log::Sink sink = Log::FileSink(folder.Path() / "skarvel.log", false);
    const std::string line(1000, 'x');
    for (int i = 0; i < 4 * 4300 * 3; ++i)
        sink(LogLevel::Info, i % 4300 == 0 ? fmt::format("line {}", i) : line);
    sink(LogLevel::Warning, "the last");

    for (const char* file : {"skarvel.log", "skarvel.1.log", "skarvel.2.log"})
        EXPECT_LE(fs::file_size(folder.Path() / file), 4u << 20) << file;
    EXPECT_FALSE(exists(folder.Path() / "skarvel.3.log"));
    EXPECT_THAT(ReadFile(folder.Path() / "skarvel.log"), testing::EndsWith("the last\n"));
    EXPECT_THAT(ReadFile(folder.Path() / "skarvel.2.log"), testing::Not(testing::HasSubstr("line 0\n")));
}

TEST(LogFile, GoesOnWithoutAFileWhenTheFullOneCannotBeReplaced)
{
    // Folders in the places of the file and its older copies: none can be moved, and none opened for writing.
    const Testing::TemporaryFolder folder;
    const Log::Sink sink = Log::FileSink(folder.Path() / "skarvel.log", false);
    // Fills the file by itself, so the next line has to turn it over.
    sink(LogLevel::Info, std::string(4 << 20, 'x'));
    remove(folder.Path() / "skarvel.log");
    for (const char* file : {"skarvel.log", "skarvel.1.log", "skarvel.2.log"})
        create_directories(folder.Path() / file / "in");

    for (int i = 0; i < 3; ++i)
        sink(LogLevel::Warning, "lost");
    EXPECT_TRUE(is_directory(folder.Path() / "skarvel.log"));
}

/// Without a thread to flush it every second, the file gets each line at once.
TEST(LogFile, KeepsEveryLineWhereTheSystemRefusesThreads)
{
    const Testing::TemporaryFolder folder;
    Testing::RunUnprivileged({folder.Path()}, [&] {
        // Both limits are zero, so no thread can be started. Root is not held to this limit, hence
        // the unprivileged body.
        const rlimit none{};
        ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
        const Log::Sink sink = Log::FileSink(folder.Path() / "skarvel.log", false);
        sink(LogLevel::Info, "written at once");
        EXPECT_THAT(ReadFile(folder.Path() / "skarvel.log"), testing::EndsWith("written at once\n"));
    });
}
}
