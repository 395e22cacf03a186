#pragma once

/// Where each kind of buff keeps its numbers. Ratios are in per mille, radii in world units, times in milliseconds.
namespace Game::BuffArg
{
/// Every kind that covers an area has its radius first.
inline constexpr int RADIUS = 0;

/// The auras, the fire area and the death explosion have one more number: how strong they are.
inline constexpr int STRENGTH = 1;

namespace Bait
{
inline constexpr int PULL = 1;  ///< Thousandths of a unit a second.
inline constexpr int LIFE_PER_DEATH = 2;
inline constexpr int STUN_TIME = 3;
}

namespace Blood
{
inline constexpr int HP_SHARE = 0;
}

namespace Chill
{
inline constexpr int SLOW = 0;
inline constexpr int DAMAGE_TAKEN = 1;
inline constexpr int SPREAD_RADIUS = 2;
inline constexpr int RATIO = 3;
}

namespace HighHp
{
inline constexpr int THRESHOLD = 0;
inline constexpr int RATIO = 1;
}

namespace Poison
{
inline constexpr int RATIO = 0;
inline constexpr int RATIO_PER_STACK = 1;
}

namespace PoisonArea
{
inline constexpr int SLOW = 1;
inline constexpr int IS_IN_BAIT = 2;
inline constexpr int POISON_LIFE = 3;
inline constexpr int POISON_RATIO = 4;
inline constexpr int POISON_RATIO_PER_STACK = 5;
}

namespace Summon
{
inline constexpr int COUNT = 0;
inline constexpr int TYPE = 1;
}
}
