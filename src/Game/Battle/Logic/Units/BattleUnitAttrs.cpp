/*
 * Turns a unit's stored attributes into the values that battle code uses. `InitAttrs` copies the
 * row into integer slots, talents and other sources add to them, and the getters combine them on
 * each call with the buffs and auras of that moment. Nothing is cached, so a value can change
 * between two calls as units move or buffs end. Ratios are in per mille and are summed before they
 * are applied, so they do not multiply each other.
 */
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
using namespace BattleUtils;
using enum Gameconfig::Const;

namespace
{
struct ElementAttrs
{
    Const Atk, AtkRatio, Resistance;
};

// A type without an element gives nothing, which the callers turn into an attack or a resistance
// of 0.
std::optional<ElementAttrs> AttrsOf(HurtType element)
{
    switch (element)
    {
    case HurtType::Physics: return {{ATTR_PHYSICLE_ATK, ATTR_PHYSICLE_ATK_RATIO, ATTR_PHYSICLE_RESISTANCE}};
    case HurtType::Lighting: return {{ATTR_LIGHTING_ATK, ATTR_LIGHTING_ATK_RATIO, ATTR_LIGHTING_RESISTANCE}};
    case HurtType::Poison: return {{ATTR_POISON_ATK, ATTR_POISON_ATK_RATIO, ATTR_POISON_RESISTANCE}};
    case HurtType::Ice: return {{ATTR_ICE_ATK, ATTR_ICE_ATK_RATIO, ATTR_ICE_RESISTANCE}};
    case HurtType::Fire: return {{ATTR_FIRE_ATK, ATTR_FIRE_ATK_RATIO, ATTR_FIRE_RESISTANCE}};
    default: return std::nullopt;
    }
}
}

void BattleUnit::InitAttrs()
{
    const UnitBean& row = *_unitConfig;
    const std::pair<Const, int> starts[] = {
        {ATTR_HP, row.hp()},
        {ATTR_PHYSICLE_ATK, row.basephysicalatk()},
        {ATTR_LIGHTING_ATK, row.baselightingatk()},
        {ATTR_POISON_ATK, row.basepoisonatk()},
        {ATTR_ICE_ATK, row.baseiceatk()},
        {ATTR_FIRE_ATK, row.basefireatk()},
        {ATTR_PHYSICLE_RESISTANCE, row.physicleresistance()},
        {ATTR_LIGHTING_RESISTANCE, row.lightingresistance()},
        {ATTR_POISON_RESISTANCE, row.poisonresistance()},
        {ATTR_ICE_RESISTANCE, row.iceresistance()},
        {ATTR_FIRE_RESISTANCE, row.fireresistance()},
        {ATTR_MOVE_SPEED, row.movespeed()},
        {ATTR_ATK_CD, row.atkcd()},
        {ATTR_BULLET_TYPE, row.bullettype()},
        {ATTR_BULLET_COUNT, 1},
        {ATTR_CRIT_DMG_RATE, 1000},
    };
    // Whatever is missing from the list starts at 0, which for a ratio means no change. The
    // critical damage rate starts at 1000, so a plain critical hit does double damage.
    _attrs = {};
    for (const auto& [name, value] : starts)
        _attrs[Slot(name)] = value;
}

void BattleUnit::AddAttr(Const name, int value)
{
    // The sum is made in 64 bits and then clamped, so large bonuses cannot overflow.
    _attrs.at(Slot(name)) = Saturate(int64_t{Attr(name)} + value);
}

void BattleUnit::UnionAttr(Const name, int value)
{
    _attrs.at(Slot(name)) = std::max(Attr(name), value);
}

int BattleUnit::AttrAtk(HurtType element) const
{
    const std::optional<ElementAttrs> attrs = AttrsOf(element);
    if (!attrs)
        return 0;
    // The general attack and ratio join those of the element. An attack of 10 + 90 with ratios of
    // 100 + 150 gives 100 raised by a quarter, which is 125.
    return Ceil(GetRatioValue(int64_t{Attr(ATTR_ALL_ATK)} + Attr(attrs->Atk),
                              int64_t{Attr(ATTR_ALL_ATK_RATIO)} + Attr(attrs->AtkRatio)));
}

int BattleUnit::AttrResistance(HurtType element) const
{
    const std::optional<ElementAttrs> attrs = AttrsOf(element);
    return attrs ? Attr(attrs->Resistance) : 0;
}

float BattleUnit::AttrAtkCd() const
{
    // Only the hero's team is slowed by this aura, and only by enemies that hold it.
    const int hindrance = _team == BattleTeam::Hero ? AuraStrength(EFF_ATK_SPEED_AREA, BattleTeam::Enemy) : 0;
    // Attack speed shortens the cooldown, hence the minus. 1000 ms with a hindrance of 200 and a
    // speed of 500 makes a ratio of -300, so 0.7 seconds.
    return GetRatioValue(Fraction(ATTR_ATK_CD), hindrance - Attr(ATTR_ATK_SPEED_RATIO));
}

float BattleUnit::AttrMoveSpeed() const
{
    if (HasBuff(EFF_STUN) || HasBuff(EFF_FROZEN))
        return 0;

    // Without a team given, the auras of both sides count.
    int ratio = Attr(ATTR_MOVE_SPEED_RATIO) + AuraStrength(EFF_MOVE_SPEED_AREA, std::nullopt);
    for (const BattleBuff* pool : _field->GetGround().GetBuffs(EFF_POISON_AREA))
        if (pool->Covers(Position()))
            ratio -= pool->GetArg(BuffArg::PoisonArea::SLOW);
    for (const BattleBuff* chill : GetBuffs(EFF_CHILL))
        ratio -= chill->GetArg(BuffArg::Chill::SLOW);
    // The speed is stored in thousandths. 2000 with an aura of 100 and a chill of 300 has a ratio
    // of -200, which leaves 1.6 units a second.
    return GetRatioValue(Attr(ATTR_MOVE_SPEED), ratio) / 1000;
}

int BattleUnit::AttrGetDmgRatio() const
{
    int ratio = Attr(ATTR_GET_DMG_RATIO);
    for (const BattleBuff* chill : GetBuffs(EFF_CHILL))
        ratio += chill->GetArg(BuffArg::Chill::DAMAGE_TAKEN);
    return ratio;
}

float BattleUnit::AttrScale() const
{
    return GetRatioValue(1000, Attr(ATTR_SCALE_RATIO)) / 1000;
}

int BattleUnit::Hp() const
{
    return Saturate(GetRatioValue(Attr(ATTR_HP), Attr(ATTR_HP_RATIO)));
}

void BattleUnit::WeakenToLightning(BlackBoard flag, int amount)
{
    // The flag makes each source count once, however often it hits. `Init` and `Dispose` clear it.
    if (GetBlackBoard<bool>(flag))
        return;
    AddAttr(ATTR_LIGHTING_RESISTANCE, -amount);
    SetBlackBoard(flag, true);
}

int BattleUnit::AuraStrength(Const aura, std::optional<BattleTeam> from) const
{
    int strength = 0;
    for (const BattleUnit* holder : _field->GetAuraHolders(aura))
    {
        if (from && holder->_team != from)
            continue;
        // The strengths of overlapping auras add up, also when one holder has several buffs of the
        // kind.
        for (const BattleBuff* buff : holder->GetBuffs(aura))
            if (Reaches(holder->Position(), Position(), buff->GetArg(BuffArg::RADIUS)))
                strength += buff->GetArg(BuffArg::STRENGTH);
    }
    return strength;
}
}
