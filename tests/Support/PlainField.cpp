/*
 * Supplies BattleField with entities from pools. A factory takes a Pooled variant of a rules
 * class, initialises it with the field, its id and its arguments, and returns it as the plain
 * rules class. When the entity is disposed of, it goes back to the pool it came from, ready for a
 * later Create. StepBattle then drives such a field frame by frame, and relies on the AsyncManager
 * that the constructor brings up.
 */
#include "Support/PlainField.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/Pool/SimplePool.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Buffs/PeriodicBuffs.h"
#include "Game/Battle/Logic/Projectiles/BattleFollowBullet.h"
#include "Game/Battle/Logic/Projectiles/BattleLightningChain.h"
#include "Game/Battle/Logic/Projectiles/BattleRotateLightning.h"
#include "Game/Battle/Logic/Projectiles/BattleSkillBullet.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Sounds/SoundManager.h"

namespace Testing
{
using namespace Game;

namespace
{
// Adds nothing to the rules but the way back to the pool. As the pool is chosen by type, entities
// of different rules are never mixed.
template <class Rules>
class Pooled final : public Rules
{
    void OnDispose() override { SimplePool<Pooled>::Instance().Recycle(*this); }
};

// Rules is named by the caller, while the arguments are deduced and forwarded to its Init after
// the field.
template <class Rules, class... Arguments>
std::shared_ptr<Rules> Take(Arguments&&... arguments)
{
    // The entity may have served before, so Init has to reset whatever an earlier use left in it.
    std::shared_ptr<Rules> entity = SimplePool<Pooled<Rules>>::Instance().Create();
    entity->Init(std::forward<Arguments>(arguments)...);
    return entity;
}
}

// The BattleField base is constructed before this body runs, so its constructor cannot count on
// these managers.
PlainField::PlainField()
{
    SceneObject& host = SceneObject::Create("Main");
    AsyncManager::Init(host);
    SoundManager::Init(host);
}

std::shared_ptr<BattleGround> PlainField::CreateGround(int id)
{
    return Take<BattleGround>(*this, id, BattleTeam::Ground);
}

std::shared_ptr<BattleHero> PlainField::CreateHero(int id, int heroType)
{
    return Take<BattleHero>(*this, id, BattleTeam::Hero, heroType);
}

std::shared_ptr<BattlePet> PlainField::CreatePet(int id, int petType, int index)
{
    UnitTypes.insert(petType);
    const auto pet = SimplePool<Pooled<BattlePet>>::Instance().Create();
    // The qualified call runs BattleUnit's Init, whatever BattlePet has under that name, which is
    // why Take is not used. The index picks a place around the origin: 0 is (-8, -3), 1 is (8,
    // -3), 2 is (-8, 3) and 3 is (8, 3). From 4 on, the places of 2 and 3 repeat.
    pet->BattleUnit::Init(*this, id, BattleTeam::Hero, petType, {index % 2 ? 8 : -8, index / 2 ? 3 : -3, 0});
    return pet;
}

std::shared_ptr<BattleEnemy> PlainField::CreateEnemy(int id, int type, const Vector3& pos, const LevelorderBean& wave)
{
    UnitTypes.insert(type);
    return Take<BattleEnemy>(*this, id, BattleTeam::Enemy, type, pos, wave);
}

std::shared_ptr<BattleDrop> PlainField::CreateDrop(int id, const Vector3& position)
{
    return Take<BattleDrop>(*this, id, position);
}

std::shared_ptr<BattleBullet> PlainField::CreateBullet(int id, int type, const BulletAttr& attr,
                                                       const Vector3& position, int targetId, float rotation)
{
    return Take<BattleBullet>(*this, id, type, attr, position, targetId, rotation);
}

std::shared_ptr<BattleFollowBullet> PlainField::CreateFollowBullet(int id, int type, const BulletAttr& attr,
                                                                   const Vector3& position, int targetId,
                                                                   Skill_208& skill)
{
    return Take<BattleFollowBullet>(*this, id, type, attr, position, targetId, skill);
}

std::shared_ptr<BattleSkillBullet> PlainField::CreateSkillBullet(int id, int type, const Vector3& start,
                                                                 const Vector3& end, float areaScale, float rotation)
{
    return Take<BattleSkillBullet>(*this, id, type, start, end, areaScale, rotation);
}

std::shared_ptr<BattleLightningChain> PlainField::CreateLightningChain(int id, Skill_202& skill, BattleUnit& target)
{
    return Take<BattleLightningChain>(*this, id, skill, target);
}

std::shared_ptr<BattleRotateLightning> PlainField::CreateRotateLightning(int id, Skill_207& skill, float angle)
{
    // The height passed is that of the first corner, 22, the upper edge of the enemies' path.
    return Take<BattleRotateLightning>(*this, id, skill, _corners.front().y, angle);
}

std::shared_ptr<BattleBuff> PlainField::CreateBuff(int id, Const effName, int fromId, BattleBuffEntity& receiver,
                                                   float lifeTime, BuffArgs args)
{
    // The effect's name decides the class of the buff. WithBuffRules hands that class over as a
    // type_identity, from which the lambda deduces Rules. The arguments are moved out, so the
    // lambda can be run just once.
    return WithBuffRules(effName, [&]<class Rules>(std::type_identity<Rules>) {
        return Take<Rules>(*this, id, effName, fromId, receiver, lifeTime, std::move(args));
    });
}

BattleState StepBattle(Application& app, BattleField& field, float seconds)
{
    // The clock moves first, so that a wait which ends within this frame is seen by the Update
    // below, and its effects are in place when the battle runs.
    app.Step(seconds);
    AsyncManager::Instance().Update();
    return field.ExecFrame(seconds);
}
}
