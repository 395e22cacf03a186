#pragma once

#include "Game/Battle/BattleUtils.h"
#include "Game/Battle/Logic/BattleTypes.h"
#include "Game/Battle/Logic/Skills/SkillAttr.h"

#include <map>
#include <optional>

namespace Game
{
class BattleBuffEntity;

/// What a cast is aimed at. With neither, the skill finds its own target.
struct SkillArgs
{
    std::optional<Vector3> Point;  ///< Where the player let go of a drag.
    BattleUnit* Hit = nullptr;     ///< What the bullet of an enchant skill has hit.
};

using SkillsByGroup = std::map<int, Ref<BattleSkill>>;

/// One skill of one unit, with its upgrades. It ends when its unit is disposed.
///
/// An id below 1000 is a hero's skill group, whose type is ten times that. Any other id is a type.
class BattleSkill : public Referable
{
public:
    /// Of the group's own class if it has one, with the upgrades of its row bound.
    [[nodiscard]] static std::unique_ptr<BattleSkill> Create(BattleField& field, BattleUnit& master, int type);
    [[nodiscard]] static int GroupOf(int type);

    BattleSkill(BattleField& field, BattleUnit& master, int skillType);
    virtual ~BattleSkill() = default;

    [[nodiscard]] BattleUnit& Master() const { return _master; }
    [[nodiscard]] int Type() const { return _skillConfig.type(); }
    [[nodiscard]] int Group() const { return GroupOf(Type()); }
    [[nodiscard]] bool IsActiveSkill() const { return _skillConfig.isactive() == 1; }
    [[nodiscard]] bool IsEnchantSkill() const { return _skillConfig.isenchant() == 1; }

    /// 1, and one more for every upgrade chosen.
    [[nodiscard]] int Level() const { return _level; }

    /// While the player holds its button, it is not cast automatically.
    [[nodiscard]] bool IsHold() const { return _isHold; }
    void SetHold(bool isHold) { _isHold = isHold; }

    [[nodiscard]] bool IsReady() const { return _time <= 0; }
    [[nodiscard]] float CdRatio() const;  ///< 1 just after a cast, 0 when ready.
    void ResetTime() { _time = BattleUtils::Thousandths(_skillConfig.cd()); }
    void ReduceTime(float time) { _time = std::max(_time - time, 0.0f); }
    void Update(float deltaTime);

    /// Casts, if ready. A cast that finds nothing to act on leaves the skill ready.
    void ProcessSkill(const SkillArgs& args = {});

    /// The radius to show while the player aims.
    [[nodiscard]] virtual float GetRadius() const { return 0; }

    /// `isAdditional` tells a chosen upgrade from one that is bound at creation.
    virtual void AttachAttr(int type, bool isAdditional);

    /// An upgrade's argument, counted from 1, times how often it is attached: 0 while it is not.
    [[nodiscard]] int GetAttrGrg(int type, int index = 1) const;

    /// How often the upgrade has been chosen.
    [[nodiscard]] int GetAttrAttachedCount(int attr) const;

    /// The upgrades that may still be chosen, in table order.
    [[nodiscard]] std::vector<int> GetAttachableAttr() const;

    /// The skill's text, then a line for each chosen upgrade.
    [[nodiscard]] std::string GetDesc() const;

    // For skills, and for what they launch. The master is the source.

    std::shared_ptr<BattleBuff> GiveBuff(Const effName, BattleBuffEntity& receiver, float lifeTime,
                                         BuffArgs args = {}) const;
    void HurtArea(const Vector3& center, float radius, HurtType type, float atkRatio) const;

protected:
    virtual void OnBindFinish() {}

    /// False when there was nothing to act on.
    virtual bool OnProcess(const SkillArgs& /*args*/) { return true; }

    [[nodiscard]] bool HasAttr(int type) const { return FindAttr(type) != nullptr; }

    /// `GetAttrGrg` as a fraction where it is per mille, or as seconds where it is milliseconds.
    [[nodiscard]] float Thousandths(int type, int index = 1) const
    {
        return BattleUtils::Thousandths(GetAttrGrg(type, index));
    }

    /// The aimed point, or else where the master's main target stands.
    [[nodiscard]] std::optional<Vector3> GetBulletSkillTargetPos(const SkillArgs& args) const;

    /// Lays a buff on the ground, as wide as the radius that is its first number.
    void LayArea(Const effName, const Vector3& position, float lifeTime, BuffArgs args) const;

    /// Gives a callback that runs `action` only while this skill exists, so `action` may capture `this`.
    [[nodiscard]] Action WhileAlive(Action action);
    void After(float seconds, Action action);

    BattleField& _field;

private:
    [[nodiscard]] const SkillAttr* FindAttr(int type) const;

    BattleUnit& _master;
    const MasterskillBean& _skillConfig;
    std::vector<SkillAttr> _attrMaps;  ///< In the order in which they were first attached.
    float _time = 0;                   ///< What remains of the cool-down.
    int _level = 1;
    bool _isHold = false;
};
}
