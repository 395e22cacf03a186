#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Support/LogCapture.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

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

TEST(Files, ADamagedFileIsSetAsideOrSaidToStay)
{
    const Testing::TemporaryFolder folder;
    const Testing::LogCapture logged;
    const fs::path file = folder.Path() / "store.json";
    const auto refuse = [](const std::string&) { throw Error("Not a store"); };

    WriteFileAtomically(file, "first");
    create_directories(folder.Path() / "store.json.damaged/in the way");
    ReadOrSetAside(file, refuse);
    EXPECT_EQ(ReadFile(file), "first");
    EXPECT_THAT(logged.Errors(), testing::HasSubstr("could not be set aside"));

    remove_all(folder.Path() / "store.json.damaged");
    ReadOrSetAside(file, refuse);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(ReadFile(folder.Path() / "store.json.damaged"), "first");
    EXPECT_THAT(logged.Errors(), testing::HasSubstr("was set aside"));
}
}
