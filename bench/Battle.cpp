/*
 * Stages a crowded battle in the full game and measures it twice. The first pass takes the
 * processor time of stepping and recording a frame; the second takes the wall time of a frame with
 * its drawing, set against a plain GL draw of the same list. Both passes go through one draw list,
 * so a frame must be recorded before the plain rival can draw it. The battle must still be crowded
 * at the end, or the run fails.
 */
#include "Figures.h"
#include "PlainGl.h"

#include "Engine/Render/Offscreen.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Support/BattleStaging.h"
#include "Support/Journey.h"

namespace
{
using namespace Testing;

constexpr int ENEMIES = 100;
constexpr int ENEMY_KINDS = 12;
constexpr int LASTING_HP = 1'000'000;
constexpr int TIMED_FRAMES = 1200;
constexpr int ATLAS_PIXELS = 2048;

/// The real game, with a hundred enemies that outlast the run, four pets and four skills that cast themselves.
class BusyBattle final : public Journey
{
public:
    void TestBody() override
    {
        Host.ScreenSize = {540, 960};
        PrepareVeteran(Formation({10111, 10211, 10511, 10811}));
        Boot();
        PlayerPrefsManager::Instance().SaveBool("HERO_AUTO_SKILL", true);
        EnterBattle(5);
        BattleField& field = Field();
        field.IncEnemyCount(10 * ENEMIES);
        Arm(field, {202, 205, 206, 208});
        // The kinds cycle through 101 to 112, and the fraction runs from 0 to 0.99. Each enemy
        // then takes a hit of 250,000, a quarter of LASTING_HP.
        for (int i = 0; i < ENEMIES; ++i)
            Spawn(field, 101 + i % ENEMY_KINDS, static_cast<float>(i) / ENEMIES, LASTING_HP)
                .Hurt(field.GetHero(), HurtType::Physics, HurtFrom::Real, LASTING_HP / 4);
        Wait(10);

        MeasureRecording();
        MeasureDrawing();
        // The bound is 90 enemies. The figures are printed by now, so a battle that thinned out
        // shows as a failed benchmark and not as missing figures.
        if (field.GetState() != BattleState::Running || std::ssize(field.GetEnemies()) < ENEMIES * 9 / 10)
            throw Error("The battle did not stay busy: {} enemies are left", field.GetEnemies().size());
    }

private:
    void Record()
    {
        App->Step(FRAME);
        Application::Draw(_list);
    }

    void MeasureRecording()
    {
        std::vector<double> times;
        for (int frame = 0; frame < TIMED_FRAMES; ++frame)
        {
            const double start = Bench::ThreadMilliseconds();
            Record();
            times.push_back(Bench::ThreadMilliseconds() - start);
        }
        // With 1200 samples, the 0.99 percentile is the sorted sample at index 1187, so twelve
        // frames rank above it.
        Bench::Report("battle_cpu_ms_p50", Bench::Percentile(times, 0.5));
        Bench::Report("battle_cpu_ms_p99", Bench::Percentile(times, 0.99));
    }

    void MeasureDrawing()
    {
        Offscreen& offscreen = Offscreen::Instance();
        Bitmap atlas{glm::ivec2(ATLAS_PIXELS)};
        // All pixels are alike, so it makes no difference which part of the atlas a quad's
        // coordinates point at.
        atlas.Rgba.assign(size_t{4} * ATLAS_PIXELS * ATLAS_PIXELS, 128);
        Bench::PlainGl plain(atlas);

        int drawCalls = 0;
        const auto frame = [&] {
            Record();
            drawCalls = std::max(drawCalls, offscreen.Draw(_list, Host.ScreenSize));
        };
        // In each round the frame goes first, so the plain draw gets the list that was recorded
        // just before it.
        const std::vector<double> times = Bench::Race(300, {frame, [&] { plain.Draw(_list); }});
        Bench::Report("battle_frame_ms", times[0]);
        Bench::Report("battle_frame_ratio", times[0] / times[1]);
        Bench::Report("battle_draw_calls", drawCalls);
    }

    DrawList _list{Vector2(540, 960)};
};
}

BENCH(BattleFrame)
{
    BusyBattle().TestBody();
}
