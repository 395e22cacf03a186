#include "Figures.h"

#include "Engine/Core/Files.h"
#include "Support/Journey.h"

#include <csignal>

namespace
{
using namespace Testing;

constexpr int LAUNCHES = 3;

/// The real program in a window, at its own pace.
class Launches final : public Journey
{
public:
    void TestBody() override
    {
        std::vector<double> first, later;
        for (int i = 0; i < LAUNCHES; ++i)
            first.push_back(SecondsUntil("BattleUI", TemporaryFolder().Path()));

        PrepareVeteran();
        std::ignore = SecondsUntil("LevelSelectedUI", Host.DataFolder);  // Copies the archives.
        for (int i = 0; i < LAUNCHES; ++i)
            later.push_back(SecondsUntil("LevelSelectedUI", Host.DataFolder));

        Bench::Report("first_start_seconds", Bench::Percentile(first, 0.5));
        Bench::Report("start_seconds", Bench::Percentile(later, 0.5));
    }

private:
    /// From the launch to the end of the first frame that draws the screen. The log names the screen before that frame
    /// is drawn, so the clock runs on until the program, asked to end, has finished it.
    static double SecondsUntil(std::string_view screen, const std::filesystem::path& dataFolder)
    {
        // The shell tells its id once the display is up, and then becomes the program.
        const std::string command =
            fmt::format("env -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' "
                        R"(timeout 60 sh -c 'echo $$; exec "$0" --verbose --data-dir "$1" 2>&1' '{}' '{}')",
                        (ProgramFolder() / "skarvel").string(), dataFolder.string());
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        pid_t program = 0;
        if (!output || std::fscanf(output.get(), "%d", &program) != 1)
            throw Error("Cannot launch the program");

        const auto readUntil = [&](const std::string& ending) {
            for (char line[4096]; std::fgets(line, sizeof line, output.get());)
                if (std::string_view(line).ends_with(ending + '\n'))
                    return;
            throw Error("The program never logged \"{}\"", ending);
        };
        const double milliseconds = Bench::Milliseconds([&] {
            readUntil(fmt::format("Showing Game::{}", screen));
            kill(program, SIGTERM);
            readUntil("Skarvel ends");
        });
        return milliseconds / 1000;
    }
};
}

BENCH(Start)
{
    Launches().TestBody();
}
