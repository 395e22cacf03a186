#pragma once

#include "Engine/Core/Application.h"
#include "Game/Battle/Logic/BattleField.h"

namespace Testing
{
using Engine::Vector3;

/// A battle without a picture, on the full path and with pooled entities like the real one's.
class PlainField final : public Game::BattleField
{
public:
    /// Brings up the managers that a battle needs. An application must be running.
    PlainField();
    ~PlainField() override { Dispose(); }

    using BattleField::CreateBuff;
    using BattleField::CreateBullet;
    using BattleField::CreateEnemy;

    /// The name of each effect shown, oldest first.
    std::vector<std::string> Effects;

    /// The type of every pet and enemy that has fought on it.
    std::set<int> UnitTypes;

private:
    void CreateEff(std::string_view name, const Vector3&, float, const Vector3&) override
    {
        Effects.emplace_back(name);
    }
    const std::vector<Vector3>& GetEnemyMovePositions() const override { return _corners; }

    Made<Game::BattleGround> CreateGround(int id) override;
    Made<Game::BattleHero> CreateHero(int id, int heroType) override;
    Made<Game::BattlePet> CreatePet(int id, int petType, int index) override;
    Made<Game::BattleEnemy> CreateEnemy(int id, int type, const Vector3& pos,
                                        const Game::LevelorderBean& wave) override;
    Made<Game::BattleDrop> CreateDrop(int id, const Vector3& position) override;
    Made<Game::BattleBullet> CreateBullet(int id, int type, const Game::BulletAttr& attr, const Vector3& position,
                                          int targetId, float rotation) override;
    Made<Game::BattleFollowBullet> CreateFollowBullet(int id, int type, const Game::BulletAttr& attr,
                                                      const Vector3& position, int targetId,
                                                      Game::Skill_208& skill) override;
    Made<Game::BattleSkillBullet> CreateSkillBullet(int id, int type, const Vector3& start, const Vector3& end,
                                                    float areaScale, float rotation) override;
    Made<Game::BattleLightningChain> CreateLightningChain(int id, Game::Skill_202& skill,
                                                          Game::BattleUnit& target) override;
    Made<Game::BattleRotateLightning> CreateRotateLightning(int id, Game::Skill_207& skill, float angle) override;
    Made<Game::BattleBuff> CreateBuff(int id, Game::Const effName, int fromId, Game::BattleBuffEntity& receiver,
                                      float lifeTime, Game::BuffArgs args) override;

    const std::vector<Vector3> _corners{{20, 22, 0}, {20, -22, 0}, {-20, -22, 0}, {-20, 22, 0}};
};

/// One frame in the game's order: the clock, the waits, then the battle.
Game::BattleState StepBattle(Engine::Application& app, Game::BattleField& field, float seconds);
}
