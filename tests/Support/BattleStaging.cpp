/*
 * Prepares battles for tests. Formation writes text for a player's record before any battle, while
 * Spawn and Arm act directly on a field that already has its hero and level data.
 */
#include "Support/BattleStaging.h"

#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"

namespace Testing
{
using namespace Game;

std::string Formation(const std::vector<int>& petTypes)
{
    std::string role;
    for (int id = 1; const int type : petTypes)
    {
        // Each pet is written twice, as owned and as placed, under one id that is also its
        // position: types 7 and 9 get 1 and 2.
        const std::string pet = fmt::format("{{ Id: {} Type: {} Level: 1 }}", id, type);
        role += fmt::format("Pets {} CurrentPets {{ Pos: {} PetElem {} }} ", pet, id++, pet);
    }
    return role;
}

BattleEnemy& Spawn(BattleField& field, int type, float lap, int extraHp)
{
    constexpr float X = BattleConfig::Enemy::MOVE_OFFSET_X;
    constexpr float Y = BattleConfig::Enemy::MOVE_OFFSET_Y;
    constexpr Vector3 CORNERS[] = {{-X, Y, 0}, {X, Y, 0}, {X, -Y, 0}, {-X, -Y, 0}, {-X, Y, 0}};

    // A lap of 0.3 gives 1.2: side 1, a fifth of the way from {X, Y} to {X, -Y}. The lap must be
    // at least 0 and below 1, since 1 would need a sixth corner.
    const int side = static_cast<int>(lap * 4);
    const Vector3 place = Lerp(CORNERS[side], CORNERS[side + 1], lap * 4 - static_cast<float>(side));
    BattleEnemy& enemy = field.CreateEnemy(type, *DataManager::Instance().GetLevelWaveConfig(1).front(), place, side);
    enemy.AddAttr(Const::ATTR_HP, extraHp);
    return enemy;
}

void Arm(const BattleField& field, const std::vector<int>& groups)
{
    BattleHero& hero = field.GetHero();
    for (const int group : groups)
    {
        hero.AttachSkill(group);
        for (const int upgrade : hero.GetSkill(group)->GetAttachableAttr())
            hero.AttachSkill(upgrade);
    }
}
}
