/*
 * Checks how files are replaced and how unreadable or damaged ones are treated, each test in a
 * temporary folder of its own. WriteFileAtomically must leave either the old content or the new,
 * and no leftovers. ReadOrSetAside hands the content to a callback: an error from the callback
 * means damage and moves the file to a free name, while a failure to read throws and leaves the
 * file where it was.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Support/LogCapture.h"
#include "Support/Subprocess.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace Engine
{
namespace fs = std::filesystem;

TEST(Files, AWriteThatFailsLeavesTheOldFileAndNoPartBehind)
{
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    // A folder with something in it cannot be replaced by renaming a file over it, so the write
    // has to fail at its last step.
    create_directories(file / "in the way");

    EXPECT_THROW(WriteFileAtomically(file, "new"), Error);
    EXPECT_TRUE(is_directory(file / "in the way"));
    // The folder itself is the one entry left; a temporary file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    remove_all(file);
    WriteFileAtomically(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    // The new file is for its owner alone.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, NoFileIsWrittenThroughALink)
{
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    // The link stands once at the target's own name and once at that name with .tmp added. In both
    // places the write has to replace the link, not follow it.
    for (const fs::path& link : {file, fs::path(file.string() + ".tmp")})
    {
        WriteFileAtomically(elsewhere, "another's");
        create_symlink(elsewhere, link);
        WriteFileAtomically(file, "new");
        EXPECT_EQ(ReadFile(elsewhere), "another's") << link;
        EXPECT_FALSE(is_symlink(file)) << link;
        EXPECT_EQ(ReadFile(file), "new") << link;

        // A link that leads nowhere makes no file where it leads.
        remove(elsewhere);
        remove(link);
        create_symlink(elsewhere, link);
        WriteFileAtomically(file, "newer");
        EXPECT_FALSE(exists(symlink_status(elsewhere))) << link;
        EXPECT_EQ(ReadFile(file), "newer") << link;
        remove(file);
    }
}

TEST(Files, AFileThatCannotBeReadIsNamedAndStaysAsItIs)
{
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    // Root can read a file whatever its permissions, so the case without permission needs an
    // unprivileged user.
    Testing::RunUnprivileged({folder.Path()}, [&] {
        const Testing::LogCapture logged;
        const struct
        {
            const char* Kind;
            std::function<void()> Make;
        } cases[] = {
            {"a folder", [&] { create_directories(file / "inner"); }},
            {"no permission",
             [&] {
                 WriteFileAtomically(file, "{}");
                 permissions(file, fs::perms::none);
             }},
            {"a pipe that nothing writes", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
            {"a link that leads nowhere", [&] { create_symlink(folder.Path() / "nowhere", file); }},
        };
        for (const auto& c : cases)
        {
            c.Make();
            bool wasRead = false;
            EXPECT_THAT([&] { ReadOrSetAside(file, [&](const std::string&) { wasRead = true; }); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr(file.string())))
                << c.Kind;
            EXPECT_FALSE(wasRead) << c.Kind;
            // Looks at the link itself; a plain exists would follow it and call the dangling one
            // missing.
            EXPECT_TRUE(exists(symlink_status(file))) << c.Kind;
            EXPECT_FALSE(exists(folder.Path() / "store.json.damaged")) << c.Kind;
            EXPECT_FALSE(exists(folder.Path() / "nowhere")) << c.Kind;
            remove_all(file);
        }
        // A missing file is no error: the callback is not run and nothing is logged.
        ReadOrSetAside(file, [](const std::string&) { ADD_FAILURE() << "There is no file to read"; });
        EXPECT_EQ(logged.Errors(), "");
    });
}

TEST(Files, EachDamagedFileIsSetAsideBesideThoseBeforeIt)
{
    const Testing::TemporaryFolder folder;
    const Testing::LogCapture logged;
    const fs::path file = folder.Path() / "store.json";
    const auto refuse = [](const std::string&) { throw Error("Not a store"); };

    // A folder in the way takes a name as a copy does.
    create_directories(folder.Path() / "store.json.damaged/in the way");
    // The folder above already holds the name ending in .damaged, so the first copy becomes
    // .damaged.2 and the next two .3 and .4. No earlier copy is overwritten.
    for (const char* damaged : {"first", "second", "third"})
    {
        WriteFileAtomically(file, damaged);
        ReadOrSetAside(file, refuse);
        EXPECT_FALSE(exists(file)) << damaged;
    }
    EXPECT_TRUE(exists(folder.Path() / "store.json.damaged/in the way"));
    EXPECT_EQ(ReadFile(folder.Path() / "store.json.damaged.2"), "first");
    EXPECT_EQ(ReadFile(folder.Path() / "store.json.damaged.3"), "second");
    EXPECT_EQ(ReadFile(folder.Path() / "store.json.damaged.4"), "third");
    EXPECT_THAT(logged.Errors(), testing::HasSubstr("was set aside as " + file.string() + ".damaged.4"));
}

TEST(Files, ADamagedFileThatCannotBeSetAsideIsSaidToStay)
{
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    WriteFileAtomically(file, "first");
    Testing::RunUnprivileged({folder.Path()}, [&] {
        const Testing::LogCapture logged;
        // The file can still be read, but moving it needs write permission on its folder.
        permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        ReadOrSetAside(file, [](const std::string&) { throw Error("Not a store"); });
        EXPECT_EQ(ReadFile(file), "first");
        EXPECT_THAT(logged.Errors(), testing::HasSubstr("could not be set aside"));
        // Without write permission this user could not remove the folder's entries either.
        permissions(folder.Path(), fs::perms::owner_all);
    });
}
}
