/*
 * Runs the built program through a shell and judges it by its exit status, its output and the
 * files it leaves. Run() makes the test's temporary folder both the working folder and the user's
 * data folder, so by default the program keeps its data in "skarvel" there. With no display to
 * open, even a start that passes all its checks ends in failure with "no display", which the tests
 * use as the sign that the program got that far.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Host.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Runs the real program from a folder of its own, with no display.
class Program : public testing::Test
{
protected:
    /// Returns the exit status. In `command`, $skarvel is the program.
    int Run(std::string_view command)
    {
        // The steps are joined by &&, so a preparation that fails keeps the program from running.
        // The redirection binds to the last command in `command`, which therefore has to be the
        // program.
        const std::string script =
            fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export "
                        "XDG_DATA_HOME=$PWD && skarvel='{}' && {} >output 2>&1",
                        Folder.Path().string(), (Engine::ProgramFolder() / "skarvel").string(), command);
        const int status = std::system(script.c_str());
        Output = Engine::ReadFile(Folder.Path() / "output");
        // A shell ended by a signal has no exit status; -1 equals none that a program can return.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder Folder;
    std::string Output;
};

TEST_F(Program, AnswersHelpAndVersionWithoutTouchingTheDisk)
{
    EXPECT_EQ(Run(R"("$skarvel" --help)"), 0);
    EXPECT_THAT(Output, HasSubstr("--data-dir DIR"));
    EXPECT_EQ(Run(R"("$skarvel" --version)"), 0);
    EXPECT_EQ(Output, "skarvel " + Engine::ReadSettings(Engine::ProgramFolder() / "game.json")["version"] + "\n");
    // This is the default data folder, which a mere question must not create.
    EXPECT_FALSE(fs::exists(Folder.Path() / "skarvel"));
}

TEST_F(Program, SaysInOneLineWhyItCannotStart)
{
    // The cases share one folder and run in order, so each makes files under names of its own.
    // Some set up the obstacle around the program: flock holds the folder's lock while the program
    // runs, and ulimit -f keeps the saved game from growing. The last case has no obstacle but the
    // missing display.
    const struct
    {
        const char* Command;
        const char* Reason;
    } cases[] = {
        {R"("$skarvel" --nonsense)", "--nonsense"},
        {R"("$skarvel" --screen 1080)", "--screen takes a size"},
        {R"("$skarvel" --screen 0x1920)", "--screen takes a size"},
        {R"("$skarvel" --screen 1080x1920x2)", "--screen takes a size"},
        {R"(touch file && "$skarvel" --data-dir file/data)", "Cannot write to the data folder"},
        {R"(mkdir held && flock held "$skarvel" --data-dir held)", "Another copy"},
        {R"("$skarvel" --data-dir "")", "--data-dir takes a folder"},
        {R"("$skarvel" --server http://example.org)", "https://"},
        {R"("$skarvel" --server file:///etc/passwd)", "https://"},
        {R"("$skarvel" --server https://example.org --ca-file absent.pem)", "absent.pem"},
        {R"(touch empty.pem && "$skarvel" --server https://example.org --ca-file empty.pem)",
         "empty.pem holds no certificate"},
        {R"(echo text >text.pem && "$skarvel" --ca-file text.pem)", "text.pem holds no certificate"},
        {R"("$skarvel" --server https://example.org --ca-file /dev/zero)", "/dev/zero: it holds more than 1048576"},
        {R"(mkdir worn && seq 999 >worn/players.db && "$skarvel" --data-dir worn)", "players.db"},
        {R"(mkdir -p unread/device-id && "$skarvel" --data-dir unread)", "unread/device-id: Is a directory"},
        {R"(mkdir noid && echo nonsense >noid/device-id && "$skarvel" --data-dir noid)", "noid/device-id: it holds no"},
        {R"(mkdir nowhere && ln -s gone nowhere/device-id && "$skarvel" --data-dir nowhere)", "leads nowhere"},
        {R"(mkdir linked && ln -s ../elsewhere linked/skarvel.log && "$skarvel" --data-dir linked)",
         "linked/skarvel.log: it is a symbolic link"},
        {R"(ulimit -f 1 && "$skarvel" --data-dir limited)", "limited/players.db"},
        {R"(env -u XDG_DATA_HOME HOME=relative "$skarvel")", "There is no home folder"},
        // Root is never refused, so it plays a user of its own, whom nothing else runs as. The leak check at the end
        // would need a thread.
        {R"(mkdir crowded && if [ $(id -u) = 0 ]; then chmod 711 . && chown 43210 crowded &&
            as="setpriv --reuid=43210 --regid=43210 --clear-groups"; fi &&
            export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" && prlimit --nproc=1 $as "$skarvel" --data-dir crowded)",
         "raise the number of processes that a user may run (ulimit -u)"},
        {R"("$skarvel")", "no display"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Run(c.Command), EXIT_FAILURE) << c.Command;
        EXPECT_THAT(Output, HasSubstr(c.Reason));
        // A single line break shows that the reason stands alone, with no second message or trace
        // after it.
        EXPECT_EQ(std::ranges::count(Output, '\n'), 1) << Output;
    }
    // The status of the link itself is asked for, so that even a dangling link at this place would
    // count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder.Path() / "elsewhere"))) << "written through the log's link";
    EXPECT_FALSE(fs::exists(Folder.Path() / "relative")) << "a home folder that depends on where the game starts";
}

TEST_F(Program, RefusesADataFolderTooLongForTheSavedGameBeforeWritingInIt)
{
    // Each round adds a slash and 99 letters, so the length goes from 4 to 604 in six rounds. No
    // single name is too long for the file system; the path as a whole is what the program must
    // refuse.
    std::string folder = "long";
    while (folder.size() < 600)
        folder += "/" + std::string(99, 'a');
    EXPECT_EQ(Run(fmt::format(R"(mkdir -p {0} && "$skarvel" --data-dir {0})", folder)), EXIT_FAILURE);
    EXPECT_THAT(Output, HasSubstr("is too long for the saved game"));
    // Not even a log may be left behind, so the length has to be checked before the log is opened.
    EXPECT_TRUE(fs::is_empty(Folder.Path() / folder));

    // Another server needs no saved game here.
    EXPECT_EQ(Run(fmt::format(R"("$skarvel" --data-dir {} --server https://127.0.0.1:1)", folder)), EXIT_FAILURE);
    EXPECT_THAT(Output, HasSubstr("no display"));
}

TEST_F(Program, WarnsOfADataFolderThatOthersMayWrite)
{
    // The -m option sets the mode whatever the umask is, so the folder really is open to others.
    // The exit status does not matter here, as the start fails for want of a display anyway.
    Run(R"(mkdir -m 777 shared && touch shared/players.db && "$skarvel" --data-dir shared)");
    EXPECT_THAT(Output, HasSubstr("Other users may write to the data folder"));
    EXPECT_THAT(Engine::ReadFile(Folder.Path() / "shared/skarvel.log"), HasSubstr("Other users may write"));

    // Mode 755 lets others read the folder but not write to it, which calls for no warning.
    Run(R"(mkdir -m 755 private && touch private/players.db && "$skarvel" --data-dir private)");
    EXPECT_THAT(Output, Not(HasSubstr("Other users")));
}

TEST_F(Program, RefusesABadOptionBeforeItMakesItsDataFolder)
{
    for (const char* option :
         {"--data-dir ''", "--server http://127.0.0.1:1", "--server ''", "--ca-file ''", "--ca-file /dev/null"})
    {
        // A folder left by one option would be blamed on the next.
        fs::remove_all(Folder.Path() / "skarvel");
        EXPECT_EQ(Run(fmt::format(R"("$skarvel" {})", option)), EXIT_FAILURE) << option;
        EXPECT_FALSE(fs::exists(Folder.Path() / "skarvel")) << option;
    }

    // A scheme in capitals is https all the same: the start goes on, up to the missing display.
    EXPECT_EQ(Run(R"("$skarvel" --server HTTPS://127.0.0.1:1)"), EXIT_FAILURE);
    EXPECT_THAT(Output, HasSubstr("no display"));
}

TEST_F(Program, KeepsItsLogInAPrivateFolderUnderTheUsersData)
{
    // The folder exists beforehand with mode 755, so the program has to narrow it to its owner and
    // not merely create it that way.
    Run(R"(mkdir -m 755 skarvel && "$skarvel")");
    EXPECT_EQ(fs::status(Folder.Path() / "skarvel").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(Folder.Path() / "skarvel/skarvel.log").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}
}
}
