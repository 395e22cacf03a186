#pragma once

#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Support/EngineTest.h"
#include "Support/PlainField.h"
#include "Support/Tables.h"

namespace Testing
{
/// A battle on small tables. The hero has 100 attack of every element, and does not shoot until it is given a
/// cool-down. No wave comes unless a test loads one: the single enemy of the second wave keeps the battle open.
class BattleTest : public EngineTest
{
protected:
    static constexpr int DUMMY = 101;   ///< 1000 health, and stands still.
    static constexpr int WALKER = 102;  ///< 1000 health, 10 units a second.
    static constexpr int BOSS = 201;

    void SetUp() override;
    void TearDown() override;

    /// `record` is the player's, in text form.
    void Start(const std::string& record = "CurrentStage: 1", int level = 1);
    Game::BattleState Run(float seconds, float frame = 0.05f);

    /// The test holds the enemy, so it can still be read after its death.
    Game::BattleEnemy& Spawn(Vector3 position = {10, 0, 0}, int type = DUMMY);
    Game::BattleHero& Hero() { return Field->GetHero(); }

    std::shared_ptr<Game::BattleBuff> Give(Game::BattleBuffEntity& receiver, Game::Const kind, Game::BuffArgs args = {},
                                           float life = Game::PERMANENT);

    /// Gives a unit a skill with a cool-down of 8 s, whose upgrades are bound once each with these arguments.
    Game::BattleSkill& Teach(Game::BattleUnit& unit, int group, const std::map<int, std::string>& upgrades,
                             const std::string& kind = "isActive: 1 cd: 8000");

    static int Lost(const Game::BattleUnit& unit) { return unit.Hp() - unit.Health(); }

    std::optional<PlainField> Field;

private:
    std::vector<std::shared_ptr<Game::BattleEnemy>> _spawned;
};
}
