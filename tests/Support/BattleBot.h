#pragma once

#include "Engine/Core/Application.h"
#include "Game/Battle/Logic/BattleField.h"

#include <limits>

namespace Testing
{
/// Gives the skill group or upgrade to take from a drop; 0 for none.
using SkillChooser = std::function<int(const Game::BattleUnit& hero)>;

/// Every skill group that the hero lacks, and every upgrade that its skills can still take.
[[nodiscard]] std::vector<int> AllChoices(const Game::BattleUnit& hero);

/// Picks among what a drop really offers: a new skill, else an upgrade to power or number, else the first card.
[[nodiscard]] SkillChooser SensibleChooser(int level);

/// Picks one of the cards that a drop really offers, at random.
[[nodiscard]] SkillChooser RandomChooser(int level);

/// How quickly the player acts on what the battle shows. The default is a quick player, who acts at every look.
struct Pace
{
    float DropWaitSeconds = 0;   ///< How long a drop lies before the player taps it.
    float CastEverySeconds = 0;  ///< How long the player goes between two looks at the skill buttons.
    int MostDrops = std::numeric_limits<int>::max();  ///< How many drops the player picks up in the whole battle.
    int MostCasts = std::numeric_limits<int>::max();  ///< How many skills the player casts in the whole battle.
};

/// A new player who follows the guides but is slow: lets each drop lie for a while and casts only now and then.
inline constexpr Pace SLOW_PLAYER{.DropWaitSeconds = 6, .CastEverySeconds = 20};

/// A new player who taps only where the guides point: the first drop, and one cast.
inline constexpr Pace GUIDED_ONLY{.MostDrops = 1, .MostCasts = 1};

/// Starts a stage and fights it like a simple player, who looks up once a second, picks the drops up and casts
/// whatever is ready, without aiming, as often as `pace` says. With no `choose`, the drops stay where they fall.
/// `watch` follows each look. Gives `Running` when there is no outcome within ten minutes.
Game::BattleState Fight(Engine::Application& app, Game::BattleField& field, int level, const SkillChooser& choose,
                        const Engine::Action& watch = {}, const Pace& pace = {});
}
