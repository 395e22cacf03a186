/*
 * Photographs three staged battles whose pets, skills and monsters come from a table. Each battle
 * gets a launch and a data folder of its own, so no save carries over to the next, and the folder
 * must be set before the launch.
 */
#include "Game/Data/PlayerPrefsManager.h"
#include "Support/BattleStaging.h"
#include "Support/Screenshots.h"

namespace Testing
{
/// Both heroes, and nearly every monster, skill and pet.
TEST_F(Screenshots, BattleField)
{
    const struct
    {
        std::string Name;
        int Stage;
        std::vector<int> Pets, Skills, Monsters;
    } battles[] = {
        {"first", 1, {}, {201}, {101, 102, 101, 103, 102}},
        {"a",
         5,
         {10101, 10204, 10307, 10404},
         {202, 205, 206, 208},
         {101, 102, 103, 104, 201, 105, 106, 107, 202, 108}},
        {"b",
         5,
         {10507, 10604, 10707, 10811},
         {203, 204, 207, 212, 213},
         {109, 110, 203, 111, 112, 101, 204, 102, 103}},
    };
    for (const auto& battle : battles)
    {
        Host.DataFolder = Folder.Path() / battle.Name;
        std::filesystem::create_directory(Host.DataFolder);
        Launch([&] {
            PrepareVeteran(Formation(battle.Pets));
            Prepare(fmt::format("CurrentStage: {}", battle.Stage));
            Boot();
            PlayerPrefsManager::Instance().SaveBool("HERO_AUTO_SKILL", true);
            EnterBattle(battle.Stage);
            BattleField& field = Field();
            // Raises the enemy limit by 30, to make room for the monsters placed by hand.
            field.IncEnemyCount(30);
            Arm(field, battle.Skills);
            // Spreads the monsters evenly: five of them stand at 0, 0.2, 0.4, 0.6 and 0.8.
            for (float place = 0; const int type : battle.Monsters)
                Spawn(field, type, place++ / static_cast<float>(battle.Monsters.size()), 600);
            field.CreateDrop({-9, -20, 0});
            // Shots fall at about 1.85, 3.7, 5.55 and 7.4 seconds, named "BattleField-a1" to
            // "BattleField-a4" for battle "a".
            for (int shot = 1; shot <= 4; ++shot)
            {
                Wait(1.85f);
                Shoot(fmt::format("BattleField-{}{}", battle.Name, shot));
            }
        });
    }
}
}
