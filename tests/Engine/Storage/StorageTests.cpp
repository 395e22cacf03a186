/*
 * Checks that settings keep their values and types on disk, that unreadable settings files are
 * preserved, and that secrets stay in memory when no keyring can be reached. Rebuilding App from
 * Host plays the part of quitting and starting again, so what is read afterwards has passed
 * through storage. Tests that damage the file do so between two such runs, then look at the log
 * and the folder.
 */
#include "Engine/Core/Files.h"
#include "Engine/Storage/ProtectedStorage.h"
#include "Engine/Storage/SettingsStore.h"
#include "Support/EngineTest.h"
#include "Support/Mutator.h"
#include "Support/Subprocess.h"

#include <fstream>
#include <sys/resource.h>

namespace Engine
{
using StorageTest = Testing::EngineTest;

TEST_F(StorageTest, SettingsKeepTheirTypesAcrossRuns)
{
    SettingsStore::SetInt("int", -7);
    SettingsStore::SetFloat("whole", 2);
    SettingsStore::SetFloat("tenth", 0.1f);
    SettingsStore::SetString("text", "鱼\n\"");
    SettingsStore::SetInt("gone", 1);
    App.emplace(Host);
    // The key is already on file after the restart, so the deletion itself has to be saved for the
    // next run.
    SettingsStore::DeleteKey("gone");
    App.emplace(Host);

    EXPECT_EQ(SettingsStore::GetInt("int"), -7);
    EXPECT_EQ(SettingsStore::GetFloat("whole"), 2);
    EXPECT_EQ(SettingsStore::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(SettingsStore::GetString("text"), "鱼\n\"");
    // A stored float is not handed out as an int, even when it is whole, so the default comes
    // back.
    EXPECT_EQ(SettingsStore::GetInt("whole", 9), 9);
    EXPECT_FALSE(SettingsStore::HasKey("gone"));
}

TEST_F(StorageTest, EachDamagedSettingsFileIsSetAsideAndReported)
{
    const struct
    {
        const char* Damaged;
        const char* Aside;
    } cases[] = {{R"({"a": 1, "b")", "settings.json.damaged"},
                 {"[1]", "settings.json.damaged.2"},
                 {R"({"a": 1, "b": {}})", "settings.json.damaged.3"},
                 {"", "settings.json.damaged.4"}};
    for (const auto& c : cases)
    {
        WriteFileAtomically(Folder.Path() / "settings.json", c.Damaged);
        App.emplace(Host);
        // Even an intact entry ahead of the damage is dropped, so a damaged file is not half read.
        EXPECT_FALSE(SettingsStore::HasKey("a")) << c.Damaged;
        EXPECT_THAT(Logged.Errors(), testing::HasSubstr(c.Aside));
    }
    // Checked after the last case, so that a name used twice would show as lost contents.
    for (const auto& c : cases)
        EXPECT_EQ(ReadFile(Folder.Path() / c.Aside), c.Damaged);
}

TEST_F(StorageTest, SettingsThatCannotBeReadAreNamedAndKept)
{
    const auto file = Folder.Path() / "settings.json";
    App.reset();
    // A directory under the file's name cannot be read as settings, and inner shows whether it was
    // cleared away.
    create_directories(file / "inner");
    EXPECT_THAT([&] { App.emplace(Host); }, testing::ThrowsMessage<Error>(testing::HasSubstr(file.string())));
    EXPECT_TRUE(exists(file / "inner"));

    // The settings of the player the link once led to would be lost under new ones.
    remove_all(file);
    create_symlink("nowhere", file);
    EXPECT_THAT([&] { App.emplace(Host); }, testing::ThrowsMessage<Error>(testing::HasSubstr("leads nowhere")));
    EXPECT_TRUE(is_symlink(file));
    EXPECT_FALSE(exists(Folder.Path() / "nowhere"));
    EXPECT_FALSE(exists(Folder.Path() / "settings.json.damaged"));
}

TEST_F(StorageTest, MutatedSettingsAreEitherReadOrSetAside)
{
    const auto file = Folder.Path() / "settings.json";
    for (const std::string& damaged : Testing::Mutations(R"({"LAN": 1, "time": -2.5e10, "name": "鱼\u9c7c"})", 150))
    {
        // Ends the previous run first, so that it cannot write over the damaged text.
        App.reset();
        // Frees the name, or the next damaged file would be set aside under a numbered one.
        remove(Folder.Path() / "settings.json.damaged");
        std::ofstream(file) << damaged;
        const size_t logged = Logged.Errors().size();
        App.emplace(Host);

        const bool wasReported = Logged.Errors().size() > logged;
        // Whether read or set aside, the bytes must survive unchanged.
        EXPECT_EQ(ReadFile(wasReported ? Folder.Path() / "settings.json.damaged" : file), damaged);
        EXPECT_FALSE(wasReported && SettingsStore::HasKey("LAN")) << damaged;
    }
}

TEST_F(StorageTest, ASaveThatFailsKeepsTheOldFileAndIsTriedAgain)
{
    const auto file = Folder.Path() / "settings.json";
    SettingsStore::SetInt("a", 1);
    SettingsStore::Save();
    const std::string before = ReadFile(file);

    // A directory where the save puts its temporary file makes the save fail.
    create_directory(Folder.Path() / "settings.json.tmp");
    SettingsStore::SetInt("a", 2);
    SettingsStore::Save();
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_THAT(Logged.Errors(), testing::HasSubstr("not saved"));

    remove(Folder.Path() / "settings.json.tmp");
    // No setting has changed since the failed save, so the store must remember that it still has
    // something to write.
    SettingsStore::Save();
    EXPECT_NE(ReadFile(file), before);
}

TEST_F(StorageTest, WithoutAKeyringSecretsLastForTheRunAndReachNoFile)
{
    // No bus listens at this address, which puts the keyring out of reach. It is set before App
    // starts, so that the new run meets it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Host.UseKeyring = true;
    App.emplace(Host);
    ProtectedStorage::Set("token", "hunter2");
    EXPECT_EQ(ProtectedStorage::Get("token"), "hunter2");

    App.emplace(Host);
    EXPECT_EQ(ProtectedStorage::Get("token"), "");
    EXPECT_TRUE(is_empty(Folder.Path()));
}

TEST_F(StorageTest, WhereTheSystemRefusesThreadsSecretsLastForTheRun)
{
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Host.UseKeyring = true;
    Testing::RunUnprivileged({Folder.Path()}, [&] {
        // Linux does not hold privileged processes to this limit, hence the unprivileged run. At
        // zero, starting a thread fails, and App is built afterwards so that its own start meets
        // the refusal.
        const rlimit none{};
        ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
        App.emplace(Host);
        ProtectedStorage::Set("token", "hunter2");
        EXPECT_EQ(ProtectedStorage::Get("token"), "hunter2");
        EXPECT_THAT(Logged.Text(), testing::HasSubstr("No keyring is open"));
    });
}
}
