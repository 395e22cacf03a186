/*
 * Runs the life of a fighting unit: its set-up, its skills and its attacks. Each step updates the
 * buffs first, then the skills, then the attack timer. When the timer has passed the cooldown and
 * there are targets, `Attack` waits out the animation and `Fire` creates the bullets. `Init` has
 * to come before `InitSkills`, since the skills are read from the unit's row.
 */
#include "Game/Battle/Logic/Units/BattleUnit.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Data/DataManager.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
void BattleUnit::Init(BattleField& field, int id, BattleTeam team, int type, const Vector3& position)
{
    _team = team;
    _unitType = type;
    _unitConfig = &DataManager::Instance().GetUnitConfig(type);
    // The attributes need the row, and `AttrScale` in the next line needs the attributes, so this
    // order is fixed.
    InitAttrs();
    BattleEntity::Init(field, id, position, 0, Vector3(AttrScale()));

    _isHurt = false;
    // The 0 is not seen while `_isHurt` is false: `Health` then returns `Hp()`, so health bonuses
    // added before the first hit count in full.
    _health = 0;
    _attackTime = FIRST_ATTACK_TIME;
    _blackBoard = {};
}

void BattleUnit::Dispose()
{
    BattleBuffEntity::Dispose();
    _skillList.clear();
    _skills.clear();
    _enchantSkills.clear();
    _blackBoard = {};
    _health = 0;
}

void BattleUnit::InitSkills()
{
    for (const int skill : _unitConfig->skill())
        if (skill != 0)
            AttachSkill(skill);
}

void BattleUnit::AttachSkill(int group)
{
    const DataManager& data = DataManager::Instance();
    if (data.IsSkillAttr(group))
    {
        // An upgrade changes a skill that is already there, so a row has to list the skill before
        // its upgrades.
        BattleSkill* parent = GetSkill(data.GetSkillAttr(group).parent());
        if (!parent)
            throw Error("Unit {} has no skill for the upgrade {}", _unitType, group);
        parent->AttachAttr(group, true);
        return;
    }

    if (GetSkill(BattleSkill::GroupOf(group)))
        throw Error("Unit {} has the skill {} already", _unitType, group);
    BattleSkill& skill = *_skillList.emplace_back(BattleSkill::Create(*_field, *this, group));
    _skills[skill.Group()] = skill;
    if (skill.IsEnchantSkill())
        _enchantSkills.emplace_back(skill);
}

BattleSkill* BattleUnit::GetSkill(int group) const
{
    const auto found = _skills.find(group);
    return found == _skills.end() ? nullptr : found->second.Get();
}

std::vector<Ref<BattleSkill>> BattleUnit::GetEnchantSkills(bool isSplit) const
{
    return isSplit && !AttrSplitBulletEnchant() ? std::vector<Ref<BattleSkill>>() : _enchantSkills;
}

void BattleUnit::OnUpdate(float deltaTime)
{
    BattleBuffEntity::OnUpdate(deltaTime);
    // The buffs' update may have killed the unit.
    if (!IsAlive())
        return;
    UpdateSkills(deltaTime);
    UpdateAttack(deltaTime);
    SetBlackBoard(BlackBoard::DuckBoomHurtCount, 0);
}

void BattleUnit::Attack(const std::vector<int>& targetIds)
{
    // Captures the id, not `this`, as the unit may be gone when the wait ends; the shot is then
    // dropped.
    _field->Wait(GetAttackTime(), [field = _field, id = ID(), targetIds] {
        if (BattleUnit* unit = field->GetEntity<BattleUnit>(id))
            unit->Fire(targetIds);
    });
}

float BattleUnit::GetAttackTime() const
{
    return BattleUtils::Thousandths(_unitConfig->attackanitime());
}

void BattleUnit::UpdateSkills(float deltaTime)
{
    // An index stays valid if a cast attaches a skill and the vector grows; an iterator would not.
    for (size_t i = 0; i < _skillList.size(); ++i)
    {
        BattleSkill& skill = *_skillList[i];
        skill.Update(deltaTime);
        if (skill.IsActiveSkill() && skill.IsReady() && !skill.IsHold() && IsAutoSkill())
            skill.ProcessSkill();
    }
}

void BattleUnit::UpdateAttack(float deltaTime)
{
    const float cooldown = AttrAtkCd();
    if (cooldown < 0)
        return;
    _attackTime += deltaTime;
    if (_attackTime < cooldown)
        return;
    // Without targets the timer is not reset, so the unit attacks as soon as one appears.
    if (const auto targets = GetAttackTargets())
    {
        _attackTime = 0;
        Attack(*targets);
    }
}

void BattleUnit::Fire(const std::vector<int>& targetIds)
{
    std::optional<int> firstTarget;
    // Only the first place in the list gets a full bullet; the rest are split ones, even if the
    // first bullet could not be created.
    for (size_t i = 0; i < targetIds.size(); ++i)
        if (_field->CreateBullet(ID(), targetIds[i], BulletType(), GetBulletInfo(i > 0)) && !firstTarget)
            firstTarget = targetIds[i];
    if (firstTarget)
        OnFire(*firstTarget);
}

BulletAttr BattleUnit::GetBulletInfo(bool isSplit) const
{
    // With a split ratio of 300 and an attack of 101, a split bullet carries 30.3, rounded up to
    // 31.
    const float share = isSplit ? AttrSplitBulletDmgRatio() : 1;
    return {ID(), BattleUtils::Ceil(share * static_cast<float>(AttrAtk())), HurtFrom::Attack,
            GetEnchantSkills(isSplit)};
}
}
