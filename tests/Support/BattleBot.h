#pragma once

#include "Engine/Core/Application.h"
#include "Game/Battle/Logic/BattleField.h"

namespace Testing
{
/// Gives the skill group or upgrade to take from a drop; 0 for none.
using SkillChooser = std::function<int(const Game::BattleUnit& hero)>;

/// Every skill group that the hero lacks, and every upgrade that its skills can still take.
[[nodiscard]] std::vector<int> AllChoices(const Game::BattleUnit& hero);

/// Picks among what a drop really offers: a new skill, else an upgrade to power or number, else the first card.
[[nodiscard]] SkillChooser SensibleChooser(int level);

/// Starts a stage and fights it like a simple player, who looks up once a second, picks every drop up and casts
/// whatever is ready, without aiming. With no `choose`, the drops stay where they fall. `watch` follows each look.
/// Gives `Running` when there is no outcome within ten minutes.
Game::BattleState Fight(Engine::Application& app, Game::BattleField& field, int level, const SkillChooser& choose,
                        const Engine::Action& watch = {});
}
