#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace fs = std::filesystem;

TEST(Files, AWriteThatFailsLeavesTheOldFileAndNoPartBehind)
{
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    create_directories(file / "in the way");

    EXPECT_THROW(WriteFileAtomically(file, "new"), Error);
    EXPECT_TRUE(is_directory(file / "in the way"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    remove_all(file);
    WriteFileAtomically(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
}
