/*
 * Runs the cool-down, casting and upgrades of one skill, and gives subclasses helpers to act on
 * the field. ProcessSkill hands a ready skill to OnProcess and restarts the cool-down if that
 * reports success. AttachAttr counts upgrades in _attrMaps, which the argument, offer and text
 * queries read, and passes some of them on to the master's attributes at once.
 */
#include "Game/Battle/Logic/Skills/BattleSkill.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"

namespace Game
{
namespace
{
/// Upgrades that add their first argument to an attribute of the master, each time that they are attached.
const std::map<int, Const> ADD_HERO_ATTR_MAP{
    {20101, Const::ATTR_BULLET_COUNT},           {101111, Const::ATTR_BULLET_COUNT},
    {20102, Const::ATTR_SPLIT_BULLET_DMG_RATIO}, {101112, Const::ATTR_SPLIT_BULLET_DMG_RATIO},
    {20103, Const::ATTR_SPLIT_BULLET_ENCHANT},   {21201, Const::ATTR_ATK_SPEED_RATIO},
    {21202, Const::ATTR_PHYSICLE_ATK_RATIO},     {21301, Const::ATTR_CRIT_RATE},
    {21302, Const::ATTR_CRIT_DMG_RATE},
};

/// Upgrades that raise an attribute of the master to their first argument.
const std::map<int, Const> UNION_HERO_ATTR_MAP{{21203, Const::ATTR_KILL_TARGET_UNDER_HP_RATIO}};

int TypeOf(int id)
{
    // Group 208 becomes type 2080; an id that is not a group passes unchanged.
    return DataManager::Instance().IsSkillGroup(id) ? id * 10 : id;
}

int UpgradeOf(const SkillAttr& attr)
{
    return attr.AttrConfig->type();
}
}

int BattleSkill::GroupOf(int type)
{
    return DataManager::Instance().GetSkillGroup(TypeOf(type));
}

BattleSkill::BattleSkill(BattleField& field, BattleUnit& master, int skillType)
    : _field(field), _master(master), _skillConfig(DataManager::Instance().GetSkillConfig(TypeOf(skillType)))
{
    // A hero's skill is ready at once, while any other starts with a full cool-down.
    if (!DataManager::Instance().IsHeroSkill(Type()))
        ResetTime();
}

float BattleSkill::CdRatio() const
{
    // The time is in seconds and cd in milliseconds: 2 seconds left of 8000 gives 0.25. A cd of 0
    // leaves the skill ready, so it never becomes the divisor.
    return IsReady() ? 0 : _time * 1000 / static_cast<float>(_skillConfig.cd());
}

void BattleSkill::Update(float deltaTime)
{
    // A skill that is not active does not recover with time here; its cool-down shrinks only
    // through other calls of ReduceTime.
    if (IsActiveSkill())
        ReduceTime(deltaTime);
}

void BattleSkill::ProcessSkill(const SkillArgs& args)
{
    if (IsReady() && OnProcess(args))
        ResetTime();
}

void BattleSkill::AttachAttr(int type, bool isAdditional)
{
    const SkillattrBean& row = DataManager::Instance().GetSkillAttr(type);
    if (isAdditional)
        ++_level;
    // The first attachment of an upgrade creates its entry; later ones only raise the count.
    const auto attached = std::ranges::find(_attrMaps, type, UpgradeOf);
    (attached == _attrMaps.end() ? _attrMaps.emplace_back(&row) : *attached).AddCount(isAdditional);

    const int value = row.arg().empty() ? 0 : row.arg(0);
    if (const auto added = ADD_HERO_ATTR_MAP.find(type); added != ADD_HERO_ATTR_MAP.end())
        _master.AddAttr(added->second, value);
    if (const auto raised = UNION_HERO_ATTR_MAP.find(type); raised != UNION_HERO_ATTR_MAP.end())
        _master.UnionAttr(raised->second, value);
}

int BattleSkill::GetAttrGrg(int type, int index) const
{
    const SkillAttr* attr = FindAttr(type);
    return attr ? attr->GetArg(index) : 0;
}

int BattleSkill::GetAttrAttachedCount(int attr) const
{
    const SkillAttr* attached = FindAttr(attr);
    return attached ? attached->AdditionalCount : 0;
}

std::vector<int> BattleSkill::GetAttachableAttr() const
{
    std::vector<int> types = DataManager::Instance().GetSkillAttrs(Group());
    std::erase_if(types, [this](int type) {
        const SkillAttr* attached = FindAttr(type);
        // An upgrade not yet attached has no count of its own, so the table's limit decides
        // whether it can be taken at all.
        return attached ? !attached->Attachable() : DataManager::Instance().GetSkillAttr(type).maxcount() <= 0;
    });
    return types;
}

std::string BattleSkill::GetDesc() const
{
    std::string desc = DataManager::Instance().GetSkillDesc(Group());
    for (const SkillAttr& attr : _attrMaps)
        if (attr.AdditionalCount > 0)
            desc += "\n" + attr.GetDesc();
    return desc;
}

std::shared_ptr<BattleBuff> BattleSkill::GiveBuff(Const effName, BattleBuffEntity& receiver, float lifeTime,
                                                  BuffArgs args) const
{
    return _field.CreateBuff(effName, _master.ID(), receiver, lifeTime, std::move(args));
}

void BattleSkill::HurtArea(const Vector3& center, float radius, HurtType type, float atkRatio) const
{
    _field.ForEachEnemyWithin(center, radius,
                              [&](BattleEnemy& enemy) { enemy.Hurt(_master, type, HurtFrom::Skill, atkRatio); });
}

std::optional<Vector3> BattleSkill::GetBulletSkillTargetPos(const SkillArgs& args) const
{
    if (args.Point)
        return args.Point;
    // Only a hero has a main target to fall back on; any other master without a point yields
    // nullopt.
    const auto* hero = dynamic_cast<const BattleHero*>(&_master);
    const BattleEntity* target = hero ? _field.GetEntity(hero->GetAttackTarget()) : nullptr;
    return target ? std::optional(target->Position()) : std::nullopt;
}

void BattleSkill::LayArea(Const effName, const Vector3& position, float lifeTime, BuffArgs args) const
{
    const auto area = GiveBuff(effName, _field.GetGround(), lifeTime, std::move(args));
    area->SetPosition(position);
    // The scale is a width, so a radius of 1.5 gives 3.
    area->SetScale(Vector3(2 * area->GetArg(BuffArg::RADIUS)));
}

Action BattleSkill::WhileAlive(Action action)
{
    // The Ref is tested when the callback runs, not when it is made, since the skill may end while
    // the field still holds the callback.
    return [self = Ref(*this), action = std::move(action)] {
        if (self)
            action();
    };
}

void BattleSkill::After(float seconds, Action action)
{
    _field.Wait(seconds, WhileAlive(std::move(action)));
}

const SkillAttr* BattleSkill::FindAttr(int type) const
{
    const auto found = std::ranges::find(_attrMaps, type, UpgradeOf);
    // Points into the vector, so it holds only until AttachAttr next adds an entry.
    return found == _attrMaps.end() ? nullptr : &*found;
}
}
