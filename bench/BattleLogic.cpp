/*
 * Measures how the cost of a battle step grows with the number of monsters. Each measurement
 * starts a fresh battle, learns every skill on offer, and keeps the crowd at a fixed size while it
 * steps through 1200 frames. Only the skills and the step are timed; spawning and killing happen
 * between the timed parts. Crowds of 50 and 200 take turns, and the medians give one cost and one
 * ratio.
 */
#include "Arena.h"
#include "Figures.h"

#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/level.pb.h"
#include "Support/BattleBot.h"

#include "Engine/Core/Random.h"

using namespace Game;

namespace
{
constexpr float FRAME = 1.0f / 60;
constexpr int FRAMES = 1200;

/// The mean milliseconds of a step among `count` monsters of every kind, against four pets and every skill.
double StepMilliseconds(Application& app, Testing::PlainField& field, int count)
{
    LevelorderBean sturdy;
    sturdy.add_modifier(Const::ATTR_HP);
    sturdy.add_modifierarg(1'000'000'000);

    field.Dispose();
    field.Start(1);
    field.IncEnemyCount(10'000);
    // Takes the first choice again and again, and ends only when AllChoices comes back empty.
    for (std::vector<int> choices; !(choices = Testing::AllChoices(field.GetHero())).empty();)
        field.LearnSkill(choices.front());

    double total = 0;
    int spawned = 0;
    for (int frame = 0; frame < FRAMES; ++frame)
    {
        // Ducks kill and summoners add; the number is put right outside the clock.
        while (std::ssize(field.GetEnemies()) > count)
            field.GetEnemies().back()->Kill();
        while (std::ssize(field.GetEnemies()) < count)
        {
            // Four spawns in a row share a kind and take the top, right, bottom and left edges in
            // turn. Spawns 0 to 3 are kind 101, 4 to 7 are kind 102, and spawn 48 starts again at
            // 101.
            const int side = spawned % 4;
            const float along = Random::Range(-1.0f, 1.0f);
            const Vector3 places[] = {
                {20 * along, 22, 0}, {20, 22 * along, 0}, {20 * along, -22, 0}, {-20, 22 * along, 0}};
            field.CreateEnemy(101 + spawned++ / 4 % 12, sturdy, places[side], side);
        }

        // Every active skill is processed in every frame, on top of what the step itself does.
        total += Bench::Milliseconds([&] {
            for (const auto& skill : field.GetHero().GetSkillList())
                if (skill->IsActiveSkill())
                    skill->ProcessSkill();
            Testing::StepBattle(app, field, FRAME);
        });
    }
    field.Dispose();
    return total / FRAMES;
}
}

BENCH(BattleLogic)
{
    Bench::Arena arena;

    pb::Role role;
    for (const int type : {10211, 10311, 10511, 10711})
        role.add_currentpets()->mutable_petelem()->set_type(type);
    SaveManager::Instance().Role().Sync(role);

    std::vector<double> few, many;
    for (int round = 0; round < 7; ++round)
    {
        few.push_back(StepMilliseconds(arena.App, arena.Field, 50));
        many.push_back(StepMilliseconds(arena.App, arena.Field, 200));
    }
    Bench::Report("battle_logic_ms_200", Bench::Percentile(many, 0.5));
    // The crowd is four times as large, so a ratio of 4 means that the cost grows in proportion to
    // it.
    Bench::Report("battle_logic_growth", Bench::Percentile(many, 0.5) / Bench::Percentile(few, 0.5));
}
