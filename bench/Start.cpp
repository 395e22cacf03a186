#include "Figures.h"

#include "Engine/Core/Files.h"
#include "Support/Journey.h"

#include <csignal>

namespace
{
using namespace Testing;

constexpr int LAUNCHES = 3;

/// What a program says on its way.
struct Milestones
{
    std::string Shown;
    std::string Ended;
};

/// The real program in a window, at its own pace.
class Launches final : public Journey
{
public:
    void TestBody() override
    {
        std::vector<double> first, later, floor;
        for (int i = 0; i < LAUNCHES; ++i)
            first.push_back(SecondsUntil("BattleUI", TemporaryFolder().Path()));

        PrepareVeteran();
        std::ignore = SecondsUntil("LevelSelectedUI", Host.DataFolder);  // Copies the archives.
        for (int i = 0; i < LAUNCHES; ++i)
        {
            later.push_back(SecondsUntil("LevelSelectedUI", Host.DataFolder));
            floor.push_back(Seconds(Launch("StartFloor"), {"A frame is drawn", "The floor ends"}));
        }

        const double start = Bench::Percentile(later, 0.5);
        const double least = Bench::Percentile(floor, 0.5);
        Bench::Report("first_start_seconds", Bench::Percentile(first, 0.5));
        Bench::Report("start_seconds", start);
        Bench::Report("start_floor_seconds", least);
        Bench::Report("start_ratio", start / least);
    }

private:
    static double SecondsUntil(std::string_view screen, const std::filesystem::path& dataFolder)
    {
        return Seconds(Launch("skarvel", {"--verbose", "--data-dir", dataFolder.string()}),
                       {fmt::format("Showing Game::{}", screen), "Skarvel ends"});
    }

    /// A program of this build in a display of its own, with its output and errors on one stream.
    static std::string Launch(std::string_view program, const std::vector<std::string>& arguments = {})
    {
        // The shell tells its id once the display is up, and then becomes the program.
        std::string command =
            fmt::format("env -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' "
                        R"(timeout 60 sh -c 'echo $$; exec "$0" "$@" 2>&1' '{}')",
                        (ProgramFolder() / program).string());
        for (const std::string& argument : arguments)
            command += fmt::format(" '{}'", argument);
        return command;
    }

    /// From the launch to the end of the first frame that the program says it shows. It says so before that frame is
    /// drawn, so the clock runs on until the program, asked to end, has finished it.
    static double Seconds(const std::string& command, const Milestones& milestones)
    {
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        pid_t program = 0;
        if (!output || std::fscanf(output.get(), "%d", &program) != 1)
            throw Error("Cannot launch {}", command);

        const auto readUntil = [&](const std::string& ending) {
            for (char line[4096]; std::fgets(line, sizeof line, output.get());)
                if (std::string_view(line).ends_with(ending + '\n'))
                    return;
            throw Error("The program never said \"{}\"", ending);
        };
        const double milliseconds = Bench::Milliseconds([&] {
            readUntil(milestones.Shown);
            kill(program, SIGTERM);
            readUntil(milestones.Ended);
        });
        return milliseconds / 1000;
    }
};
}

BENCH(Start)
{
    Launches().TestBody();
}
