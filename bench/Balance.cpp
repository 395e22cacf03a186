#include "Arena.h"
#include "Career.h"
#include "Figures.h"

#include "Engine/Core/Random.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Support/BattleBot.h"

using namespace Game;

namespace
{
constexpr int TRIALS = 50;
constexpr int CAREERS = 15;
constexpr int MAX_BATTLES = 200;
constexpr int EARLY_STAGES = 3;

struct Outcome
{
    bool Won = false;
    double Seconds = 0;
    double PeakCrowd = 0;  ///< The most monsters at once, in percent of the stage's limit.
    double FarSide = 0;    ///< The percentage of monsters that lived to pass the second corner.
};

/// How the player picks a drop's card.
enum class Choosing
{
    None,      ///< The drops stay where they fall.
    Sensibly,  ///< The card that helps most.
    AtRandom,  ///< Any card, as one who has not yet learnt the skills does.
};

Testing::SkillChooser ChooserFor(Choosing choosing, int stage)
{
    switch (choosing)
    {
    case Choosing::None: return nullptr;
    case Choosing::Sensibly: return Testing::SensibleChooser(stage);
    case Choosing::AtRandom: return Testing::RandomChooser(stage);
    }
    return nullptr;
}

Outcome Fight(Bench::Arena& arena, const pb::Role& role, int stage, Choosing choosing = Choosing::Sensibly,
              const Testing::Pace& pace = {})
{
    Role().Sync(role);
    size_t peak = 0;
    std::set<int> seen, far;
    const auto watch = [&] {
        peak = std::max(peak, arena.Field.GetEnemies().size());
        for (const BattleEnemy* enemy : arena.Field.GetEnemies())
        {
            seen.insert(enemy->ID());
            if (enemy->GetMoveTargetIndex() >= 2)
                far.insert(enemy->ID());
        }
    };
    const BattleState state = Testing::Fight(arena.App, arena.Field, stage, ChooserFor(choosing, stage), watch, pace);
    return {state == BattleState::Victory, arena.Field.GetTime(),
            100.0 * peak / DataManager::Instance().GetLevelConfig(stage)->monstermax(),
            100.0 * far.size() / seen.size()};
}

double WinPercent(Bench::Arena& arena, const pb::Role& role, int stage, Choosing choosing = Choosing::Sensibly,
                  const Testing::Pace& pace = {})
{
    int wins = 0;
    for (int trial = 0; trial < TRIALS; ++trial)
        wins += Fight(arena, role, stage, choosing, pace).Won;
    return 100.0 * wins / TRIALS;
}

/// One who has done only what the guides ask: from stage 2 on, stage 1's pet comes along.
pb::Role Newcomer(const LocalServer::Tables& tables, int stage)
{
    pb::Role role;
    role.set_currentstage(stage);
    if (stage > 1)
        role.add_currentpets()->mutable_petelem()->set_type(tables.FirstClears.front().rewardspettype(0));
    return role;
}

void ReportNewcomers(Bench::Arena& arena, const LocalServer::Tables& tables)
{
    for (int stage = 1; stage <= EARLY_STAGES; ++stage)
    {
        const pb::Role role = Newcomer(tables, stage);
        Bench::Report(fmt::format("stage_{}_win_percent", stage), WinPercent(arena, role, stage));
        Bench::Report(fmt::format("stage_{}_win_percent_without_drops", stage),
                      WinPercent(arena, role, stage, Choosing::None));
    }
    // The first battle must also be won by a newcomer who is slow to tap the drops and seldom casts, and by one who
    // taps only where the guides point: the first drop, any of its cards, and one cast.
    Bench::Report("stage_1_win_percent_slow_player",
                  WinPercent(arena, Newcomer(tables, 1), 1, Choosing::Sensibly, Testing::SLOW_PLAYER));
    Bench::Report("stage_1_win_percent_guided_only",
                  WinPercent(arena, Newcomer(tables, 1), 1, Choosing::AtRandom, Testing::GUIDED_ONLY));
    for (const int stage : {5, 8, static_cast<int>(tables.Levels.size())})
        Bench::Report(fmt::format("stage_{}_win_percent_new_record", stage), WinPercent(arena, {}, stage));
}

/// Each player fights the stage that is next until the last is won.
void ReportCareers(Bench::Arena& arena, const LocalServer::Tables& tables)
{
    std::vector<double> battles, days, seconds, crowds, farSides;
    int finished = 0;
    for (int seed = 0; seed < CAREERS; ++seed)
    {
        Bench::Career career(tables, seed);
        const auto isThrough = [&] { return career.Role().currentstage() > std::ssize(tables.Levels); };
        int day = 0;
        while (!isThrough() && career.Battles() < MAX_BATTLES)
        {
            day = career.Role().loginday();
            const Outcome outcome = Fight(arena, career.Role(), career.Role().currentstage());
            career.EndBattle(outcome.Won, arena.Field.GetRealReward(outcome.Won));
            if (!outcome.Won)
                continue;
            seconds.push_back(outcome.Seconds);
            crowds.push_back(outcome.PeakCrowd);
            farSides.push_back(outcome.FarSide);
        }
        finished += isThrough();
        battles.push_back(career.Battles());
        days.push_back(day);
    }

    Bench::Report("free_players_finishing_percent", 100.0 * finished / CAREERS);
    Bench::Report("free_player_battles", Bench::Percentile(battles, 0.5));
    Bench::Report("free_player_battles_max", Bench::Percentile(battles, 1));
    Bench::Report("free_player_days", Bench::Percentile(days, 0.5));
    Bench::Report("victory_seconds_min", Bench::Percentile(seconds, 0));
    Bench::Report("victory_seconds_max", Bench::Percentile(seconds, 1));
    Bench::Report("victory_peak_crowd_percent", Bench::Percentile(crowds, 0.5));
    Bench::Report("victory_far_side_percent", Bench::Percentile(farSides, 0.5));
}
}

BENCH(Balance)
{
    Bench::Arena arena;
    const LocalServer::Tables tables(LocalServer::TablesOfPackage(ProgramFolder() / "package"));
    // Each part starts from the same seed, so that a figure added to one leaves the other's alone.
    Random::Seed(1);
    ReportNewcomers(arena, tables);
    Random::Seed(1);
    ReportCareers(arena, tables);
}
