#pragma once

#include "Game/Battle/BattleUtils.h"
#include "Game/Battle/Logic/Buffs/BattleBuffEntity.h"
#include "Game/Battle/Logic/Skills/BattleSkill.h"

#include <optional>

namespace Game
{
/// What a skill tells its caster's animation.
struct SkillCue
{
    Vector3 Position{0};
    float Radius = 0;
    float Seconds = 0;
};

/// Whatever fights: the hero, a pet or an enemy. Ratios and chances are in per mille unless they are floats.
class BattleUnit : public BattleBuffEntity
{
public:
    enum class BlackBoard
    {
        LightningResDownBySkill202,
        LightningResDownBySkill1061,
        DuckBoomHurtCount,  ///< Since the unit's last step.
    };

    void Init(BattleField& field, int id, BattleTeam team, int type, const Vector3& position);
    void Dispose() override;

    [[nodiscard]] BattleTeam Team() const { return _team; }
    [[nodiscard]] int UnitType() const { return _unitType; }
    [[nodiscard]] const UnitBean& UnitConfig() const { return *_unitConfig; }

    // Attributes, in BattleUnitAttrs.cpp.

    virtual void ChangeAttr(Const name, int value) { _attrs.at(Slot(name)) = value; }
    void AddAttr(Const name, int value);
    void UnionAttr(Const name, int value);  ///< Keeps the larger.
    [[nodiscard]] int Attr(Const name) const { return _attrs.at(Slot(name)); }

    /// 0 for a type that is no element.
    [[nodiscard]] int AttrAtk(HurtType element = HurtType::Physics) const;
    [[nodiscard]] int AttrAtkLighting() const { return AttrAtk(HurtType::Lighting); }
    [[nodiscard]] int AttrAtkPoison() const { return AttrAtk(HurtType::Poison); }
    [[nodiscard]] int AttrAtkIce() const { return AttrAtk(HurtType::Ice); }
    [[nodiscard]] int AttrAtkFire() const { return AttrAtk(HurtType::Fire); }
    [[nodiscard]] int AttrResistance(HurtType element) const;

    [[nodiscard]] int BulletType() const { return Attr(Const::ATTR_BULLET_TYPE); }
    [[nodiscard]] int AttrBulletCount() const { return Attr(Const::ATTR_BULLET_COUNT); }
    [[nodiscard]] float AttrSplitBulletDmgRatio() const { return Fraction(Const::ATTR_SPLIT_BULLET_DMG_RATIO); }
    [[nodiscard]] bool AttrSplitBulletEnchant() const { return Attr(Const::ATTR_SPLIT_BULLET_ENCHANT) > 0; }
    [[nodiscard]] float AttrKillTargetUnderHpRatio() const { return Fraction(Const::ATTR_KILL_TARGET_UNDER_HP_RATIO); }
    [[nodiscard]] int AttrCritRate() const { return Attr(Const::ATTR_CRIT_RATE); }
    [[nodiscard]] float AttrCritDmgRate() const { return std::max(0.0f, Fraction(Const::ATTR_CRIT_DMG_RATE)); }
    [[nodiscard]] float AttrAtkCd() const;      ///< Seconds. A unit with a negative one never attacks.
    [[nodiscard]] float AttrMoveSpeed() const;  ///< World units a second.
    [[nodiscard]] int AttrGetDmgRatio() const;
    [[nodiscard]] float AttrScale() const;

    /// Full health. Until the unit is first hurt, its `Health` follows this.
    [[nodiscard]] int Hp() const;
    [[nodiscard]] int Health() const { return _isHurt ? std::max(0, _health) : Hp(); }
    void SetHealth(int health) { _health = std::min(Hp(), health); }

    template <class T>
    [[nodiscard]] T GetBlackBoard(BlackBoard key) const
    {
        return static_cast<T>(_blackBoard[static_cast<size_t>(key)]);
    }

    void SetBlackBoard(BlackBoard key, int value) { _blackBoard[static_cast<size_t>(key)] = value; }

    /// Lowers the lightning resistance, unless the flag says that this source has done so before.
    void WeakenToLightning(BlackBoard flag, int amount);

