#pragma once

#include "Gameconfig/const.pb.h"

#include <map>

/// The battle's fixed numbers, in world units, seconds and degrees.
namespace Game::BattleConfig
{
namespace Hero
{
inline constexpr float MOVEABLE_LIMMIT_RADIUS = 4;  ///< Only a hero of a greater radius leans towards its target.
inline constexpr float MOVE_RADIUS = 4;
inline constexpr float MOVE_SPEED = 8;
inline constexpr float WEAPON_ANGLE_LEFT_OFFSET = -14;
inline constexpr float WEAPON_ANGLE_RIGHT_OFFSET = -28;
inline constexpr float ARM_MOVE_TIME = 0.1f;
}

namespace Enemy
{
// The path's corners lie at most an OFFSET from the centre, and at least a MARGIN from the screen's edge.
inline constexpr float MOVE_OFFSET_X = 20;
inline constexpr float MOVE_MARGIN_X = 4;
inline constexpr float MOVE_OFFSET_Y = 22;
inline constexpr float MOVE_MARGIN_Y = 15;
inline constexpr float DMG_NUM_INTERVAL = 0.2f;
}

namespace Drop
{
inline constexpr float HALF_SIZE = 2.2f;  ///< Of the square that a tap must hit.
}

namespace Bullet
{
inline constexpr float LIGHTNING_CHAIN_TIME = 0.2f;
inline constexpr float FOLLOW_BULLET_OFFSET = 20;
}

namespace Buff
{
/// The most buffs of a kind that one receiver may hold. Other kinds have no limit.
inline const std::map<Gameconfig::Const, int> LIMIT_BUFF_COUNT{{Gameconfig::EFF_BLOOD, 1},
                                                               {Gameconfig::EFF_INDUCTION, 1}};
}
}
