#include "Figures.h"
#include "Tour.h"

#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/LevelSelectedUI.h"

#include <fstream>

namespace
{
using namespace Testing;

constexpr int SETTLED_BATTLE = 10;
constexpr int LAST_BATTLE = 50;
constexpr int OPEN_STAGES = 5;
constexpr int FRAMES_BETWEEN_PICTURES = 400;

/// A line of the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view label)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == label && status >> kilobytes)
            return kilobytes / 1024;
    throw Error("The kernel tells no {}", label);
}

/// The tour, drawn, and then fifty battles played by taps, with a visit home after each. The local server and the
/// graphics driver are in the process, as they are in the program.
class LongSitting final : public Bench::Tour
{
public:
    void TestBody() override
    {
        BootHoarder();
        VisitEverything();

        double settled = 0;
        for (int battle = 1; battle <= LAST_BATTLE; ++battle)
        {
            EnterBattle(1 + battle % OPEN_STAGES);
            PlayBattle();
            FSMManager::Instance().ChangeTo<StateHome>({"Level"});
            WaitFor<LevelSelectedUI>();
            Draw();
            if (battle == SETTLED_BATTLE)
                settled = Megabytes("VmRSS:");
        }
        Bench::Report("peak_rss_mb", Megabytes("VmHWM:"));
        Bench::Report("rss_growth_percent", (Megabytes("VmRSS:") / settled - 1) * 100);
    }

private:
    void AfterFrame() override
    {
        if (++_frames % FRAMES_BETWEEN_PICTURES == 0)
            Draw();
    }

    void OnVisited(std::string_view /*stop*/) override { Draw(); }

    int _frames = 0;
};
}

BENCH(Memory)
{
    LongSitting().TestBody();
}