    // Skills.

    /// Attaches all that the unit's row lists.
    void InitSkills();

    /// A skill group, a skill type, or an upgrade of a skill that the unit has. Throws for a second skill of a group.
    void AttachSkill(int group);

    /// In the order in which they were attached.
    [[nodiscard]] const std::vector<std::unique_ptr<BattleSkill>>& GetSkillList() const { return _skillList; }
    [[nodiscard]] const SkillsByGroup& GetSkills() const { return _skills; }
    [[nodiscard]] BattleSkill* GetSkill(int group) const;
    [[nodiscard]] std::vector<Ref<BattleSkill>> GetEnchantSkills(bool isSplit) const;

    /// Only for show.
    virtual void PlaySkill(int /*index*/, const SkillCue& /*cue*/) {}
    virtual void PlayLastingSkill(const SkillCue& /*cue*/) {}
    virtual void StopLastingSkill() {}

    // Damage and death, in BattleUnitDamage.cpp. A hit may kill, and a death may kill others, all within the call.

    /// A negative `atk` stands for the master's attack of this element.
    void Hurt(const BattleUnit& master, HurtType hurtType, HurtFrom hurtFrom, int atk);

    /// With a ratio of the master's attack of this element.
    void Hurt(const BattleUnit& master, HurtType hurtType, HurtFrom hurtFrom, float atkRatio);

    virtual void Kill();
    void Heal(float ratio) { RealHeal(BattleUtils::Ceil(static_cast<float>(Hp()) * ratio)); }
    void Heal(int value) { RealHeal(value); }

protected:
    void OnUpdate(float deltaTime) override;

    virtual void InitAttrs();
    [[nodiscard]] virtual bool IsAutoSkill() const { return true; }

    /// None while there is nothing to attack.
    [[nodiscard]] virtual std::optional<std::vector<int>> GetAttackTargets() = 0;

    /// Fires after `GetAttackTime` seconds, with the attributes that the unit has then.
    virtual void Attack(const std::vector<int>& targetIds);
    [[nodiscard]] virtual float GetAttackTime() const;
    virtual void OnFire(int /*targetId*/) {}

    virtual void RealHurt(HurtType hurtType, HurtFrom hurtFrom, int realValue);
    virtual void RealHeal(int value);
    virtual void Death();

private:
    /// A fresh unit has waited this long already, so most attack in their first frame.
    static constexpr float FIRST_ATTACK_TIME = 2;

    static constexpr size_t Slot(Const name) { return name - Const::ATTR_HP; }
    [[nodiscard]] float Fraction(Const name) const { return BattleUtils::Thousandths(Attr(name)); }
    [[nodiscard]] float HealthFraction() const { return static_cast<float>(Health()) / static_cast<float>(Hp()); }

    /// The summed strength of the auras of one kind that reach this unit, from one team or from both.
    [[nodiscard]] int AuraStrength(Const aura, std::optional<BattleTeam> from) const;

    void UpdateSkills(float deltaTime);
    void UpdateAttack(float deltaTime);
    void Fire(const std::vector<int>& targetIds);
    [[nodiscard]] BulletAttr GetBulletInfo(bool isSplit) const;

    /// Shows `effect` for the first buff of the kind, and has each act on the enemies in its radius.
    void Burst(Const kind, std::string_view effect, const std::function<void(BattleEnemy&, const BattleBuff&)>& act);

    BattleTeam _team = BattleTeam::Ground;
    int _unitType = 0;
    const UnitBean* _unitConfig = nullptr;

    std::array<int, Const::ATTR_ALL_ATK_RATIO - Const::ATTR_HP + 1> _attrs{};
    std::array<int, 3> _blackBoard{};
    bool _isHurt = false;
    int _health = 0;
    float _attackTime = FIRST_ATTACK_TIME;  ///< Seconds since the last attack.

    std::vector<std::unique_ptr<BattleSkill>> _skillList;
    SkillsByGroup _skills;
    std::vector<Ref<BattleSkill>> _enchantSkills;
};
}
