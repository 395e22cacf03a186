#pragma once

#include "Game/Common.h"
#include "Game/Data/Beans.h"

#include <vector>

namespace Game
{
class BattleBuff;
class BattleEnemy;
class BattleField;
class BattleSkill;
class BattleUnit;

enum class BattleState
{
    None,
    Running,
    Pause,
    Victory,
    Defeat,
};

enum class BattleTeam
{
    Ground,
    Hero,
    Enemy,
};

/// The element of a hit. It picks the attack and the resistance.
enum class HurtType
{
    None,
    Physics,
    Lighting,
    Poison,
    Ice,
    Fire,
    Blood,
};

enum class HurtFrom
{
    Attack,  ///< May execute its target, and slows an enemy for a moment.
    Skill,
    Dot,   ///< Never critical, and some enemies are immune.
    Real,  ///< Never critical.
};

/// Which kind of number a change of health shows.
enum class EffectType
{
    Hurt,
    Heal,
};

/// What an attack's bullet carries.
struct BulletAttr
{
    int MasterId = 0;
    int Atk = 0;  ///< Before the target's rules.
    HurtFrom From = HurtFrom::Attack;
    std::vector<Ref<BattleSkill>> EnchantSkills;  ///< Each acts on the target after the hit.
};

/// A buff's numbers. Their meaning depends on its kind: see BuffArgs.h.
using BuffArgs = std::vector<int>;

/// The life of a buff or an effect that never runs out.
inline constexpr float PERMANENT = -1;
}
