/*
 * Puts new battle objects into the field: bullets, lightning, enemies, drops and buffs. The
 * functions that take a unit id look up the living unit first and stop if it is gone, so a failed
 * call uses up no id. An object is then built under a fresh NextId() and given to Register, while
 * rotating lightning, enemies and drops also go into lists of their own. Buffs take another path:
 * their receiver owns them and steps them, and the limit per kind is applied here before a new one
 * is made.
 */
#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Projectiles/BattleFollowBullet.h"
#include "Game/Battle/Logic/Projectiles/BattleLightningChain.h"
#include "Game/Battle/Logic/Projectiles/BattleRotateLightning.h"
#include "Game/Battle/Logic/Projectiles/BattleSkillBullet.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
namespace
{
/// The rotation that turns the x axis from one point towards another.
float Heading(const Vector3& from, const Vector3& to)
{
    // The sign of y decides the turning direction, so a target straight below gives minus a right
    // angle and one straight above gives plus a right angle.
    const Vector3 direction = Normalized(to - from);
    const float angle = AngleBetween(direction, {1, 0, 0});
    return direction.y < 0 ? -angle : angle;
}
}

bool BattleField::CreateBullet(int masterId, int targetId, int bulletType, const BulletAttr& bulletAttr)
{
    const auto* master = GetLiving<BattleHero>(masterId);
    const auto* target = GetLiving<BattleEnemy>(targetId);
    if (!master || !target)
        return false;
    const float rotation = Heading(master->Position(), target->Position());
    Register(CreateBullet(NextId(), bulletType, bulletAttr, master->GetWeaponPosition(), targetId, rotation));
    return true;
}

void BattleField::CreateFollowBullet(int masterId, int targetId, int bulletType, const BulletAttr& bulletAttr,
                                     Skill_208& skill)
{
    const auto* master = GetLiving<BattleHero>(masterId);
    if (!master || !GetLiving<BattleEnemy>(targetId))
        return;
    Register(CreateFollowBullet(NextId(), bulletType, bulletAttr, master->GetWeaponPosition(), targetId, skill));
    SoundManager::Instance().PlaySound("tracking_bullet");
}

bool BattleField::CreateSkillBullet(int masterId, const Vector3& targetPos, int bulletType, float areaScale,
                                    Action onTrigger)
{
    const auto* master = GetLiving<BattleHero>(masterId);
    if (!master)
        return false;
    // The aim is a fixed place, so unlike CreateBullet this needs a living master but no living
    // target.
    const float rotation = Heading(master->Position(), targetPos);
    auto bullet = CreateSkillBullet(NextId(), bulletType, master->GetWeaponPosition(), targetPos, areaScale, rotation);
    // The callback has to be set before the next line, which moves the pointer away.
    bullet->SetOnTrigger(std::move(onTrigger));
    Register(std::move(bullet));
    return true;
}

void BattleField::CreateLightningChain(Skill_202& skill, BattleUnit& target)
{
    Register(CreateLightningChain(NextId(), skill, target));
}

void BattleField::CreateRotateLightning(Skill_207& skill)
{
    const size_t count = _rotateLightnings.size();
    // The first orb keeps its current angle and the others are spread evenly from it, counting the
    // one about to be added. With two orbs and the first at 30, the step is 360 / 3 = 120, so the
    // second moves to 150 and the new one starts at 270. Angles may pass 360: a second orb joining
    // one at 360 starts at 540.
    const float first = count == 0 ? 360 : _rotateLightnings.front()->Angle();
    const auto angleOf = [&](size_t orb) {
        return first + static_cast<float>(orb) * 360 / static_cast<float>(count + 1);
    };

    for (size_t orb = 1; orb < count; ++orb)
        _rotateLightnings[orb]->ChangeAngle(angleOf(orb), true);
    Register(_rotateLightnings.emplace_back(CreateRotateLightning(NextId(), skill, angleOf(count))));
}

BattleEnemy& BattleField::CreateEnemy(int enemyType, const LevelorderBean& levelWaveBean, const Vector3& pos,
                                      int moveIndex)
{
    const auto enemy = CreateEnemy(NextId(), enemyType, pos, levelWaveBean);
    Register(enemy);
    // This list holds a bare pointer and does not keep the enemy alive, so an entry must be
    // removed before the enemy is destroyed.
    _enemies.push_back(enemy.get());
    enemy->SetMovePositions(GetEnemyMovePositions(), moveIndex);
    enemy->InitSkills();
    SaveManager::Instance().Role().SetTempIllustration(pb::Monster, enemyType);
    return *enemy;
}

void BattleField::CreateDrop(const Vector3& position)
{
    auto drop = CreateDrop(NextId(), position);
    Register(_drops.emplace_back(std::move(drop)));
}

std::shared_ptr<BattleBuff> BattleField::CreateBuff(Const effName, int fromId, BattleBuffEntity& receiver,
                                                    float lifeTime, BuffArgs args)
{
    const auto limit = BattleConfig::Buff::LIMIT_BUFF_COUNT.find(effName);
    // A kind without an entry in the table can stack freely. At a limit of 1 the held buff is
    // refreshed and returned, keeping its id and its original FromUnitId. At a limit of 3 with
    // three held, the oldest is ended so that the new one makes three again.
    if (limit != BattleConfig::Buff::LIMIT_BUFF_COUNT.end() && receiver.GetBuffCount(effName) >= limit->second)
    {
        BattleBuff& oldest = *receiver.GetBuffs(effName).front();
        if (limit->second == 1)
        {
            oldest.UnionTime(lifeTime);
            oldest.UnionArgs(args);
            return Hold(oldest);
        }
        // This takes the buff off its kind's list at once, but its OnDetach runs only when the
        // receiver sweeps out ended buffs.
        receiver.DetachBuff(oldest);
    }

    auto buff = CreateBuff(NextId(), effName, fromId, receiver, lifeTime, std::move(args));
    // A dead receiver refuses the buff, yet it is still returned, so getting a buff back does not
    // prove that it is attached.
    receiver.AttachBuff(buff);

    if (effName == Const::EFF_MOVE_SPEED_AREA || effName == Const::EFF_ATK_SPEED_AREA)
    {
        std::vector<BattleUnit*>& holders = _auraHolders[Slot(effName)];
        // Only a living unit is listed, and once however many such buffs it takes, so going
        // through the holders meets no unit twice.
        if (auto* unit = GetLiving<BattleUnit>(receiver.ID()); unit && std::ranges::count(holders, unit) == 0)
            holders.push_back(unit);
    }
    return buff;
}

void BattleField::CreateBurst(std::string_view name, const Vector3& position, float radius)
{
    // The effect is scaled by its diameter: a radius of 3 gives a scale of 6.
    CreateEff(name, position, BURST_SECONDS, Vector3(2 * radius));
}
}
