#pragma once

#include "Game/Battle/Logic/BattleField.h"

namespace Testing
{
/// The part of a `pb::Role`, in text form, that owns these pets and has them in the formation.
[[nodiscard]] std::string Formation(const std::vector<int>& petTypes);

/// Adds an enemy with a stage's first wave's modifiers, `lap` of the way round the path.
Game::BattleEnemy& Spawn(Game::BattleField& field, int type, float lap, int extraHp = 0);

/// Gives the hero these skill groups and every upgrade that they can take.
void Arm(const Game::BattleField& field, const std::vector<int>& groups);
}
